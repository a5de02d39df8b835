/*
 * Builds the shared parts of a modal dialog: the veil, the listeners that consume input, centring
 * by bounds, and the entry tweens. A dialog that plays the entry centres its panel first, because
 * playEntry() takes the panel's current y as the place to come to rest.
 */
#include "game/kit/dialogs/modal_panel.h"

#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "game/kit/screen_area.h"

namespace game {

using engine::Prop;

std::shared_ptr<engine::RectShape> addVeil(engine::Group& parent, double fillOpacity, VeilTouches touches) {
  const engine::Rect screen = actualContent();
  auto veil = engine::RectShape::construct(&parent, 0, 0, screen.width(), screen.height());
  veil->anchorX = veil->anchorY = 0;
  veil->x = screen.xMin, veil->y = screen.yMin;
  veil->fill = {0, 0, 0, float(fillOpacity)};
  veil->name = "veil";
  // With OwnListener, the caller's touch listener must return true itself to keep touches from
  // what lies beneath.
  if (touches == VeilTouches::Swallowed) veil->addTouchListener([](engine::TouchEvent&) { return true; });
  veil->addTapListener([](engine::TapEvent&) { return true; });
  return veil;
}

void swallowTouches(engine::DisplayObject& object) {
  object.addTouchListener([](engine::TouchEvent&) { return true; });
  object.addTapListener([](engine::TapEvent&) { return true; });
}

void centreOnScreen(engine::DisplayObject& object) {
  const engine::Rect screen = actualContent(), b = object.contentBounds();
  // Shifts by the distance between the two centres, so the object's origin may lie anywhere:
  // bounds from 100 to 300 on a screen from 0 to 480 add 240 - 200 = 40 to x.
  object.x += (screen.xMin + screen.xMax) / 2 - (b.xMin + b.xMax) / 2;
  object.y += (screen.yMin + screen.yMax) / 2 - (b.yMin + b.yMax) / 2;
}

void playEntry(engine::DisplayObject& veil, double veilAlpha, engine::DisplayObject& panel, engine::OwnerToken owner) {
  veil.setAlpha(0);
  engine::tweens().to(veil, {.props = {{Prop::Alpha, veilAlpha}},
                             .time = ModalEntry::kVeilMs,
                             .transition = "outSine",
                             .owner = owner});
  // Read before the panel is lowered, or the tween would end 100 too low.
  const double restY = panel.y;
  panel.setAlpha(0);
  panel.y = restY + ModalEntry::kPanelRise;
  engine::tweens().to(panel, {.props = {{Prop::Y, restY}, {Prop::Alpha, 1}},
                              .time = ModalEntry::kPanelMs,
                              .delay = ModalEntry::kPanelDelayMs,
                              .transition = "outBack",
                              .owner = owner});
}

}  // namespace game
