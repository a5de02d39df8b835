/*
 * Runs the game as a chain of callbacks around stage_ and tool_. startStage wires a new tool to
 * the unicorn; the unicorn reports progress to the bar and the end of a kind to stageEnded, which
 * makes the tool's next release call vanish. The end of that wait starts the following stage, and
 * after the fourth come the dress-up, the applause, the fireworks and onGameEnd. Scheduled work
 * carries the token of life_, so clean can cut the chain at any link.
 */
#include "game/pony/washing/washing_game.h"

#include "engine/anim/tweens.h"
#include "game/kit/screen_area.h"
#include "game/pony/fireworks.h"
#include "game/pony/iphone.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/blower.h"
#include "game/pony/washing/rain_cloud.h"
#include "game/pony/washing/sponge.h"
#include "game/pony/washing/sun.h"
#include "game/pony/washing/washing_assets.h"
#include "game/pony/washing/washing_backdrop.h"
#include "game/services/globals.h"

namespace game::washing {

const WashingGame::Stage& WashingGame::stageInfo(int stage) {
  static const Stage stages[] = {{ItemKind::Leaves, 1000, "bar-blow"},
                                 {ItemKind::Stains, 2000, "bar-sponge"},
                                 {ItemKind::Foam, 1000, "bar-rain"},
                                 {ItemKind::Drops, 1000, "bar-sun"}};
  // Stages count from 1 and the array from 0; the clamp turns 0 into the first stage and 5 into
  // the last.
  return stages[std::clamp(stage, 1, 4) - 1];
}

std::shared_ptr<PonyGame> WashingGame::constructForShell() {
  const engine::Rect area = actualContent();
  return construct(area.width(), area.height());
}

std::shared_ptr<WashingGame> WashingGame::construct(double w, double h) {
  auto& g = globals();
  auto game = std::make_shared<WashingGame>();
  game->name = "washing game";
  game->w_ = w, game->h_ = h;
  game->globalScale_ = g.globalScale;
  // The bar and the tools keep a pointer to this member, so it has to be filled before they are
  // built and stay in place while they live.
  game->sheet_ = loadGameSheet(kSheet);
  // Registered before startStage(1), which already plays "appear".
  if (g.sound_controls) g.sound_controls->prepare_effect(washingEffects());

  game->insert(WashingBackdrop::construct(w, h));
  game->unicorn_ = WashingUnicorn::construct(game->sheet_, g.globalScale, h, game->life_.token());
  game->insert(game->unicorn_);
  game->unicorn_->x = 0.5 * w, game->unicorn_->y = 0.5 * h;
  // A plain pointer, because a shared one inside the unicorn's signal would make the game own
  // itself through its child.
  WashingGame* self = game.get();
  game->unicorn_->onKindEnd.connect(game->life_, [self](ItemKind kind) { self->stageEnded(kind); });

  game->bar_ = WashingBar::construct(game->sheet_, game->life_.token());
  game->insert(game->bar_);
  game->bar_->xScale = game->bar_->yScale = kBarScale;
  game->bar_->x = 0.25 * w, game->bar_->y = 30;
  game->unicorn_->onProgress.connect(game->life_, [self](double value) { self->bar_->setPC(value); });

  // Last, since it needs both the unicorn and the bar.
  game->startStage(1);
  return game;
}

WashingGame::~WashingGame() = default;

WashingToolPtr WashingGame::makeTool(int stage) {
  const engine::OwnerToken owner = life_.token();
  switch (stage) {
    case 1: return Blower::construct(sheet_, globalScale_, owner);
    case 2: return Sponge::construct(sheet_, globalScale_, owner);
    case 3: return RainCloud::construct(sheet_, globalScale_, owner);
    default: return Sun::construct(sheet_, globalScale_, owner);
  }
}

void WashingGame::startStage(int stage) {
  // Set before the check, so during the dress-up stage_ is 5 and stageEnded ignores whatever still
  // arrives.
  stage_ = stage;
  if (stage > 4) {
    startDressUp();
    return;
  }
  if (auto& s = globals().sound_controls) s->play_effect_single("appear");
  const Stage& info = stageInfo(stage);
  WashingToolPtr tool = makeTool(stage);
  ++toolsBuilt_;
  insert(tool);
  // The group's height counts its hit area: the cloud starts with its rain on screen.
  tool->x = 100, tool->y = h_ - tool->height();
  if (onIPhone()) tool->x += 100, tool->y -= 50;
  // The tool's own signal captures it by plain pointer; a shared one would keep the tool alive
  // through itself.
  WashingTool* t = tool.get();
  tool->onMoved.connect(life_, [this, t, kind = info.kind] { unicorn_->check(kind, t->sensor()); });
  tool->picked.connect(life_, [this, kind = info.kind, interval = info.intervalMs] {
    unicorn_->startTimedAction(kind, interval);
  });
  tool->released.connect(life_, [this] { unicorn_->stopTimedAction(); });
  tool->explodeIn();
  // The icon is placed on the end of the previous stage's fill first, and then setPC(0) runs both
  // back to the left together.
  bar_->setIcon(info.icon);
  bar_->setPC(0);
  tool_ = tool;
}

void WashingGame::stageEnded(ItemKind kind) {
  // Lets through only the end of the current stage's own kind, while there is a tool to send away.
  if (stage_ < 1 || stage_ > 4 || kind != stageInfo(stage_).kind || !tool_) return;
  WashingToolPtr tool = tool_;
  // From now on the tool checks nothing and starts or stops no automatic removal; the
  // one its last grab started ticks on without effect until the next tool's grab.
  tool->onMoved.clear();
  tool->picked.clear();
  tool->released.clear();
  // This callback holds the tool from inside the tool's own signal, a ring that vanish opens again
  // by clearing released.
  tool->released.connect(life_, [this, tool] { vanish(tool); });
}

void WashingGame::vanish(const WashingToolPtr& tool) {
  if (auto& s = globals().sound_controls) s->play_effect_single("vanish");
  tool->explodeOut();
  // A tween on the tool itself: a grab within the 700 ms stops it, and the next release
  // starts it again, so the next stage starts once.
  engine::Handle<WashingTool> weak(tool);
  // Without properties the tween changes nothing and serves as a clock that a new grab can cancel.
  engine::tweens().to(tool, {.time = kStageChangeMs,
                             .onComplete =
                                 [this, weak](engine::DisplayObject&) {
                                   // startStage replaces tool_, yet the old tool is still held by
                                   // its released callback, so the handle below can find it. The
                                   // locked pointer then keeps it alive between clearing that
                                   // callback and removing it.
                                   startStage(stage_ + 1);
                                   if (auto old = weak.lock()) {
                                     old->released.clear();
                                     old->removeSelf();
                                   }
                                 },
                             .owner = life_.token()});
}

void WashingGame::startDressUp() {
  dressUp_ = DressUp::construct(sheet_, w_, h_, globalScale_, life_.token());
  insert(dressUp_);
  dressUp_->onAccessoriesEnd.connect(life_, [this] { finish(); });
  bar_->hide();
}

void WashingGame::finish() {
  if (auto& s = globals().sound_controls) s->play_effect("aplause");
  // The wait is kept in a member so that clean can end it early, as is the one for the finale.
  leadIn_ = globals().Overlay->overlayAndWait(kLeadInMs, [this] { launchFireworks(); }, true, life_.token());
}

void WashingGame::launchFireworks() {
  // The score goes out only when the fireworks are over.
  finaleEnd_ = Fireworks::launch(*this, w_, h_, [this] { onGameEnd.emit(kScore); }, life_.token());
}

void WashingGame::clean() {
  if (cleaned_) return;
  cleaned_ = true;
  for (auto* wait : {&leadIn_, &finaleEnd_})
    if (*wait) (*wait)->clean();
  // The loop was started without an owner token, so retiring life_ would not silence it.
  if (tool_) tool_->stopLoop();
  // Every tween, timer and connection the game made, the finale's bursts among them.
  life_.retireOwnership();
  // Comes after the retirement, when no tween or timer of the game is left to work with the
  // sheet's pictures. From then on the tools also refuse touches, as their owner is no longer
  // alive.
  dropGameSheet(kSheet);
}

}  // namespace game::washing
