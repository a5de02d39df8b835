/*
 * Draws the group's children between a pushed and a popped clip of its local bounds, so the clip
 * ends with this container.
 */
#include "engine/display/container.h"

#include "engine/gfx/canvas.h"

namespace engine {

std::shared_ptr<Container> Container::construct(Group* parent, double width, double height) {
  return makeIn<Container>(parent, width, height);
}

void Container::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  canvas.pushClip(world, localBounds());
  Group::draw(canvas, world, parentAlpha);
  canvas.popClip();
}

}  // namespace engine
