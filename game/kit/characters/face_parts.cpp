/*
 * Makes the mouth, hands and feet out of images in the face folder, and lets a display object be
 * dragged by touch. Each part is a group around its image, so the mouth can change its picture
 * without losing its place in the face. Dragging works on the object it is given, which may be a
 * whole group or a single hand.
 */
#include "game/kit/characters/face_parts.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

struct MouthSize {
  double w, h;
};
// Entry i belongs to mouth i + 1, so the order must follow the image numbers and the length must
// match kCount.
constexpr MouthSize kMouths[] = {{122, 44}, {92, 34},   {238, 90},  {238, 106}, {232, 124}, {166, 80},
                                 {46, 60},  {80, 36},   {252, 144}, {320, 198}, {250, 224}, {92, 48}};

}  // namespace

std::shared_ptr<engine::Image> faceImage(engine::Group* parent, const std::string& file, double w, double h, double ax,
                                         double ay) {
  auto img = engine::Image::construct(parent, themePath(kFaceFolder + file), w, h);
  img->anchorX = ax, img->anchorY = ay;
  return img;
}

std::shared_ptr<Mouth> Mouth::construct(std::optional<int> index) {
  auto m = std::make_shared<Mouth>();
  m->name = "mouth";
  m->changeMouthTo(index.value_or(kDefault));
  return m;
}

// The range check has to come before the table is indexed: 13 logs a line and becomes 4, which is
// 238 by 106. Only the image is replaced, so the group's own place and visibility carry over.
void Mouth::changeMouthTo(int index) {
  if (index < 1 || index > kCount) {
    engine::logLine("kit: no mouth " + std::to_string(index) + "; mouth " + std::to_string(kDefault));
    index = kDefault;
  }
  if (image) image->removeSelf();
  index_ = index;
  const MouthSize s = kMouths[index - 1];
  // The widest mouths hang from a quarter of their height.
  const double ay = (index >= 9 && index <= 11) ? 0.25 : 0.5;
  image = faceImage(this, "mouth/mouth" + std::to_string(index) + ".png", s.w, s.h, 0.5, ay);
}

// Both hands use one picture, the left mirrored by a negative xScale. The anchor lies near the
// lower inner corner, 21.6 units in and 25.6 up, and is the point the hands turn about when
// waving.
std::shared_ptr<Arms> Arms::construct() {
  auto a = std::make_shared<Arms>();
  a->name = "arms";
  a->Left = faceImage(a.get(), "hand.png", 216, 256, 0.1, 0.9);
  a->Left->xScale = -1;
  a->Right = faceImage(a.get(), "hand.png", 216, 256, 0.1, 0.9);
  return a;
}

std::array<double, 4> Arms::getPosition() const { return {Left->x, Left->y, Right->x, Right->y}; }

void Arms::addTouch() {
  makeDraggable(*Left, false);
  makeDraggable(*Right, false);
}

std::shared_ptr<Legs> Legs::construct() {
  auto l = std::make_shared<Legs>();
  l->name = "legs";
  l->feet = faceImage(l.get(), "feet.png", 257, 299, 0.5, 0.1);
  return l;
}

void makeDraggable(engine::DisplayObject& part, bool snap) {
  // Shared, so that copies of the listener see the same flag. It keeps a move from dragging a part
  // that was not pressed first.
  auto grabbed = std::make_shared<bool>(false);
  engine::DisplayObject* p = &part;
  part.addTouchListener([p, snap, grabbed](engine::TouchEvent& e) {
    auto& input = engine::App::current().service<engine::Input>();
    if (e.phase == engine::TouchPhase::Began) {
      *grabbed = true;
      // With the focus set, moves keep reaching the part when the finger runs ahead of it. It is
      // given back when the touch ends or is cancelled.
      input.setFocus(p, e.id);
    } else if (e.phase == engine::TouchPhase::Moved && *grabbed) {
      // x and y are in the parent's coordinates, so the touch point is converted first; a part
      // without a parent uses content coordinates as they are.
      engine::Point l = p->parent() ? p->parent()->contentToLocal(e.x, e.y) : engine::Point{e.x, e.y};
      if (snap && std::abs(l.x) < 10) l.x = 0;
      // The part's anchor point jumps to the finger; the distance from the point where it was
      // gripped is not kept.
      p->x = l.x, p->y = l.y;
    } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
      *grabbed = false;
      input.clearFocus(e.id);
    }
    return true;
  });
}

}  // namespace game
