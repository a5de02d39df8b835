/*
 * Works out cell and image sizes for a grid, deals matching sides to its pieces, and names the
 * image files those sides call for. The functions keep no state; the only outside influence is the
 * random source handed to the edge drawing.
 */
#include "game/jigsaw/board_geometry.h"

#include <algorithm>

namespace game {

// Counts below 1 are raised to 1, which keeps the divisions sound. For 3 columns and node 30: n =
// 39, cw = 173.33, pw = 212.33.
GridGeometry gridGeometry(const GridSize& size) {
  GridGeometry g;
  g.label = size.label;
  g.columns = std::max(1, size.x);
  g.rows = std::max(1, size.y);
  g.n = size.node * 1.3;
  g.cw = kInteriorWidth / g.columns;
  g.ch = kInteriorHeight / g.rows;
  g.pw = g.cw + g.n;
  g.ph = g.ch + g.n;
  g.lscalex = size.lscalex;
  return g;
}

std::vector<PieceEdges> drawEdges(int columns, int rows, engine::Random& random) {
  std::vector<PieceEdges> cells;
  cells.reserve(size_t(columns * rows));
  auto coin = [&random] { return random.randint(0, 1) == 1 ? 1 : -1; };
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) {
      PieceEdges e{coin(), coin(), coin(), coin()};
      if (j > 1) e.left = -cells.back().right;
      // The cell directly above in the row-by-row list: with 3 columns, row 2, column 1 reads
      // index 0.
      if (i > 1) e.top = -cells[size_t((i - 2) * columns + (j - 1))].bottom;
      // The border comes after the matching of neighbours, and overrides the coins drawn for the
      // outer sides.
      if (j == 1) e.left = 0;
      if (i == 1) e.top = 0;
      if (j == columns) e.right = 0;
      if (i == rows) e.bottom = 0;
      cells.push_back(e);
    }
  return cells;
}

std::string pieceFileName(const PieceEdges& e) {
  return "puzzle_" + std::to_string(e.top) + "_" + std::to_string(e.right) + "_" + std::to_string(e.bottom) + "_" +
         std::to_string(e.left) + ".png";
}

std::string pieceShapePath(const std::string& gridLabel, const std::string& file) {
  return "Assets/jigsaw/pieces/" + gridLabel + "/" + file;
}

std::string pieceShadingPath(const std::string& gridLabel, const std::string& file) {
  return "Assets/jigsaw/effect/" + gridLabel + "/" + file;
}

// Centres board and tray zone together, with 40 kept out of the height. An area of 1024 x 768
// gives 160.5 and 161.5; one narrower than 703 gives a negative left offset.
BoardPlace boardPlace(double w, double h) {
  return {(w - kBoardWidth - kTrayZone) / 2, (h - kBoardHeight - 40) / 2};
}

}  // namespace game
