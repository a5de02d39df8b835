/*
 * Loads glyph outlines with FreeType, thickens them and lays them along a pen in font units, then
 * rasterises them so that their exact bounding box fills a given pixel rectangle. The face is
 * needed for loading alone: shape() copies the outlines out, and rendering works from those copies
 * through the library handle. If the font fails to open, the face stays null, shape() returns
 * nullopt and covers() false.
 */
#include "tools/letters/glyph_font.h"

#include FT_OUTLINE_H
#include FT_BBOX_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace letters {

GlyphFont::GlyphFont(const std::string& path) {
  if (FT_Init_FreeType(&lib_) != 0) {
    lib_ = nullptr;
    std::fprintf(stderr, "letters: FreeType does not start\n");
    return;
  }
  if (FT_New_Face(lib_, path.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    std::fprintf(stderr, "letters: cannot open font %s\n", path.c_str());
  }
}

GlyphFont::~GlyphFont() {
  // The face goes before its library, since FT_Done_FreeType frees faces still open and a later
  // FT_Done_Face would touch freed memory.
  if (face_) FT_Done_Face(face_);
  if (lib_) FT_Done_FreeType(lib_);
}

bool GlyphFont::covers(char32_t codePoint) const {
  return face_ && FT_Get_Char_Index(face_, codePoint) != 0;
}

double GlyphFont::capHeight(double embolden) const {
  auto h = shape(U"H", embolden, 0);
  // The fallback of 1 keeps a caller that divides by this height away from zero when the font is
  // missing or has no H.
  return h ? h->height() : 1.0;
}

std::optional<Shape> GlyphFont::shape(const std::u32string& text, double embolden, double tracking) const {
  if (!face_ || text.empty()) return std::nullopt;
  Shape out;
  double pen = 0;
  bool first = true;
  for (char32_t cp : text) {
    FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
        face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
      return std::nullopt;
    FT_Outline& src = face_->glyph->outline;
    if (embolden > 0) FT_Outline_EmboldenXY(&src, FT_Pos(embolden), FT_Pos(embolden));
    // This edits the face's own glyph slot, which the next FT_Load_Glyph overwrites; hence the
    // copy into `out` below.
    FT_Outline_Translate(&src, FT_Pos(std::lround(pen)), 0);
    FT_BBox box;
    FT_Outline_Get_BBox(&src, &box);
    if (first) {
      out.x0 = double(box.xMin), out.y0 = double(box.yMin), out.x1 = double(box.xMax), out.y1 = double(box.yMax);
      first = false;
    } else {
      out.x0 = std::min(out.x0, double(box.xMin)), out.y0 = std::min(out.y0, double(box.yMin));
      out.x1 = std::max(out.x1, double(box.xMax)), out.y1 = std::max(out.y1, double(box.yMax));
    }
    Shape::Outline copy;
    copy.points.assign(src.points, src.points + src.n_points);
    copy.tags.assign(src.tags, src.tags + src.n_points);
    copy.contours.assign(src.contours, src.contours + src.n_contours);
    copy.flags = src.flags;
    out.outlines.push_back(std::move(copy));
    // The font's advance knows nothing of the thickening, so it is added: advance 600, embolden 40
    // and tracking 10 put the next glyph 650 units on.
    pen += double(face_->glyph->advance.x) + embolden + tracking;
  }
  return out;
}

namespace {

struct SpanTarget {
  Gray* image;
};

void drawSpans(int y, int count, const FT_Span* spans, void* user) {
  Gray& img = *static_cast<SpanTarget*>(user)->image;
  // FreeType counts rows up from the bottom, the image down from the top: in a 100-row image y = 0
  // lands on row 99.
  int row = img.h - 1 - y;
  if (row < 0 || row >= img.h) return;
  // The larger coverage wins, so overlapping outlines and earlier drawing survive; a plain store
  // would let a faint edge cut a notch into solid ink.
  for (int i = 0; i < count; ++i)
    for (int x = spans[i].x; x < spans[i].x + spans[i].len; ++x)
      if (x >= 0 && x < img.w) img.at(x, row) = std::max(img.at(x, row), spans[i].coverage);
}

}  // namespace

Gray GlyphFont::render(const Shape& shape, int w, int h, double inset) const {
  Gray img(w, h);
  renderInto(img, shape, inset, inset, w - inset, h - inset);
  return img;
}

void GlyphFont::renderInto(Gray& img, const Shape& shape, double left, double top, double right,
                           double bottom) const {
  const int w = img.w, h = img.h;
  // A width below one unit counts as one, which avoids dividing by zero. With x0 = 0, width 700,
  // left 0.3 and right 99.7, x = 350 maps to pixel 50.
  double kx = (right - left) / std::max(1.0, shape.width());
  double ky = (bottom - top) / std::max(1.0, shape.height());
  SpanTarget target{&img};
  for (const auto& o : shape.outlines) {
    std::vector<FT_Vector> pts(o.points.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      // 26.6 pixel coordinates, y up from the image's bottom edge.
      pts[i].x = FT_Pos(std::lround(((double(o.points[i].x) - shape.x0) * kx + left) * 64.0));
      pts[i].y = FT_Pos(std::lround(((double(o.points[i].y) - shape.y0) * ky + (h - bottom)) * 64.0));
    }
    std::vector<char> tags = o.tags;
    std::vector<short> contours = o.contours;
    FT_Outline outline{};
    outline.n_contours = static_cast<decltype(outline.n_contours)>(contours.size());
    outline.n_points = static_cast<decltype(outline.n_points)>(pts.size());
    outline.points = pts.data();
    outline.tags = tags.data();
    outline.contours = contours.data();
    outline.flags = o.flags;
    FT_Raster_Params params{};
    params.source = &outline;
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = drawSpans;
    params.user = &target;
    params.clip_box = {0, 0, w, h};
    FT_Outline_Render(lib_, &outline, &params);
  }
}

}  // namespace letters
