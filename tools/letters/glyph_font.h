#pragma once
// Letter shapes from a TrueType font: outlines in font units, rendered antialiased
// so that their exact bounding box fills a target image.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>
#include <string>
#include <vector>

#include "tools/letters/image.h"

namespace letters {

// One or more glyph outlines laid out along the pen, in font units (y up).
struct Shape {
  struct Outline {
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> contours;
    int flags = 0;
  };
  std::vector<Outline> outlines;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // exact bounding box
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
};

class GlyphFont {
 public:
  explicit GlyphFont(const std::string& path);
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  bool ok() const { return face_ != nullptr; }
  bool covers(char32_t codePoint) const;
  // Height of the capital H in font units, thickened like the letters: the reference
  // for the common letter size.
  double capHeight(double embolden) const;
  // The text's glyphs side by side with the font's spacing plus `tracking` units,
  // each stroke thickened by `embolden` units; nullopt if a glyph is missing.
  std::optional<Shape> shape(const std::u32string& text, double embolden, double tracking) const;
  // Draws the shape into a w × h coverage image, its bounding box mapped onto
  // [inset, w − inset] × [inset, h − inset] (each axis scaled on its own).
  Gray render(const Shape& shape, int w, int h, double inset) const;
  // Draws the shape over what is in `image`, its bounding box mapped onto the pixel
  // rectangle [left, right] × [top, bottom] (y down).
  void renderInto(Gray& image, const Shape& shape, double left, double top, double right, double bottom) const;

 private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace letters
