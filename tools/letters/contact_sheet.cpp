/*
 * Paints made letters into PNG sheets for checking by eye: plain letters, letters under a grid of
 * tenths, and letters with their pieces dealt on small boards. Each writer sizes a grid of cells,
 * fills the background, then draws an id and a picture per cell, and writes the file last. All
 * drawing ends in blend, which clips at the image's edge. Piece colours follow the label, so a
 * piece keeps its colour on every sheet.
 */
#include "tools/letters/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "tools/letters/board_columns.h"

namespace letters {

namespace {

// Colours by dealing position: 1 red, 2 blue, 3 green, 4 orange, 5 purple.
constexpr uint8_t kColours[5][3] = {{226, 70, 70}, {60, 120, 220}, {60, 170, 80}, {240, 160, 40}, {150, 80, 190}};

// Mixes rgb over the pixel with weight a, 0 to 1, and leaves it opaque. Points outside the image
// are dropped, so callers need not clip.
void blend(Rgba& img, int x, int y, const uint8_t* rgb, double a) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  uint8_t* p = img.at(x, y);
  for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::lround(p[k] * (1 - a) + rgb[k] * a));
  p[3] = 255;
}

void drawText(const GlyphFont& font, Rgba& img, const std::string& text, int x, int y, int height) {
  auto shape = font.shape(decodeUtf8(text), 0, 20);
  if (!shape) return;
  // Width follows the shape's own proportions at the given height, and stays at least 1 so that a
  // very narrow text still has a bitmap.
  int w = std::max(1, int(shape->width() * height / std::max(1.0, shape->height())));
  Gray g = font.render(*shape, w, height, 0);
  const uint8_t ink[3] = {40, 40, 40};
  for (int j = 0; j < g.h; ++j)
    for (int i = 0; i < g.w; ++i) blend(img, x + i, y + j, ink, g.at(i, j) / 255.0);
}

// One letter at `scale` (1 or ½) with its top-left at (ox, oy).
void drawLetter(Rgba& img, const MadeLetter& m, int ox, int oy, int step) {
  const uint8_t edge[3] = {30, 30, 30};
  // Works in step × step blocks and leaves out an incomplete last row or column: a height of 501
  // at step 2 gives 250 rows.
  for (int y = 0; y + step <= m.coverage.h; y += step)
    for (int x = 0; x + step <= m.coverage.w; x += step) {
      int l = m.labels.at(x, y);
      double a = 0;
      for (int j = 0; j < step; ++j)
        for (int i = 0; i < step; ++i) a += m.coverage.at(x + i, y + j);
      // Average coverage of the block, 0 to 1: samples 255, 255, 0, 0 at step 2 give 510 / 1020 =
      // 0.5.
      a /= 255.0 * step * step;
      if (l >= 0 && a > 0) blend(img, ox + x / step, oy + y / step, kColours[l % 5], a);
      // Cut lines: a pixel whose right or lower neighbour has another piece.
      bool cut = false;
      // Looking only right and down marks one side of a cut, so the line stays one pixel wide. A
      // negative label is no piece, so the letter's outer edge is not drawn as a cut.
      if (l >= 0 && x + step < m.coverage.w) cut |= m.labels.at(x + step, y) >= 0 && m.labels.at(x + step, y) != l;
      if (l >= 0 && y + step < m.coverage.h) cut |= m.labels.at(x, y + step) >= 0 && m.labels.at(x, y + step) != l;
      if (cut) blend(img, ox + x / step, oy + y / step, edge, 0.9);
    }
}

void writeSheet(const GlyphFont& font, const std::vector<const MadeLetter*>& list, const std::string& path, int step) {
  // Step 1 gives 520 × 550 cells in 6 columns, step 2 gives 270 × 300 in 12.
  const int cellW = 500 / step + 20, cellH = 500 / step + 50, columns = step == 1 ? 6 : 12;
  const int rows = int((list.size() + size_t(columns) - 1) / size_t(columns));
  Rgba img(columns * cellW, std::max(1, rows) * cellH);
  for (size_t i = 0; i < img.px.size(); i += 4) img.px[i] = 250, img.px[i + 1] = 247, img.px[i + 2] = 238, img.px[i + 3] = 255;
  for (size_t i = 0; i < list.size(); ++i) {
    const MadeLetter& m = *list[i];
    int cx = int(i % size_t(columns)) * cellW, cy = int(i / size_t(columns)) * cellH;
    drawText(font, img, m.id, cx + 8, cy + 8, 60 / (step + 1));
    // A letter that was not made keeps its cell with the id alone, so the gap shows.
    if (!m.ok) continue;
    int lw = m.coverage.w / step, lh = m.coverage.h / step;
    // Centres the letter below the id: at step 1 a 500 × 500 letter starts 10 across and 42 down
    // in its cell.
    drawLetter(img, m, cx + (cellW - lw) / 2, cy + 40 + (cellH - 45 - lh) / 2, step);
  }
  writePng(path, img);
}

// One board at `scale` with its top-left at (ox, oy).
void drawBoard(Rgba& img, const MadeLetter& m, ContentSize screen, double scale, int ox, int oy) {
  const uint8_t frame[3] = {90, 90, 90}, outline[3] = {200, 195, 185};
  const int sw = int(screen.w * scale), sh = int(screen.h * scale);
  for (int x = 0; x < sw; ++x) blend(img, ox + x, oy, frame, 1), blend(img, ox + x, oy + sh, frame, 1);
  for (int y = 0; y < sh; ++y) blend(img, ox, oy + y, frame, 1), blend(img, ox + sw, oy + y, frame, 1);
  // The same letter origin and 0.85 scale as in placeInColumns; change them together, or the
  // pieces no longer stand where their shares were measured.
  const double lgx = (screen.w - 0.85 * m.coverage.w) / 2, lgy = (screen.h - 0.85 * m.coverage.h) / 2 - 20;
  auto plot = [&](double letterX, double letterY, const uint8_t* rgb) {
    blend(img, ox + int((lgx + 0.85 * letterX) * scale), oy + int((lgy + 0.85 * letterY) * scale), rgb, 1);
  };
  // Every second unit is enough: two units are 0.51 pixels at scale 0.3, so no holes appear. A
  // much larger scale would need a finer step.
  for (int y = 0; y < m.coverage.h; y += 2)
    for (int x = 0; x < m.coverage.w; x += 2)
      if (m.coverage.at(x, y) > 127) plot(x, y, outline);
  // Entry i of dealt must be the box of the pixels labelled i, as the loop below picks pixels by
  // that index.
  auto placed = placeInColumns(m.coverage.w, m.coverage.h, m.dealt, screen);
  for (size_t i = 0; i < m.dealt.size(); ++i) {
    const Box& b = m.dealt[i];
    for (int y = b.y; y < b.y + b.h; y += 2)
      for (int x = b.x; x < b.x + b.w; x += 2)
        if (m.labels.at(x, y) == int(i) && m.coverage.at(x, y) > 127)
          plot(placed[i].x + x - b.x, placed[i].y + y - b.y, kColours[i % 5]);
  }
}

}  // namespace

void writeColumnSheet(const GlyphFont& font, const std::vector<MadeLetter>& letters, const std::string& path) {
  const double scale = 0.3;
  const ContentSize small = kBoardSizes[0], wide = kBoardSizes[2];
  const int cellW = int((small.w + wide.w) * scale) + 40, cellH = int(small.h * scale) + 50, columns = 4;
  const int rows = int((letters.size() + columns - 1) / columns);
  Rgba img(columns * cellW, std::max(1, rows) * cellH);
  for (size_t i = 0; i < img.px.size(); i += 4) img.px[i] = 250, img.px[i + 1] = 247, img.px[i + 2] = 238, img.px[i + 3] = 255;
  for (size_t i = 0; i < letters.size(); ++i) {
    const MadeLetter& m = letters[i];
    int cx = int(i % columns) * cellW + 10, cy = int(i / columns) * cellH + 8;
    drawText(font, img, m.id, cx, cy, 20);
    if (!m.ok) continue;
    drawBoard(img, m, small, scale, cx, cy + 30);
    // The second board starts 213 + 15 = 228 pixels after the first and is 248 wide, which fits
    // the 501 pixel cell.
    drawBoard(img, m, wide, scale, cx + int(small.w * scale) + 15, cy + 30);
  }
  writePng(path, img);
}

void writeReviewSheet(const GlyphFont& font, const std::vector<const MadeLetter*>& list, const std::string& path) {
  const int cell = 560, columns = 4;
  const int rows = int((list.size() + columns - 1) / columns);
  Rgba img(columns * cell, std::max(1, rows) * cell);
  for (size_t i = 0; i < img.px.size(); i += 4) img.px[i] = img.px[i + 1] = img.px[i + 2] = img.px[i + 3] = 255;
  const uint8_t grid[3] = {120, 120, 120};
  for (size_t i = 0; i < list.size(); ++i) {
    const MadeLetter& m = *list[i];
    int ox = int(i % columns) * cell + 30, oy = int(i / columns) * cell + 40;
    drawText(font, img, m.id, ox - 25, oy - 35, 28);
    // Unlike the other sheets, a failed letter is still drawn here if it has coverage, to show
    // what went wrong.
    if (!m.ok && m.coverage.w == 0) continue;
    drawLetter(img, m, ox, oy, 1);
    for (int k = 0; k <= 10; ++k) {
      // Eleven dotted lines each way, the first and last on the letter's border: a width of 500
      // puts them at 0, 49, 99 and so on to 499.
      for (int y = 0; y < m.coverage.h; y += 2) blend(img, ox + k * (m.coverage.w - 1) / 10, oy + y, grid, 0.6);
      for (int x = 0; x < m.coverage.w; x += 2) blend(img, ox + x, oy + k * (m.coverage.h - 1) / 10, grid, 0.6);
    }
  }
  writePng(path, img);
}

void writeContactSheets(const GlyphFont& font, const std::vector<MadeLetter>& letters, const std::string& path,
                        int perPage) {
  // Pointers into letters, so pages share the made letters without copying them.
  std::vector<const MadeLetter*> all;
  for (const auto& m : letters) all.push_back(&m);
  writeSheet(font, all, path, 2);
  std::string stem = path.substr(0, path.rfind('.'));
  // perPage must be above zero for start to advance. With 70 letters and 30 a page, "sheet.png" is
  // followed by sheet-1.png to sheet-3.png, the last holding 10.
  for (size_t start = 0, page = 1; start < all.size(); start += size_t(perPage), ++page) {
    std::vector<const MadeLetter*> part(all.begin() + long(start), all.begin() + long(std::min(all.size(), start + size_t(perPage))));
    writeSheet(font, part, stem + "-" + std::to_string(page) + ".png", 1);
  }
}

}  // namespace letters
