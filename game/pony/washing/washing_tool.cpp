/*
 * Gives the washing tools their common handling of a touch. Began grabs the tool and starts its
 * animation and loop sound, Moved drags it and reports at a limited rate, and Ended or Cancelled
 * leads to letGo; held_ makes moves and releases without a grab do nothing. setUp has to run
 * before addImage, which uses the sheet and scale it stores, and image_ must be set before a tool
 * without wholeGroup appears.
 */
#include "game/pony/washing/washing_tool.h"

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/pony/pony_sheets.h"
#include "game/services/globals.h"

namespace game::washing {

using engine::Prop;

void WashingTool::setUp(const KitSheet& sheet, ToolLook look, double globalScale, engine::OwnerToken owner) {
  sheet_ = &sheet;
  look_ = std::move(look);
  baseScale_ = globalScale;
  owner_ = owner;
  addTouchListener([this](engine::TouchEvent& e) { return onTouch(e); });
  // Covers a tool that is removed while still held: its loop would otherwise play on.
  addRemoveHook([this] { stopLoop(); });
}

std::shared_ptr<engine::Image> WashingTool::addImage(const std::string& frame) {
  auto img = centredImage(*sheet_, this, frame);
  img->name = frame;
  // The images carry the global scale and the tool's group stays at 1, which is why explodeIn and
  // explodeOut choose between two bases.
  img->xScale = img->yScale = baseScale_;
  return img;
}

engine::DisplayObject& WashingTool::appearing() { return look_.wholeGroup ? static_cast<engine::DisplayObject&>(*this) : *image_; }

bool WashingTool::onTouch(engine::TouchEvent& e) {
  if (!owner_.alive()) return false;  // the game has been cleaned
  auto& input = globals().app.service<engine::Input>();
  switch (e.phase) {
    case engine::TouchPhase::Began:
      // The controller's stage change and a sun still coming or going stop where they are.
      engine::tweens().cancel(*this);
      if (game()) game()->toFront(this);
      held_ = true;
      input.setFocus(this, e.id);
      animate();
      picked.emit();
      // A second Began before the release finds loop_ set and starts no second sound.
      if (!loop_) loop_ = globals().sound_controls->play_loop(look_.loop);
      break;
    case engine::TouchPhase::Moved:
      if (!held_) break;
      if (game()) {
        // The touch comes in content coordinates, while x and y count in the game's group.
        const engine::Point p = game()->contentToLocal(e.x, e.y);
        x = p.x, y = p.y;
      }
      // The tool follows each move, but reports are thinned: with 200 ms, moves at 0, 50 and 210
      // ms report the first and the third.
      if (throttleOpen_) {
        throttleOpen_ = false;
        beforeReport();
        onMoved.emit();
        // Its own timer: a new grab stops the tool's tweens, never this.
        engine::later(look_.throttleMs, [this] { throttleOpen_ = true; }, owner_);
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (!held_) break;
      input.clearFocus(e.id);
      letGo();
      break;
  }
  return true;
}

void WashingTool::letGo() {
  held_ = false;
  // Must come before released: once the stage is over, that signal starts the fade-out, for some
  // tools on the very image whose tweens stopAnimate cancels.
  stopAnimate();
  released.emit();
  stopLoop();
}

void WashingTool::stopLoop() {
  if (!loop_) return;
  if (auto& s = globals().sound_controls) s->stop_loop(loop_);
  // Emptied so that the remove hook, coming after a normal release, has nothing to stop.
  loop_.reset();
}

void WashingTool::burst() {
  // A tool that goes whole is hidden at the end, and a burst inside it would be hidden too, so it
  // goes into the game's group at the tool's position. Otherwise only the image is hidden, and the
  // burst can sit in the tool and move with it.
  if (look_.wholeGroup) {
    if (game()) playEffectsBurst(*game(), x, y, look_.burstTint);
  } else {
    playEffectsBurst(*this, 0, 0, look_.burstTint);
  }
}

void WashingTool::explodeIn() {
  engine::DisplayObject& target = appearing();
  const double base = look_.wholeGroup ? 1 : baseScale_;
  target.xScale = target.yScale = base * 0.001;
  target.setAlpha(0);
  target.isVisible = true;
  engine::tweens().to(target, {.props = {{Prop::XScale, base}, {Prop::YScale, base}, {Prop::Alpha, 1}},
                               .time = kAppearMs,
                               .transition = "inExpo",
                               .onComplete = [this](engine::DisplayObject&) { burst(); },
                               .owner = owner_});
}

void WashingTool::explodeOut() {
  engine::DisplayObject& target = appearing();
  const double base = look_.wholeGroup ? 1 : baseScale_;
  // Swells a fifth beyond its normal size while fading: an image at 0.5 ends at 0.6.
  engine::tweens().to(target, {.props = {{Prop::XScale, base * 1.2}, {Prop::YScale, base * 1.2}, {Prop::Alpha, 0}},
                               .time = kAppearMs,
                               .transition = "inExpo",
                               .onComplete =
                                   [this](engine::DisplayObject& o) {
                                     burst();
                                     o.isVisible = false;
                                   },
                               .owner = owner_});
}

}  // namespace game::washing
