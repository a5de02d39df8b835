/*
 * Runs the dress-up as a chain of three rounds counted by `count_`. comeIn slides the panel in and
 * grows the next accessory, onTouch follows the drag, and a drop close enough to the silhouette
 * goes to place, which hides the panel and has bringNext call comeIn again after a pause. The
 * fourth call finds nothing left and raises onAccessoriesEnd instead. The tweens and the timer are
 * tied to `owner_`, and touches are refused once it is no longer alive.
 */
#include "game/pony/washing/dress_up.h"

#include <cmath>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/kit_sound.h"
#include "game/pony/pony_bursts.h"
#include "game/pony/pony_sheets.h"
#include "game/services/globals.h"

namespace game::washing {

using engine::Prop;

namespace {

constexpr const char* kPanelImage = "Assets/Interface/shadow-panel.png";

void playSingle(const std::string& name) {
  if (auto& s = globals().sound_controls) s->play_effect_single(name);
}

}  // namespace

const std::array<DressUp::Item, 3>& DressUp::items() {
  static const std::array<Item, 3> list{
      {{"uacc1", 406, 328, 0, 0}, {"uacc3", 407, 253, 0, -20}, {"uacc2", 334, 97, 10, -30}}};
  return list;
}

std::shared_ptr<DressUp> DressUp::construct(const KitSheet& sheet, double w, double h, double globalScale,
                                                    engine::OwnerToken owner) {
  auto s = std::make_shared<DressUp>();
  s->name = "dress-up";
  s->sheet_ = &sheet;
  s->owner_ = owner;
  s->w_ = w, s->h_ = h;
  for (size_t i = 0; i < 3; ++i) {
    Accessory& a = s->accessories_[i];
    a.item = &items()[i];
    a.silhouette = centredImage(sheet, s.get(), a.item->frame);
    a.silhouette->name = std::string("silhouette ") + a.item->frame;
    // Each axis scales by itself from the 864 by 486 design: x 406 on a screen 1728 wide becomes
    // 812.
    a.silhouette->x = a.item->designX / kDesignWidth * w;
    a.silhouette->y = a.item->designY / kDesignHeight * h;
    a.silhouette->fill = engine::Color{0, 0, 0, 1};
    a.silhouette->setAlpha(0);
  }
  for (Accessory& a : s->accessories_) {
    a.image = centredImage(sheet, s.get(), a.item->frame);
    a.image->name = std::string("accessory ") + a.item->frame;
    a.image->isVisible = false;
    DressUp* self = s.get();
    // The listener keeps a reference to the accessory, which holds because the array is a member
    // and its elements never move. It takes a plain pointer to the stage, as a shared one would
    // make a cycle through the image.
    a.listener = a.image->addTouchListener([self, &a](engine::TouchEvent& e) { return self->onTouch(a, e); });
  }
  s->panel_ = engine::Image::construct(s.get(), kPanelImage, kPanelSize * globalScale, kPanelSize * globalScale);
  s->panel_->name = "accessory panel";
  s->panel_->anchorX = s->panel_->anchorY = 0.5;
  s->panel_->x = s->panelHidden().x, s->panel_->y = s->panelHidden().y;
  // Has to come last: it uses the panel and the accessory images built above.
  s->comeIn();
  return s;
}

void DressUp::bringNext(double delayMs) {
  engine::later(delayMs, [this] { comeIn(); }, owner_);
}

void DressUp::comeIn() {
  // `count_` stays at 4 after the last round, so broughtIn() then gives 4, not 3.
  if (++count_ > 3) {
    onAccessoriesEnd.emit();
    return;
  }
  showPanel();
  Accessory& a = accessories_[size_t(count_ - 1)];
  // At its final scale of 1.5 the image reaches 0.75 of its width either side of its centre, so
  // the left edge rests at 10 plus the item's own shift: a width of 100 puts the centre at 85 and
  // the edge at 10.
  a.home = {a.image->width() * 0.75 + 10 + a.item->homeDx, h_ - a.image->height() * 0.95 + a.item->homeDy};
  a.image->x = a.home.x, a.image->y = a.home.y;
  toFront(a.image.get());
  a.image->xScale = a.image->yScale = 0.01;
  // The 400 ms delay matches the panel's slide, so the accessory starts to grow when the panel has
  // arrived.
  engine::tweens().to(a.image, {.props = {{Prop::XScale, 1.5}, {Prop::YScale, 1.5}},
                                .time = 550,
                                .delay = 400,
                                .transition = "outBack",
                                .onStart =
                                    [](engine::DisplayObject& o) {
                                      o.isVisible = true;
                                      playSingle("appear");
                                    },
                                .owner = owner_});
}

bool DressUp::onTouch(Accessory& a, engine::TouchEvent& e) {
  if (!owner_.alive() || a.placed) return false;
  auto& input = globals().app.service<engine::Input>();
  switch (e.phase) {
    case engine::TouchPhase::Began:
      // A growth or a flight home still under way stops where it is.
      engine::tweens().cancel(*a.image);
      toFront(a.image.get());
      a.held = true;
      input.setFocus(a.image.get(), e.id);
      a.silhouette->setAlpha(0.5);
      playKitEffect("button");
      break;
    case engine::TouchPhase::Moved: {
      if (!a.held) break;
      // Brought into this group's coordinates, in which the silhouette's position is also given;
      // the distance below would be meaningless otherwise.
      const engine::Point p = contentToLocal(e.x, e.y);
      a.image->x = p.x, a.image->y = p.y;
      // The limit itself doesn't count: 6 across and 7 down is 9.2 and snaps, 6 and 8 is exactly
      // 10 and doesn't.
      if (std::hypot(p.x - a.silhouette->x, p.y - a.silhouette->y) < kSnapDistance) {
        // The focus is released here because the finger is still down and, once `placed` is set,
        // its lift is turned away at the top of onTouch.
        input.clearFocus(e.id);
        place(a);
      }
      break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (!a.held) break;
      input.clearFocus(e.id);
      a.held = false;
      // A miss says so; a touch the system took goes home quietly.
      if (e.phase == engine::TouchPhase::Ended) playKitEffect("wrong");
      engine::tweens().to(a.image, {.props = {{Prop::X, a.home.x}, {Prop::Y, a.home.y}},
                                    .time = 350,
                                    .transition = "outBack",
                                    .owner = owner_});
      break;
  }
  return true;
}

void DressUp::place(Accessory& a) {
  playKitEffect("click");
  a.image->removeTouchListener(a.listener);
  a.held = false;
  a.image->x = a.silhouette->x, a.image->y = a.silhouette->y;
  // Shrinks from the waiting size to 1, the silhouette's scale; both use the same frame, so the
  // accessory covers it exactly.
  engine::tweens().to(a.image, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                                .time = 350,
                                .transition = "outBack",
                                .owner = owner_});
  a.silhouette->setAlpha(0);
  insert(PonyBursts::emitSmallStarsFromPointWithColor(a.silhouette->x, a.silhouette->y));
  a.placed = true;
  hidePanel();
  // The panel needs 400 ms to leave, well inside this 1000 ms wait, so it is gone before comeIn
  // calls it back. The third accessory takes this path too, which is what leads to the end signal.
  bringNext(kNextMs);
}

void DressUp::showPanel() {
  playKitEffect("circle-come");
  engine::tweens().to(panel_, {.props = {{Prop::X, panelHome().x}, {Prop::Y, panelHome().y}},
                               .time = 400,
                               .transition = "outExpo",
                               .owner = owner_});
}

// The hidden spot is 150 left of and below home, at -100 across: with a global scale of 1 the
// panel's right edge ends at -16.4, just off the screen.
void DressUp::hidePanel() {
  engine::tweens().to(panel_, {.props = {{Prop::X, panelHidden().x}, {Prop::Y, panelHidden().y}},
                               .time = 400,
                               .transition = "outExpo",
                               .owner = owner_});
}

}  // namespace game::washing
