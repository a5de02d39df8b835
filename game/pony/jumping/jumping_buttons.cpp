/*
 * Places a one-hop button at the left edge and a two-hop button at the right, and reports touches
 * through one shared callback. Each button is a group of a picture and a larger touch area, and
 * the listener sits on the group so that both count.
 */
#include "game/pony/jumping/jumping_buttons.h"

#include "engine/input/events.h"
#include "game/pony/iphone.h"

namespace game::jumping {

namespace {

HopButtons::Button makeButton(engine::Group& row, const KitSheet& sheet, const char* frame, const char* name,
                              double areaShift) {
  HopButtons::Button b;
  b.group = engine::Group::construct(&row);
  b.group->name = name;
  b.image = sheet.image(b.group.get(), frame);
  b.image->name = std::string(name) + " image";
  const double iw = b.image->width(), ih = b.image->height();
  b.area = engine::RectShape::construct(b.group.get(), 0, 0, HopButtons::kAreaWidth * iw, HopButtons::kAreaHeight * ih);
  b.area->name = std::string(name) + " area";
  b.area->anchorX = b.area->anchorY = 0;
  // The area starts one picture height above the button. A shift of -0.5 also starts it half a
  // picture to the left, as for the right button.
  b.area->x = areaShift * iw, b.area->y = -ih;
  // The area is never drawn, so it has to be made hit-testable explicitly to go on receiving
  // touches.
  b.area->isVisible = false;
  b.area->isHitTestable = true;
  return b;
}

}  // namespace

std::shared_ptr<HopButtons> HopButtons::construct(const KitSheet& sheet, double w, double h,
                                                  std::function<bool(int hops)> press, engine::OwnerToken owner,
                                                  const HopButtonLooks& looks) {
  auto row = std::make_shared<HopButtons>();
  row->name = "hop buttons";
  row->short_ = makeButton(*row, sheet, looks.leftFrame, looks.leftName, 0);
  row->long_ = makeButton(*row, sheet, looks.rightFrame, looks.rightName, -0.5);
  const double shift = onIPhone() ? kIPhoneShift : 0;
  row->short_.group->x = kEdge + shift;
  // The button's own width is taken off because x marks its left edge; the phone shift moves both
  // buttons inwards by the same amount.
  row->long_.group->x = w - row->long_.image->width() - kEdge - shift;
  row->y = h - row->short_.image->height() - kBottom - (onIPhone() ? kIPhoneLift : 0);
  for (auto [button, hops] : {std::pair{&row->short_, 1}, {&row->long_, 2}}) {
    button->group->addTouchListener(
        [press, hops](engine::TouchEvent& t) {
          // The hop comes when the touch ends, and a cancelled touch counts as well. Earlier
          // phases return false, and after that the result is whatever `press` answers.
          if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Cancelled) return false;
          return press(hops);
        },
        owner);
  }
  return row;
}

}  // namespace game::jumping
