#pragma once
// The jigsaw board's numbers for one grid, and the sides of its pieces. The framed board
// is 535 x 405: an interior of 520 x 390 inside a margin of 7.5. A piece's image is its cell
// plus n/2 on every side (n the grid's tab allowance), room for its tabs.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/services/settings.h"

namespace game {

inline constexpr double kBoardWidth = 535, kBoardHeight = 405, kBoardMargin = 7.5;
inline constexpr double kInteriorWidth = 520, kInteriorHeight = 390;
inline constexpr double kTrayZone = 168;  // right of the board: the tray and its gap

struct GridGeometry {
  std::string label;
  int columns = 3, rows = 3;
  double n = 39;                // tab allowance
  double cw = 0, ch = 0;        // cell
  double pw = 0, ph = 0;        // piece image
  double lscalex = 0.35;        // a waiting piece's scale
};
GridGeometry gridGeometry(const GridSize& size);

// One cell's sides: 0 flat (the board's border), 1 a tab, -1 the blank that takes it.
struct PieceEdges {
  int top = 0, right = 0, bottom = 0, left = 0;
  bool operator==(const PieceEdges&) const = default;
};

// Every cell's sides, row by row from the top, left to right: each side drawn at random,
// a side shared with an earlier neighbour its opposite, the border flat.
std::vector<PieceEdges> drawEdges(int columns, int rows, engine::Random& random);

// "puzzle_<top>_<right>_<bottom>_<left>.png", the name of both the shape and its shading.
std::string pieceFileName(const PieceEdges& edges);
// "Assets/jigsaw/pieces/<grid>/<file>" and "Assets/jigsaw/effect/<grid>/<file>".
std::string pieceShapePath(const std::string& gridLabel, const std::string& file);
std::string pieceShadingPath(const std::string& gridLabel, const std::string& file);

// Where the board stands in a visible content area of w x h (its left and top edges,
// taken from the area's own left and top): the globals `loffsetx` and `yoffset`.
struct BoardPlace {
  double loffsetx = 0, yoffset = 0;
};
BoardPlace boardPlace(double w, double h);

}  // namespace game
