/*
 * Builds the slot from three copies of one image in a single group, so callers can move or fade it
 * as a whole. The copies are made in drawing order, dark, light, top, and that order matters
 * because each blends with what lies beneath it.
 */
#include "game/puzzle/recessed_outline.h"

#include "engine/gfx/fill_effect.h"
#include "game/puzzle/board_layout.h"

namespace game {

namespace {

// Takes channels from 0 to 255 and gives an opaque colour: 60 becomes 60 / 255, about 0.24.
engine::Color rgb(int r, int g, int b) { return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, 1.f}; }

}  // namespace

std::shared_ptr<engine::Image> topLeftImage(engine::Group* parent, const std::string& path, double w, double h) {
  auto image = engine::Image::construct(parent, path, w, h);
  image->anchorX = image->anchorY = 0;
  return image;
}

RecessedOutline recessedOutline(engine::Group* parent, const std::string& image, double w, double h,
                                double blurSize, std::optional<engine::Color> topFill) {
  RecessedOutline o;
  o.group = engine::Group::construct(parent);
  o.group->name = "outline";
  o.group->setAlpha(0.6);
  o.dark = topLeftImage(o.group.get(), image, w, h);
  o.dark->fill = rgb(60, 40, 20);
  o.dark->blendMode = engine::BlendMode::Multiply;
  o.dark->setAlpha(0.9);
  o.light = topLeftImage(o.group.get(), image, w, h);
  o.light->fill = rgb(140, 123, 99);
  o.light->blendMode = engine::BlendMode::Add;
  // The light copy's shift is the layout's own kOutlineGrowth, so a change to that constant moves
  // this edge too.
  o.light->x = kOutlineGrowth.x;
  o.light->y = kOutlineGrowth.y;
  o.light->effect =
      std::make_shared<engine::FillEffect>(engine::FillEffect::gaussianBlur(blurSize, 140, blurSize, 140));
  o.top = topLeftImage(o.group.get(), image, w, h);
  o.top->blendMode = engine::BlendMode::Multiply;
  if (topFill) o.top->fill = *topFill;
  return o;
}

}  // namespace game
