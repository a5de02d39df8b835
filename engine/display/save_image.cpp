#include "engine/display/save_image.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/media_draw.h"
#include "engine/display/object.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/screen.h"

namespace engine {

std::optional<RenderedPixels> renderPixels(const DisplayObject& object, const std::string& label,
                                           double pixelScale) {
  Screen& screen = App::current().service<Screen>();
  if (!screen.ready()) {
    logLine("image not drawn without a screen: " + label);
    return std::nullopt;
  }
  Rect bounds = object.contentBounds();
  if (bounds.empty() || bounds.width() <= 0 || bounds.height() <= 0) {
    logLine("image not drawn, the object draws nothing: " + label);
    return std::nullopt;
  }
  const double ppu = screen.displayScale() * (pixelScale > 0 ? pixelScale : 1);
  RenderTarget target(std::max(1, int(std::ceil(bounds.width() * ppu))),
                      std::max(1, int(std::ceil(bounds.height() * ppu))), ppu);
  if (!target.ready()) {
    logLine("image not drawn, no render target: " + label);
    return std::nullopt;
  }
  Canvas& canvas = screen.canvas();
  target.begin(canvas);
  drawObject(canvas, object, Affine::translate(-bounds.xMin, -bounds.yMin) * object.contentTransform(), 1.f);
  canvas.popTarget();
  return RenderedPixels{target.pixelWidth(), target.pixelHeight(), target.readPixels()};
}

bool saveImage(const DisplayObject& object, const std::string& fileName, BaseDir base, double pixelScale) {
  const auto pixels = renderPixels(object, fileName, pixelScale);
  if (!pixels) return false;
  return writePng(pathFor(fileName, base).string(), pixels->width, pixels->height, pixels->rgba);
}

}  // namespace engine
