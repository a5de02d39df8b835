// The board's numbers per grid, where it stands, and the sides of its pieces over many
// seeds: flat exactly on the border, a tab or a blank inside, opposite across every seam.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/jigsaw/board_geometry.h"
#include "game/services/settings.h"

namespace {

// Checks the jigsaw board's arithmetic against fixed numbers and its random piece sides against
// rules that hold for any draw. Sizes and positions are compared with hand-written tables, while
// the sides are drawn for 200 seeds on each grid and each cell is compared with its right and
// lower neighbours. The file names built from a piece's four sides are checked last.
struct GridRow {
  const char* label;
  int columns, rows;
  double n, cw, ch, pw, ph, lscalex;
};

TEST(BoardGeometry, EachGridHasItsCellsPiecesAndTrayScale) {
  // A piece is its cell plus n each way: for 3x3, 173.333 + 39 = 212.333 wide and 130 + 39 = 169
  // high.
  const GridRow rows[] = {
      {"3x3", 3, 3, 39, 173.333, 130, 212.333, 169, 0.35},
      {"4x3", 4, 3, 39, 130, 130, 169, 169, 0.45},
      {"4x4", 4, 4, 32.5, 130, 97.5, 162.5, 130, 0.45},
      {"5x4", 5, 4, 32.5, 104, 97.5, 136.5, 130, 0.5},
  };
  // With equal counts and each label found below, no grid goes untested; the order of the sizes
  // doesn't matter.
  ASSERT_EQ(game::possibleSizes().size(), std::size(rows));
  for (const GridRow& want : rows) {
    SCOPED_TRACE(want.label);
    const game::GridSize* size = nullptr;
    for (const auto& s : game::possibleSizes())
      if (s.label == want.label) size = &s;
    ASSERT_TRUE(size);
    const game::GridGeometry g = game::gridGeometry(*size);
    EXPECT_EQ(g.columns, want.columns);
    EXPECT_EQ(g.rows, want.rows);
    EXPECT_NEAR(g.n, want.n, 1e-9);
    // The looser tolerance is for thirds: 520 / 3 is written as 173.333.
    EXPECT_NEAR(g.cw, want.cw, 1e-3);
    EXPECT_NEAR(g.ch, want.ch, 1e-9);
    EXPECT_NEAR(g.pw, want.pw, 1e-3);
    EXPECT_NEAR(g.ph, want.ph, 1e-9);
    EXPECT_EQ(g.lscalex, want.lscalex);
    EXPECT_NEAR(g.ph * g.lscalex, want.ph * want.lscalex, 1e-9);  // the tray's slot
  }
}

TEST(BoardGeometry, TheBoardStandsLeftOfTheTrayZoneAndCentredInTheRest) {
  // Half of any change in screen size goes to the offset: 768 to 547 high loses 221, so y drops by
  // 110.5, from 161.5 to 51.
  for (auto [w, h, x, y] : {std::tuple{1024.0, 768.0, 160.5, 161.5}, {1280.0 * 768 / 720, 768.0, 331.17, 161.5},
                            {710.4, 547.0, 3.7, 51.0}}) {
    const game::BoardPlace p = game::boardPlace(w, h);
    EXPECT_NEAR(p.loffsetx, x, 0.01) << w;
    EXPECT_NEAR(p.yoffset, y, 1e-9) << h;
  }
}

TEST(BoardGeometry, SidesAreFlatOnTheBorderAndOppositeAcrossEverySeam) {
  engine::Random random;
  for (const auto& size : game::possibleSizes()) {
    const game::GridGeometry g = game::gridGeometry(size);
    int tabs = 0, blanks = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      random.seed(seed);
      const auto cells = game::drawEdges(g.columns, g.rows, random);
      ASSERT_EQ(cells.size(), size_t(g.columns * g.rows));
      // Cells lie row by row and i, j count from 1: with 4 columns, row 2 column 1 is index 4.
      auto at = [&](int i, int j) { return cells[size_t((i - 1) * g.columns + (j - 1))]; };
      for (int i = 1; i <= g.rows; ++i)
        for (int j = 1; j <= g.columns; ++j) {
          const game::PieceEdges e = at(i, j);
          SCOPED_TRACE(size.label + " seed " + std::to_string(seed) + " cell " + std::to_string(i) + "," + std::to_string(j));
          for (auto [side, border] : {std::pair{e.top, i == 1}, {e.left, j == 1}, {e.bottom, i == g.rows}, {e.right, j == g.columns}}) {
            if (border) {
              EXPECT_EQ(side, 0);
            } else {
              EXPECT_TRUE(side == 1 || side == -1) << side;
            }
            tabs += side == 1, blanks += side == -1;
          }
          // Each seam is checked once, from its left or upper cell. The bound matters: in a 3x3
          // grid at(1, 4) would give index 3, the first cell of row 2.
          if (j < g.columns) {
            EXPECT_EQ(e.right, -at(i, j + 1).left);
          }
          if (i < g.rows) {
            EXPECT_EQ(e.bottom, -at(i + 1, j).top);
          }
        }
    }
    EXPECT_GT(tabs, 0);
    // A seam with opposite sides adds one tab and one blank, and flat sides add neither, so the
    // share comes to a half.
    EXPECT_NEAR(double(tabs) / (tabs + blanks), 0.5, 0.05) << size.label;
  }
}

TEST(BoardGeometry, FileNamesGoTopRightBottomLeft) {
  EXPECT_EQ(game::pieceFileName({.top = 0, .right = 1, .bottom = -1, .left = 0}), "puzzle_0_1_-1_0.png");
  EXPECT_EQ(game::pieceFileName({.top = -1, .right = 0, .bottom = 1, .left = -1}), "puzzle_-1_0_1_-1.png");
  EXPECT_EQ(game::pieceShapePath("4x3", "puzzle_0_1_-1_0.png"), "Assets/jigsaw/pieces/4x3/puzzle_0_1_-1_0.png");
  EXPECT_EQ(game::pieceShadingPath("5x4", "puzzle_0_1_-1_0.png"), "Assets/jigsaw/effect/5x4/puzzle_0_1_-1_0.png");
}

}  // namespace
