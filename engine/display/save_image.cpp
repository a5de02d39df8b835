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

bool saveImage(const DisplayObject& object, const std::string& fileName, BaseDir base) {
  Screen& screen = App::current().service<Screen>();
  if (!screen.ready()) {
    logLine("image not saved without a screen: " + fileName);
    return false;
  }
  Rect bounds = object.contentBounds();
  if (bounds.empty() || bounds.width() <= 0 || bounds.height() <= 0) {
    logLine("image not saved, the object draws nothing: " + fileName);
    return false;
  }
  const double ppu = screen.displayScale();
  RenderTarget target(std::max(1, int(std::ceil(bounds.width() * ppu))),
                      std::max(1, int(std::ceil(bounds.height() * ppu))), ppu);
  if (!target.ready()) {
    logLine("image not saved, no render target: " + fileName);
    return false;
  }
  Canvas& canvas = screen.canvas();
  target.begin(canvas);
  drawObject(canvas, object, Affine::translate(-bounds.xMin, -bounds.yMin) * object.contentTransform(), 1.f);
  canvas.popTarget();
  return writePng(pathFor(fileName, base).string(), target.pixelWidth(), target.pixelHeight(), target.readPixels());
}

}  // namespace engine
