#pragma once
// A texture that the canvas can draw into (with a stencil buffer for turned clips while
// it is drawn into).
// Its rows run bottom up, as GL renders them: draw it with the v range flipped.
#include <cstdint>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine {

class Canvas;

class RenderTarget {
 public:
  // pixelWidth x pixelHeight, of which pixelsPerUnit make one base unit. Check ready().
  RenderTarget(int pixelWidth, int pixelHeight, double pixelsPerUnit);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  bool ready() const { return ready_; }
  const TexturePtr& texture() const { return texture_; }
  int pixelWidth() const { return texture_ ? texture_->pixelWidth() : 0; }
  int pixelHeight() const { return texture_ ? texture_->pixelHeight() : 0; }

  // Clears it and makes it the canvas's target until canvas.popTarget(); content units
  // map to its pixels at its pixels per unit, (0, 0) at its top-left corner.
  // `clear` false keeps the picture, to draw more over it.
  void begin(Canvas& canvas, bool clear = true) const;
  // Frees the stencil that clips and masks draw with (as many bytes as the picture); the
  // next begin() makes it again. For a target that keeps its picture between renders.
  void releaseStencil();
  // Its pixels as RGBA rows from the top, straight (not premultiplied) alpha.
  std::vector<uint8_t> readPixels() const;

 private:
  TexturePtr texture_;
  void attachStencil() const;

  GLuint framebuffer_ = 0;
  mutable GLuint stencil_ = 0;
  double ppu_;
  bool ready_ = false;
  int context_;
};

// Writes straight-alpha RGBA rows (top first) as a PNG, making its folder; false (logged) on
// failure. The file is replaced whole (a temporary name renamed over it), never left half written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
