/*
 * Deals a letter's pieces into a right and a left column and searches for the order that leaves
 * them best visible. placeInColumns turns one order and one board size into places and on-screen
 * shares, worstVisibleShare reduces those over the board sizes, and chooseDealingOrder scores
 * every permutation with both. Nothing is kept between calls.
 */
#include "tools/letters/board_columns.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace letters {

namespace {
constexpr double kScale = 0.85;   // the letter group's scale on the board
constexpr int kShadowX = 5, kShadowY = 6;  // a piece group includes its drop shadow
}  // namespace

std::vector<Placed> placeInColumns(int w, int h, const std::vector<Box>& dealt, ContentSize screen) {
  const double lgx = (screen.w - kScale * w) / 2, lgy = (screen.h - kScale * h) / 2 - 20;
  // The first half goes right, and an odd piece goes left: five pieces split two and three.
  const size_t right = dealt.size() / 2;
  double stack[2] = {0, 0};
  std::vector<Placed> out;
  for (size_t i = 0; i < dealt.size(); ++i) {
    const Box& b = dealt[i];
    double gw = b.w + kShadowX, gh = b.h + kShadowY;
    int col = i < right ? 0 : 1;
    double x = col == 0 ? w + 32 : -(gw + 40);
    // The cap pulls a low piece up, but the stack advances by the full height anyway. On a 486.4
    // high board, a second piece with both gh at 200 gets min(316.4, 320) = 316.4.
    double y = std::min(screen.h - gh + 30, 85 + stack[col]);
    stack[col] += gh + 35;
    double sx0 = lgx + kScale * x, sx1 = lgx + kScale * (x + b.w);
    double sy0 = lgy + kScale * y, sy1 = lgy + kScale * (y + b.h);
    double vw = std::max(0.0, std::min(sx1, screen.w) - std::max(sx0, 0.0));
    double vh = std::max(0.0, std::min(sy1, screen.h) - std::max(sy0, 0.0));
    // vw and vh are screen units, after the 0.85 scale; the box must have a non-zero size for the
    // share.
    out.push_back({x, y, vw * vh / ((sx1 - sx0) * (sy1 - sy0)), vw, vh});
  }
  return out;
}

double worstVisibleShare(int w, int h, const std::vector<Box>& dealt) {
  double worst = 1.0;
  for (ContentSize s : kBoardSizes)
    for (const Placed& p : placeInColumns(w, h, dealt, s))
      worst = std::min(worst, p.visibleW < 40 || p.visibleH < 40 ? 0.0 : p.visibleShare);
  return worst;
}

std::vector<int> chooseDealingOrder(int w, int h, const std::vector<Box>& pieces) {
  std::vector<int> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> best = order;
  double bestScore = -1e18;
  // Tries all n! orders, 120 for five pieces, so the count must stay small; the sorted start lets
  // next_permutation reach every one.
  do {
    std::vector<Box> dealt;
    for (int i : order) dealt.push_back(pieces[size_t(i)]);
    double worst = worstVisibleShare(w, h, dealt), overlap = 0;
    for (ContentSize s : kBoardSizes) {
      auto placed = placeInColumns(w, h, dealt, s);
      for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
          bool sameColumn = (i < dealt.size() / 2) == (j < dealt.size() / 2);
          if (sameColumn) overlap += std::max(0.0, placed[i].y + dealt[i].h + kShadowY - placed[j].y);
        }
      }
    }
    double heights[2] = {0, 0};
    for (size_t i = 0; i < dealt.size(); ++i) heights[i < dealt.size() / 2 ? 0 : 1] += dealt[i].h;
    // Reading order breaks ties, so names run top to bottom where nothing else matters.
    double reading = 0;
    for (size_t i = 0; i < order.size(); ++i) reading += std::abs(double(order[i]) - double(i));
    // A hundredth of visible share weighs 10000, as much as 100 units of overlap. Equal scores
    // keep the earlier order.
    double score = worst * 1e6 - overlap * 100 - std::abs(heights[0] - heights[1]) - reading;
    if (score > bestScore) bestScore = score, best = order;
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

}  // namespace letters
