#pragma once
// Draws one display object with what it wears besides its own drawing: blend mode, mask
// and fill effect. Groups draw their children through it.
#include "engine/core/geometry.h"

namespace engine {

class Canvas;
class DisplayObject;

void drawObject(Canvas& canvas, const DisplayObject& object, const Affine& world, float parentAlpha);

}  // namespace engine
