/*
 * Builds the common pieces of the grown-ups' pages inside the group the caller gives, leaving
 * further placing to the caller.
 */
#include "game/shell/side_pages.h"

#include <string>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "game/kit/screen_area.h"

namespace game {

std::shared_ptr<engine::RectShape> addBlueBackdrop(engine::Group& view) {
  const engine::Rect screen = actualContent();
  // With y at -50 this reaches 50 units past both edges: on a screen 320 high it covers -50 to
  // 370.
  auto blue = engine::RectShape::construct(&view, 0, 0, screen.width(), screen.height() + 100);
  blue->anchorX = blue->anchorY = 0;
  blue->y = -50;
  blue->fill = kParentsBlue;
  blue->name = "blue backdrop";
  return blue;
}

std::shared_ptr<engine::Image> addParentsLogo(engine::Group& view, double w, double h) {
  auto logo = engine::Image::construct(&view, std::string(kParentsArt) + "logo.png", w, h);
  logo->anchorX = 0.5;
  logo->anchorY = 0;
  logo->x = actualContent().width() / 2;
  logo->y = 20;
  logo->name = "logo";
  return logo;
}

engine::GroupPtr newPageHolder(engine::Group* parent, double w, double h, double alpha) {
  auto holder = engine::Group::construct(parent);
  // SlideView::xFor() reads a slide's bounds to centre it, so this rectangle's width decides where
  // the slide stands.
  auto area = engine::RectShape::construct(holder.get(), 0, 0, w, h);
  area->anchorX = area->anchorY = 0;
  area->setAlpha(alpha);
  return holder;
}

}  // namespace game
