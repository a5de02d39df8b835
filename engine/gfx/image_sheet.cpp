#include "engine/gfx/image_sheet.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/textures.h"

namespace engine {
namespace {

bool readInt(const JsonValue& o, const char* key, int& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return false;
  out = static_cast<int>(it->get<double>());
  return true;
}

}  // namespace

SheetLayout sheetLayoutFromJson(const JsonValue& d, std::string_view origin) {
  SheetLayout layout;
  if (!d.is_object()) {
    logLine("sheet descriptor " + std::string(origin) + " is not an object");
    return layout;
  }
  readInt(d, "sheetContentWidth", layout.sheetContentWidth);
  readInt(d, "sheetContentHeight", layout.sheetContentHeight);
  auto frames = d.find("frames");
  if (frames == d.end() || !frames->is_array()) {
    logLine("sheet descriptor " + std::string(origin) + " has no frame list");
    return layout;
  }
  for (const JsonValue& f : *frames) {
    SheetFrame frame;
    bool ok = f.is_object() && readInt(f, "x", frame.x) && readInt(f, "y", frame.y) &&
              readInt(f, "width", frame.width) && readInt(f, "height", frame.height);
    if (ok && f.contains("sourceWidth")) {
      frame.trimmed = readInt(f, "sourceX", frame.sourceX) && readInt(f, "sourceY", frame.sourceY) &&
                      readInt(f, "sourceWidth", frame.sourceWidth) && readInt(f, "sourceHeight", frame.sourceHeight);
      ok = frame.trimmed;
    }
    if (!ok) {
      logLine("sheet descriptor " + std::string(origin) + ": frame " + std::to_string(layout.frames.size() + 1) +
              " lacks its rectangle or trim");
      frame = {};
    }
    layout.frames.push_back(frame);
  }
  return layout;
}

std::shared_ptr<ImageSheet> ImageSheet::load(const std::string& imagePath, SheetLayout layout) {
  TexturePtr tex = App::current().service<Textures>().image(imagePath);
  return std::make_shared<ImageSheet>(std::move(tex), std::move(layout), imagePath);
}

ImageSheet::ImageSheet(TexturePtr texture, SheetLayout layout, std::string label)
    : texture_(std::move(texture)), layout_(std::move(layout)), label_(std::move(label)) {
  // The loaded file's own pixels; without a texture, the base sheet stands in for it.
  double contentW = layout_.sheetContentWidth, contentH = layout_.sheetContentHeight;
  if (texture_) {
    if (contentW <= 0) contentW = texture_->width();
    if (contentH <= 0) contentH = texture_->height();
  }
  double pixelW = texture_ ? texture_->pixelWidth() : contentW;
  double pixelH = texture_ ? texture_->pixelHeight() : contentH;
  if (contentW > 0 && pixelW > 0) scaleX_ = pixelW / contentW;
  if (contentH > 0 && pixelH > 0) scaleY_ = pixelH / contentH;

  int clamped = 0;
  views_.reserve(layout_.frames.size());
  for (const SheetFrame& f : layout_.frames) {
    FrameView v;
    v.width = f.trimmed ? f.sourceWidth : f.width;
    v.height = f.trimmed ? f.sourceHeight : f.height;
    // The stored rectangle in loaded pixels, kept inside the image.
    double x0 = f.x * scaleX_, y0 = f.y * scaleY_, x1 = (f.x + f.width) * scaleX_, y1 = (f.y + f.height) * scaleY_;
    double cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
    if (pixelW > 0 && pixelH > 0) {
      cx0 = std::clamp(x0, 0.0, pixelW), cx1 = std::clamp(x1, cx0, pixelW);
      cy0 = std::clamp(y0, 0.0, pixelH), cy1 = std::clamp(y1, cy0, pixelH);
    }
    if (cx0 != x0 || cx1 != x1 || cy0 != y0 || cy1 != y1) ++clamped;
    if (pixelW > 0 && pixelH > 0) v.uv = {cx0 / pixelW, cy0 / pixelH, cx1 / pixelW, cy1 / pixelH};
    // Placement of what is left of the stored pixels, in base units inside the measured box.
    double offX = f.trimmed ? f.sourceX : 0, offY = f.trimmed ? f.sourceY : 0;
    if (v.width > 0 && v.height > 0)
      v.placement = {(offX + (cx0 - x0) / scaleX_) / v.width, (offY + (cy0 - y0) / scaleY_) / v.height,
                     (offX + (cx1 - x0) / scaleX_) / v.width, (offY + (cy1 - y0) / scaleY_) / v.height};
    views_.push_back(v);
  }
  if (clamped > 0)
    logLine("sheet " + label_ + ": " + std::to_string(clamped) + " frame rectangle(s) clamped to the image");
}

std::optional<FrameView> ImageSheet::view(int number) const {
  if (!hasFrame(number)) return std::nullopt;
  return views_[size_t(number) - 1];
}

}  // namespace engine
