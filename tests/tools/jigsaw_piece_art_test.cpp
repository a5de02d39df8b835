// The jigsaw's piece art: for every side combination each grid can give, the shape and its
// shading at the piece's size (base and "-hd"); flat sides on the cell edge, tabs within
// the allowance; and a whole grid of shapes tiled on its cells covers the interior with
// no gap, no overlap and nothing outside.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>

#include "tools/art_files.h"

using namespace art_test;

namespace {

struct Grid {
  const char* label;
  int columns, rows;
  double node;
  double n() const { return node * 1.3; }
  double cw() const { return 520.0 / columns; }
  double ch() const { return 390.0 / rows; }
  double pw() const { return cw() + n(); }
  double ph() const { return ch() + n(); }
};

const Grid kGrids[] = {{"3x3", 3, 3, 30}, {"4x3", 4, 3, 30}, {"4x4", 4, 4, 25}, {"5x4", 5, 4, 25}};

using Sides = std::array<int, 4>;  // top, right, bottom, left

std::string fileName(const Sides& s) {
  return "puzzle_" + std::to_string(s[0]) + "_" + std::to_string(s[1]) + "_" + std::to_string(s[2]) + "_" +
         std::to_string(s[3]) + ".png";
}

// Every combination a cell of the grid can carry: tabs and blanks inside, flat on the border.
std::set<Sides> combinations(const Grid& g) {
  std::set<Sides> out;
  for (int i = 1; i <= g.rows; ++i)
    for (int j = 1; j <= g.columns; ++j)
      for (int bits = 0; bits < 16; ++bits) {
        Sides s;
        for (int k = 0; k < 4; ++k) s[size_t(k)] = (bits >> k & 1) ? 1 : -1;
        if (i == 1) s[0] = 0;
        if (j == g.columns) s[1] = 0;
        if (i == g.rows) s[2] = 0;
        if (j == 1) s[3] = 0;
        out.insert(s);
      }
  return out;
}

double alphaAt(const Pixels& p, int x, int y) { return p.at(x, y)[3] / 255.0; }

TEST(JigsawPieceArt, EveryCombinationHasItsShapeAndShadingAtThePieceSize) {
  for (const Grid& g : kGrids) {
    const auto all = combinations(g);
    EXPECT_EQ(all.size(), 64u) << g.label;
    for (const Sides& s : all)
      for (const char* folder : {"pieces", "effect"})
        for (auto [suffix, scale] : {std::pair{"", 1}, {"-hd", 2}}) {
          const std::string path = std::string("Assets/jigsaw/") + folder + "/" + g.label + "/" + fileName(s);
          auto size = pngSize(resourceRoot() / variant(path, suffix));
          ASSERT_TRUE(size) << "missing " << variant(path, suffix);
          EXPECT_EQ(*size, (Size{int(std::ceil(g.pw() - 1e-9)) * scale, int(std::ceil(g.ph() - 1e-9)) * scale}))
              << path << suffix;
        }
  }
}

// Read at "-hd": a flat side is transparent just outside the cell and opaque just inside;
// a tab reaches into the allowance but never to the image's edge; a blank bites the cell.
TEST(JigsawPieceArt, FlatSidesLieOnTheCellEdgeAndTabsStayWithinTheAllowance) {
  for (const Grid& g : kGrids) {
    SCOPED_TRACE(g.label);
    const double sx = std::ceil(g.pw() - 1e-9) * 2 / g.pw(), sy = std::ceil(g.ph() - 1e-9) * 2 / g.ph();
    const double left = g.n() / 2 * sx, top = g.n() / 2 * sy;  // the cell's corner, in pixels
    const int midX = int((g.n() / 2 + g.cw() / 2) * sx), midY = int((g.n() / 2 + g.ch() / 2) * sy);
    // The top-left corner with a tab on the right and a blank at the bottom.
    Pixels corner = loadPixels(resourceRoot() / "Assets/jigsaw/pieces" / g.label / "puzzle_0_1_-1_0-hd.png");
    ASSERT_GT(corner.w, 0);
    EXPECT_EQ(alphaAt(corner, int(left) - 1, midY), 0) << "left flat side";
    EXPECT_EQ(alphaAt(corner, int(std::ceil(left)) + 1, midY), 1);
    EXPECT_EQ(alphaAt(corner, midX, int(top) - 1), 0) << "top flat side";
    EXPECT_EQ(alphaAt(corner, midX, int(std::ceil(top)) + 1), 1);
    const int right = int((g.n() / 2 + g.cw()) * sx), bottom = int((g.n() / 2 + g.ch()) * sy);
    EXPECT_EQ(alphaAt(corner, right + 3, midY), 1) << "the tab";
    EXPECT_EQ(alphaAt(corner, corner.w - 1, midY), 0) << "the tab stays within n/2";
    EXPECT_EQ(alphaAt(corner, midX, bottom - 3), 0) << "the blank";
    // White inside.
    const uint8_t* inside = corner.at(int(left) + 20, int(top) + 20);
    EXPECT_EQ(inside[0] + inside[1] + inside[2], 3 * 255);
  }
}

// The grid whose pieces fall on whole pixels (4x3: cells of 130, images of 169), tiled shape
// by shape with random sides; the board test shows the others rebuilt by the engine.
TEST(JigsawPieceArt, AGridOfShapesCoversTheInteriorWithoutGapOverlapOrSpill) {
  std::mt19937 random(28);
  for (const Grid& g : {kGrids[1]}) {
    SCOPED_TRACE(g.label);
    const int cw = int(g.cw() * 2), ch = int(g.ch() * 2), half = int(g.n());  // n/2 at 2x
    ASSERT_EQ(cw, g.cw() * 2);
    ASSERT_EQ(ch, g.ch() * 2);
    const int W = 1040 + 2 * half, H = 780 + 2 * half;
    std::vector<double> sum(size_t(W) * H, 0);
    std::vector<Sides> cells;
    for (int i = 0; i < g.rows; ++i)
      for (int j = 0; j < g.columns; ++j) {
        Sides s{int(random() % 2) * 2 - 1, int(random() % 2) * 2 - 1, int(random() % 2) * 2 - 1, int(random() % 2) * 2 - 1};
        if (j > 0) s[3] = -cells.back()[1];
        if (i > 0) s[0] = -cells[size_t((i - 1) * g.columns + j)][2];
        if (i == 0) s[0] = 0;
        if (j == g.columns - 1) s[1] = 0;
        if (i == g.rows - 1) s[2] = 0;
        if (j == 0) s[3] = 0;
        cells.push_back(s);
        Pixels p = loadPixels(resourceRoot() / "Assets/jigsaw/pieces" / g.label / variant(fileName(s), "-hd"));
        ASSERT_GT(p.w, 0) << fileName(s);
        for (int y = 0; y < p.h; ++y)
          for (int x = 0; x < p.w; ++x) sum[size_t(i * ch + y) * W + size_t(j * cw + x)] += alphaAt(p, x, y);
      }
    int off = 0, spill = 0;
    double error = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const double a = sum[size_t(y) * W + x];
        const bool interior = x >= half && x < W - half && y >= half && y < H - half;
        if (!interior) {
          spill += a > 0;
          continue;
        }
        error += std::abs(a - 1);
        off += std::abs(a - 1) > 0.25;  // a seam's two antialiased halves add up to about one
      }
    EXPECT_EQ(spill, 0);
    EXPECT_EQ(off, 0);
    EXPECT_LT(error / (1040.0 * 780.0), 0.002);
  }
}

}  // namespace
