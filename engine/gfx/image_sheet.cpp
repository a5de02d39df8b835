/*
 * Turns a sheet layout and its texture into one ready-made view per frame. The constructor works
 * out the scale from base-sheet pixels to loaded pixels, then builds the views in frame order, so
 * view() is only a range check and a lookup.
 */
#include "engine/gfx/image_sheet.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/textures.h"

namespace engine {

std::shared_ptr<ImageSheet> ImageSheet::load(const std::string& imagePath, SheetLayout layout) {
  TexturePtr tex = App::current().service<Textures>().image(imagePath);
  return std::make_shared<ImageSheet>(std::move(tex), std::move(layout), imagePath);
}

ImageSheet::ImageSheet(TexturePtr texture, SheetLayout layout, std::string label)
    : texture_(std::move(texture)), layout_(std::move(layout)), label_(std::move(label)) {
  // The loaded file's own pixels; without a texture, the base sheet stands in for it.
  double contentW = layout_.sheetContentWidth, contentH = layout_.sheetContentHeight;
  // A layout that gives no content size takes the texture's own width and height.
  if (texture_) {
    if (contentW <= 0) contentW = texture_->width();
    if (contentH <= 0) contentH = texture_->height();
  }
  double pixelW = texture_ ? texture_->pixelWidth() : contentW;
  double pixelH = texture_ ? texture_->pixelHeight() : contentH;
  // A 2048 pixel wide image for a 1024 wide sheet gives 2; a missing size leaves the scale at 1.
  if (contentW > 0 && pixelW > 0) scaleX_ = pixelW / contentW;
  if (contentH > 0 && pixelH > 0) scaleY_ = pixelH / contentH;

  int clamped = 0;
  views_.reserve(layout_.frames.size());
  const SheetPixels pixels{scaleX_, scaleY_, pixelW, pixelH};
  for (const SheetFrame& f : layout_.frames) {
    bool cut = false;
    views_.push_back(frameView(f, pixels, cut));
    // Adds 1 for a cut frame, so the log gets one total per sheet.
    clamped += cut;
  }
  if (clamped > 0)
    logLine("sheet " + label_ + ": " + std::to_string(clamped) + " frame rectangle(s) clamped to the image");
}

std::optional<FrameView> ImageSheet::view(int number) const {
  if (!hasFrame(number)) return std::nullopt;
  return views_[size_t(number) - 1];
}

}  // namespace engine
