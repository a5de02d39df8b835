#include "engine/display/image.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/textures.h"

namespace engine {

Image::Image(TexturePtr texture, std::string path, double width, double height, Rect region)
    : texture_(std::move(texture)), path_(std::move(path)), width_(width), height_(height), region_(region) {}

std::shared_ptr<Image> Image::construct(Group* parent, const std::string& path) {
  TexturePtr tex = App::current().service<Textures>().image(path);
  double w = tex ? tex->width() : 0, h = tex ? tex->height() : 0;
  return makeIn<Image>(parent, tex, path, w, h, Rect{0, 0, 1, 1});
}

std::shared_ptr<Image> Image::construct(Group* parent, const std::string& path, double width, double height) {
  TexturePtr tex = App::current().service<Textures>().image(path);
  return makeIn<Image>(parent, tex, path, width, height, Rect{0, 0, 1, 1});
}

std::shared_ptr<Image> Image::construct(Group* parent, TexturePtr texture, double width, double height,
                                        Rect region) {
  return makeIn<Image>(parent, std::move(texture), std::string(), width, height, region);
}

std::shared_ptr<Image> Image::construct(Group* parent, const ImageSheetPtr& sheet, int frame) {
  std::optional<FrameView> view = sheet ? sheet->view(frame) : std::nullopt;
  if (!view) {
    logLine("sheet " + (sheet ? sheet->label() : std::string("(none)")) + " has no frame " + std::to_string(frame));
    return makeIn<Image>(parent, nullptr, std::string(), 0, 0, Rect{0, 0, 1, 1});
  }
  auto img = makeIn<Image>(parent, sheet->texture(), sheet->label(), view->width, view->height, view->uv);
  img->placement_ = view->placement;
  return img;
}

void Image::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (!texture_) return;
  Color tint = fill;
  tint.a *= parentAlpha * static_cast<float>(alpha());
  Rect b = localBounds();
  Rect r{b.xMin + placement_.xMin * b.width(), b.yMin + placement_.yMin * b.height(),
         b.xMin + placement_.xMax * b.width(), b.yMin + placement_.yMax * b.height()};
  canvas.drawQuad(texture_.get(), world, r, region_, tint);
}

}  // namespace engine
