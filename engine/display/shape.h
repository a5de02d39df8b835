#pragma once
// Base of the vector shapes: a fill (the object's fill colour) and a stroke centred on
// the outline. Subclasses give the outline; drawing and hit-testing follow from it.
#include <vector>

#include "engine/display/image_fill.h"
#include "engine/display/object.h"

namespace engine {

class Shape : public DisplayObject {
 public:
  DrawnColor stroke;  // white unless set
  Drawn<double> strokeWidth = 0;
  // An image drawn as the fill, tinted by the fill colour (engine/display/image_fill.h).
  Drawn<std::shared_ptr<ImageFill>> fillImage;

  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  void setStrokeColor(float r, float g, float b, float a = 1) { stroke = {r, g, b, a}; }

  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;
  bool hitTestLocal(Point local) const override;

 protected:
  // The closed outline in selfBounds units (before the anchor shift), fine enough
  // for `pixelsPerUnit` screen pixels per local unit.
  virtual void outline(std::vector<Point>& out, double pixelsPerUnit) const = 0;
  // Convex outlines fill with a fan; others need ear clipping.
  virtual bool convex() const { return true; }
  // Fills (when asked) and strokes the outline; `a` is the object's effective alpha.
  void drawTessellated(Canvas& canvas, const Affine& world, float a, bool withFill) const;
  // Shift from selfBounds units to local (anchored) units.
  Point anchorShift() const;
};

}  // namespace engine
