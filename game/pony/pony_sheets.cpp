/*
 * Ties a game's image sheet to the descriptor that cuts it, under one key made from the image's
 * path, so that dropping by the same path finds what loading read.
 */
#include "game/pony/pony_sheets.h"

#include "engine/core/color.h"

namespace game {

const KitSheet& ponyEffectsSheet() { return kitSheet(kPonyEffectsSheet); }

namespace {

// The key is the path without its extension: "a/b.png" gives "a/b", and a path without ".png" is
// used whole.
std::string unitOf(std::string_view imagePath) {
  std::string path(imagePath);
  return path.ends_with(".png") ? path.substr(0, path.size() - 4) : path;
}

}  // namespace

KitSheet loadGameSheet(std::string_view imagePath) {
  KitSheet k;
  k.descriptor = SheetDescriptor::load(unitOf(imagePath));
  k.sheet = engine::ImageSheet::load(std::string(imagePath), k.descriptor ? k.descriptor->getSheet() : engine::SheetLayout{});
  return k;
}

void dropGameSheet(std::string_view imagePath) { SheetDescriptor::drop(unitOf(imagePath)); }

std::shared_ptr<engine::Image> centredImage(const KitSheet& sheet, engine::Group* parent, std::string_view frame) {
  auto img = sheet.image(parent, frame);
  img->anchorX = img->anchorY = 0.5;
  return img;
}

void playEffectsBurst(engine::Group& parent, double x, double y, const std::optional<std::string>& tint) {
  const KitSheet& fx = ponyEffectsSheet();
  if (!fx.descriptor || !fx.sheet) return;
  // Injected before the sequences are read below, or the sprite would be built without
  // "explodeOut".
  fx.descriptor->injectSpriteData({{.name = "explodeOut", .frames = {1, 2, 3, 4, 5, 6, 7}, .time = 500, .loopCount = 0}});
  auto burst = engine::Sprite::construct(&parent, fx.sheet, *fx.descriptor->getSequenceData());
  burst->name = "burst";
  burst->anchorX = burst->anchorY = 0.5;
  burst->x = x, burst->y = y;
  burst->xScale = burst->yScale = 1.5;
  if (tint)
    if (auto c = engine::colorFromHex(*tint)) burst->fill = *c;
  // A raw pointer, since a shared one in the sprite's own listener would keep the sprite alive.
  engine::Sprite* self = burst.get();
  burst->animation.connect(*burst, [self](const engine::SpriteEvent& e) {
    // A loop count of 0 repeats, so the end of the first pass arrives as Loop.
    if (e.phase != engine::SpritePhase::Loop) return;
    self->pause();
    self->isVisible = false;
    self->removeSelf();
  });
  burst->play();
}

}  // namespace game
