#pragma once
// An image file drawn at a given size (in base units, whatever variant was loaded).
#include <string>

#include "engine/display/object.h"
#include "engine/gfx/image_sheet.h"
#include "engine/gfx/texture.h"

namespace engine {

class Image : public DisplayObject {
 public:
  // At the file's own size in base units.
  static std::shared_ptr<Image> construct(Group* parent, const std::string& path);
  static std::shared_ptr<Image> construct(Group* parent, const std::string& path, double width, double height);
  // At the file's own size, in the lightest variant that is still sharp when the image is
  // drawn at most at `drawnScale` of that size (a thumbnail of a large picture).
  static std::shared_ptr<Image> constructSmall(Group* parent, const std::string& path, double drawnScale);
  // From a texture already at hand (sheets, snapshots); region in 0..1 texture units.
  static std::shared_ptr<Image> construct(Group* parent, TexturePtr texture, double width, double height,
                                          Rect region = {0, 0, 1, 1});
  // Frame `frame` (from 1) of a sheet, at the frame's measured size. A number the sheet
  // lacks logs one line and gives an empty image.
  static std::shared_ptr<Image> construct(Group* parent, const ImageSheetPtr& sheet, int frame);

  // A missing file leaves the image empty: it keeps its size and draws nothing.
  bool loaded() const { return texture_ != nullptr; }
  const TexturePtr& texture() const { return texture_; }
  const std::string& path() const { return path_; }

  Rect selfBounds() const override { return {0, 0, width_, height_}; }
  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;

  // Corner offsets in local units, pulling the drawn picture out of its rectangle: corner
  // 1 top left, 2 bottom left, 3 bottom right, 4 top right (Prop::Corner1X..Corner4Y).
  Point corner(int n) const { return n >= 1 && n <= 4 ? corners_[n - 1] : Point{}; }
  void setCorner(int n, double dx, double dy);
  bool hasProp(Prop p) const override;
  double get(Prop p) const override;
  void set(Prop p, double v) override;

  // Public for make_shared; use construct().
  Image(TexturePtr texture, std::string path, double width, double height, Rect region);

 private:
  TexturePtr texture_;
  std::string path_;
  Drawn<double> width_, height_;
  Rect region_;
  Rect placement_{0, 0, 1, 1};  // where the region draws within the bounds (trimmed frames)
  Point corners_[4] = {};
};

}  // namespace engine
