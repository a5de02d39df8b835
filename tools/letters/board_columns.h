#pragma once
// Where the board deals pieces beside the letter, and how much of each stays on screen.
#include <vector>

#include "tools/letters/label_map.h"

namespace letters {

struct ContentSize {
  double w, h;
};

// The content sizes the pieces must stay grabbable at.
inline constexpr ContentSize kBoardSizes[] = {{710.4, 547}, {730, 486.4}, {827, 486.4}};

struct Placed {
  double x, y;           // column place in letter units
  double visibleShare;   // part of the piece image on screen, 0 … 1
  double visibleW, visibleH;
};

// Column places of pieces (sizes in dealing order) for a letter of size w × h.
std::vector<Placed> placeInColumns(int w, int h, const std::vector<Box>& dealt, ContentSize screen);

// The smallest on-screen share of any piece over all board sizes; 0 when a piece shows
// less than 40 × 40 units.
double worstVisibleShare(int w, int h, const std::vector<Box>& dealt);

// The bar a dealt letter must clear.
inline constexpr double kMinVisibleShare = 0.8;

// The dealing order (indices into `pieces`) that keeps every piece most visible,
// then avoids overlaps in a column, then balances the columns' heights.
std::vector<int> chooseDealingOrder(int w, int h, const std::vector<Box>& pieces);

}  // namespace letters
