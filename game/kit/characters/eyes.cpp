/*
 * Puts together a pair of eyes from images and moves their irises and brows. The pair turns a
 * content point into its own space and hands the same local point to both eyes; each scales it
 * down and clamps it to how far its iris may travel. The right eye is the left one mirrored, so
 * sideways values are turned round for it. Before a part is moved, its running tween is cancelled,
 * so that two moves do not fight over it.
 */
#include "game/kit/characters/eyes.h"

#include <algorithm>

#include "engine/core/color.h"
#include "engine/anim/tweens.h"
#include "game/kit/characters/face_parts.h"
#include "game/kit/widgets/styled_text.h"

namespace game {
namespace {

using engine::Prop;

const char* irisImage(int eyeColor) {
  static const char* names[] = {"iris-blue", "iris-brown", "iris-green", "iris-pink", "iris-yellow", "iris-blue2"};
  // Out-of-range colours take the nearest end: 0 gives iris-blue, 9 gives iris-blue2.
  return names[std::clamp(eyeColor, 1, 6) - 1];
}

struct BrowImage {
  const char* name;
  double w, h;
};
BrowImage browImage(int brow) {
  // Each picture has its own size, so name and measures stay together in one row; the number is
  // clamped to 1 to 4.
  static const BrowImage brows[] = {{"eyebrow1", 193, 77}, {"eyebrow2", 172, 50}, {"eyebrow3", 218, 108}, {"eyebrow4", 193, 77}};
  return brows[std::clamp(brow, 1, 4) - 1];
}

}  // namespace

std::shared_ptr<Eye> Eye::construct(engine::Group* parent, int eyeColor, int eyeSize, const std::string& lidColor,
                                    int lidTop, int lidBottom, const std::string& browColor, int brow) {
  auto e = engine::makeIn<Eye>(parent);
  const int size = std::clamp(eyeSize, 1, 3);
  // Sizes 1, 2 and 3 give a range of 20, 30 and 40 and, below, an iris scale of 1, 0.75 and 0.5:
  // the smaller the iris, the farther it may travel.
  e->range_ = 10 + 10 * size;
  e->white = faceImage(e.get(), "eye.png", kWhite, kWhite, 0.5, 0.5);
  e->iris = faceImage(e.get(), std::string(irisImage(eyeColor)) + ".png", kIris, kIris, 0.5, 0.5);
  e->iris->xScale = e->iris->yScale = 1 - 0.25 * (size - 1);
  const engine::Color lid = engine::colorFromHex(lidColor).value_or(engine::Color{});
  e->bottomLid = faceImage(e.get(), "bottom-lid.png", 134, 45, 0.5, 1);
  e->bottomLid->y = kLidY;
  e->topLid = faceImage(e.get(), "bottom-lid.png", 134, 45, 0.5, 1);
  // The top lid is the bottom lid's picture turned upside down and placed at the opposite height.
  e->topLid->rotation = 180;
  e->topLid->y = -kLidY;
  // Both lids are hidden first; the two checks after this show those asked for.
  for (auto* l : {e->bottomLid.get(), e->topLid.get()}) l->fill = lid, l->isVisible = false;
  if (lidTop != 0) e->showTopLid();
  if (lidBottom != 0) e->showBottomLid();
  const BrowImage b = browImage(brow);
  e->brow = faceImage(e.get(), b.name + std::string(".png"), b.w, b.h, 0.95, 0.5);
  e->brow->x = kBrowX, e->brow->y = kBrowY;
  e->brow->fill = engine::colorFromHex(browColor).value_or(engine::Color{});
  return e;
}

void Eye::flip() { xScale = -xScale; }

engine::Point Eye::irisPlace(double lx, double ly) const {
  // At size 1 an lx of 300 gives 15, while 1000 would give 50 and is held at 20. For a flipped eye
  // the sign is turned, as its negative xScale mirrors it again and both irises go the same way on
  // screen.
  const double across = std::clamp(lx / 20, -range_, range_), down = std::clamp(ly / 10, -range_, range_);
  return {flipped() ? -across : across, down};
}

void Eye::lookAt(double lx, double ly) {
  // A tween left running would overwrite the position set below.
  engine::tweens().cancel(*iris);
  const engine::Point p = irisPlace(lx, ly);
  iris->x = p.x, iris->y = p.y;
}

void Eye::lookAtAnimated(double lx, double ly, double time) {
  engine::tweens().cancel(*iris);
  const engine::Point p = irisPlace(lx, ly);
  engine::tweens().to(iris, {.props = {{Prop::X, p.x}, {Prop::Y, p.y}}, .time = time, .transition = "outExpo"});
}

void Eye::animateEyeBrow(double dx, double dy, double rotation, double time) {
  engine::tweens().cancel(*brow);
  // Counted from the brow's resting place, not from where it is now, so repeated calls do not add
  // up and zeros bring it home.
  engine::tweens().to(brow, {.props = {{Prop::X, kBrowX + dx}, {Prop::Y, kBrowY + dy}, {Prop::Rotation, rotation}},
                             .time = time,
                             .transition = "outExpo"});
}

void Eye::resetPosition() {
  engine::tweens().cancel(*iris);
  // Moves the iris alone; a raised or tilted brow stays as it is.
  engine::tweens().to(iris, {.props = {{Prop::X, 0}, {Prop::Y, 0}}, .time = 500, .transition = "outExpo"});
}

std::shared_ptr<Eyes> Eyes::construct(int eyeColor, int eyeSize, const std::string& lidColor, int lLidTop,
                                      int lLidBottom, int rLidTop, int rLidBottom, const std::string& browColor,
                                      int lbrow, int rbrow) {
  auto p = std::make_shared<Eyes>();
  p->name = "eyes";
  p->left = Eye::construct(p.get(), eyeColor, eyeSize, lidColor, lLidTop, lLidBottom, browColor, lbrow);
  p->left->x = -kEyeX;
  p->right = Eye::construct(p.get(), eyeColor, eyeSize, lidColor, rLidTop, rLidBottom, browColor, rbrow);
  p->right->x = kEyeX;
  p->right->flip();
  return p;
}

void Eyes::lookAt(double x, double y) {
  // Measured from the middle of the pair, not from each eye, so both look in parallel rather than
  // crossing on a near point.
  const engine::Point l = contentToLocal(x, y);
  left->lookAt(l.x, l.y);
  right->lookAt(l.x, l.y);
}

void Eyes::lookAtAnimated(double x, double y, double time) {
  const engine::Point l = contentToLocal(x, y);
  left->lookAtAnimated(l.x, l.y, time);
  right->lookAtAnimated(l.x, l.y, time);
}

void Eyes::animateEyeBrow(double leftDx, double leftDy, double leftRotation, double rightDx, double rightDy,
                          double rightRotation, double time) {
  left->animateEyeBrow(leftDx, leftDy, leftRotation, time);
  // Inside the flipped eye a positive dx moves the brow the other way on screen, so equal values
  // for both sides give a symmetrical face.
  right->animateEyeBrow(rightDx, rightDy, rightRotation, time);
}

void Eyes::resetPosition() {
  left->resetPosition();
  right->resetPosition();
}

}  // namespace game
