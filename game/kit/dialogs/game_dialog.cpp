/*
 * Builds the end-of-game and pause dialogs from sprite sheet frames and animates their entrance. A
 * dialog is built without a parent and fully transparent, so its owner has to insert it and then
 * call show. Showing first lowers and hides the buttons, fades the whole dialog in, and raises the
 * buttons once the fade completes. The star slots of the completed dialog are filled by tweens
 * timed from the same moment as the fade.
 */
#include "game/kit/dialogs/game_dialog.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/input/events.h"
#include "game/kit/effects/blend_group.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"
#include "game/kit/sheet_descriptor.h"
#include "game/services/globals.h"

namespace game {
namespace {

using engine::Prop;

std::shared_ptr<engine::Image> scaledFrame(engine::Group* parent, const char* frame, double scale) {
  auto img = dialogSheet().image(parent, frame);
  img->xScale = img->yScale = scale;
  return img;
}

// width() is taken before the object's own scale, so the layout sums here multiply it in.
double scaledWidth(const engine::DisplayObject& o) { return o.width() * o.xScale; }

}  // namespace

void GameDialog::build(const char* panelFrame, const char* titleFrame, double verticalShare) {
  scale_ = globals().globalScale;
  const engine::Rect area = actualContent();
  setAlpha(0);

  auto shade = BlendGroup::construct(this, engine::BlendMode::Multiply);
  backdrop = Vignette::construct(shade.get(), area.width(), area.height());
  backdrop->name = "dialog backdrop";
  backdrop->color = {75 / 255.f, 54 / 255.f, 32 / 255.f, 1};
  backdrop->isHitTestable = true;
  backdrop->addTouchListener([](engine::TouchEvent&) { return true; });
  backdrop->addTapListener([](engine::TapEvent&) { return true; });

  panel = engine::Group::construct(this);
  panelImage = scaledFrame(panel.get(), panelFrame, scale_);
  title = scaledFrame(panel.get(), titleFrame, scale_);
  // Centres the title by its left edge: a panel drawn 400 wide and a title drawn 120 wide give x =
  // 140.
  title->x = (scaledWidth(*panelImage) - scaledWidth(*title)) / 2;
  title->y = 30;
  const double panelHeight = panelImage->height() * scale_;
  panel->x = (area.width() - scaledWidth(*panelImage)) / 2;
  // Splits the height left over around the panel: with 300 free, a share of 0.6 leaves 180 above
  // and 120 below.
  panel->y = (area.height() - panelHeight) * verticalShare;
}

void GameDialog::addButtons(const std::vector<std::pair<const char*, const char*>>& sectionsAndFrames, double top,
                            double gap) {
  double rowWidth = 0;
  for (auto& [section, frame] : sectionsAndFrames) {
    auto img = scaledFrame(panel.get(), frame, scale_);
    img->name = std::string("dialog ") + section;
    // The gap is added from the second button on, since the list is still empty when the first is
    // measured. Three buttons 60 wide with a gap of 20 make 3 * 60 + 2 * 20 = 220.
    rowWidth += scaledWidth(*img) + (buttons.empty() ? 0 : gap);
    buttons.push_back({section, img, top});
  }
  // Needs the full row width, hence the second pass over the buttons. On a panel 400 wide, a row
  // of 220 starts at 90, and buttons 60 wide with a gap of 20 stand at 90, 170 and 250.
  double x = (scaledWidth(*panelImage) - rowWidth) / 2;
  for (auto& b : buttons) {
    b.image->x = x, b.image->y = top;
    x += scaledWidth(*b.image) + gap;
    // Any ended phase over the button counts, wherever the touch began.
    b.image->addTouchListener([this, section = b.section](engine::TouchEvent& e) {
      if (e.phase != engine::TouchPhase::Ended) return true;
      onButtonSelected.emit(section);
      playKitEffect("button");
      return true;
    });
  }
}

void GameDialog::lowerButtons() {
  for (auto& b : buttons) {
    b.image->setAlpha(0);
    // Measured from restY, not from the current y, so repeated calls don't push the buttons
    // further down.
    b.image->y = b.restY + kRise;
  }
}

void GameDialog::raiseButtons(const std::vector<double>& delays) {
  // Stops at the shorter of the two lists; a button without a delay stays lowered and invisible.
  for (size_t i = 0; i < buttons.size() && i < delays.size(); ++i)
    engine::tweens().to(buttons[i].image, {.props = {{Prop::Y, buttons[i].restY}, {Prop::Alpha, 1}},
                                           .time = 400,
                                           .delay = delays[i],
                                           .transition = "outExpo",
                                           .onStart = [](engine::DisplayObject&) { playKitEffect("button-appearing"); }});
}

std::shared_ptr<CompletedDialog> CompletedDialog::construct(int stars) {
  auto d = std::make_shared<CompletedDialog>();
  d->name = "completed dialog";
  if (stars < 0 || stars > kSlots) engine::logLine("kit: a completed dialog has 0 to 3 stars, not " + std::to_string(stars));
  // Keeps the count within the slots, as show uses it to index them.
  d->stars_ = std::clamp(stars, 0, kSlots);
  d->build("completedBg", "Completed", 0.5);

  auto row = engine::Group::construct(d->panel.get());
  for (int i = 0; i < kSlots; ++i) {
    StarSlot s;
    s.group = engine::Group::construct(row.get());
    s.group->xScale = s.group->yScale = d->scale();
    s.empty = dialogSheet().image(s.group.get(), "star-empty");
    s.full = dialogSheet().image(s.group.get(), "star-full");
    s.glow = BlendGroup::construct(s.group.get(), engine::BlendMode::Add);
    dialogSheet().image(s.glow.get(), "star-full");
    for (auto* o : {static_cast<engine::DisplayObject*>(s.empty.get()), static_cast<engine::DisplayObject*>(s.full.get())})
      o->anchorX = o->anchorY = 0.5;
    // The glow group is what gets scaled and turned, so its star is centred on the group's origin
    // to grow and spin about its own middle.
    s.glow->child(0)->anchorX = s.glow->child(0)->anchorY = 0.5;
    s.full->setAlpha(0);
    s.glow->setAlpha(0);
    const double w = s.empty->width() * d->scale(), h = s.empty->height() * d->scale();
    // Group positions are star centres, hence the half width: stars drawn 80 wide stand at 40, 145
    // and 250. The outer two sit 10 lower and lean outwards by 15 degrees.
    s.group->x = i * (w + 25) + w / 2;
    s.group->y = h / 2 + (i == 1 ? 0 : 10);
    s.angle = i == 0 ? -15 : i == 2 ? 15 : 0;
    s.group->rotation = s.angle;
    d->slots.push_back(s);
  }
  const double starWidth = d->slots[0].empty->width() * d->scale();
  const double rowWidth = kSlots * starWidth + (kSlots - 1) * 25;
  row->x = (scaledWidth(*d->panelImage) - rowWidth) / 2 + 10;
  row->y = 140;

  d->addButtons({{"Home", "btn-tomenu"}, {"Replay", "btn-replay"}}, 250, 20 * d->scale());
  return d;
}

void CompletedDialog::fill(StarSlot& slot, double delay) {
  for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(slot.full.get()),
                                   static_cast<engine::DisplayObject*>(slot.glow.get())}) {
    // Starting pose for the tweens below; both pictures stay at alpha 0 until their delay has
    // passed.
    o->xScale = o->yScale = 0.1;
    o->rotation = -50;  // inside the slot, which carries the slot's own angle
  }
  engine::tweens().to(slot.full, {.props = {{Prop::Rotation, 0}, {Prop::Alpha, 1}, {Prop::XScale, 1}, {Prop::YScale, 1}},
                                  .time = 800,
                                  .delay = delay,
                                  .transition = "outBack",
                                  .onStart = [](engine::DisplayObject&) { playKitEffect("star"); }});
  engine::tweens().to(slot.glow, {.props = {{Prop::Rotation, 30}, {Prop::XScale, 1.4}, {Prop::YScale, 1.4}},
                                  .time = 1200,
                                  .delay = delay,
                                  .transition = "outExpo"});
  // Alpha has tweens of its own because it rises and falls while the glow is still growing: up to
  // 0.3 in the first 500 ms, back to 0 by 900 ms, with the growth lasting 1200 ms.
  engine::tweens().to(slot.glow, {.props = {{Prop::Alpha, 0.3}}, .time = 500, .delay = delay, .transition = "outExpo"});
  engine::tweens().to(slot.glow, {.props = {{Prop::Alpha, 0}}, .time = 400, .delay = delay + 500, .transition = "outExpo"});
}

void CompletedDialog::show() {
  playKitEffect("ending");
  lowerButtons();
  engine::tweens().to(*this, {.props = {{Prop::Alpha, 1}},
                              .time = 1000,
                              .transition = "outExpo",
                              .onComplete = [this](engine::DisplayObject&) { raiseButtons({1200, 1400}); }});
  // The stars start at 1200, 1400 and 1600 ms after show. The buttons wait for the 1000 ms fade
  // and then their own delays, so they start at about 2200 and 2400 ms.
  for (int i = 1; i <= stars_; ++i) fill(slots[size_t(i - 1)], 1000 + 200 * i);
}

std::shared_ptr<PauseDialog> PauseDialog::construct() {
  auto d = std::make_shared<PauseDialog>();
  d->name = "pause dialog";
  d->build("pausedbg", "Paused", 0.6);
  d->addButtons({{"Home", "btn-tomenu"}, {"Replay", "btn-replay"}, {"Resume", "btn-play"}}, 103, 20);
  return d;
}

void PauseDialog::show() {
  lowerButtons();
  // The buttons follow the 400 ms fade, starting at about 400, 550 and 700 ms.
  engine::tweens().to(*this, {.props = {{Prop::Alpha, 1}},
                              .time = 400,
                              .transition = "outExpo",
                              .onComplete = [this](engine::DisplayObject&) { raiseButtons({0, 150, 300}); }});
}

}  // namespace game
