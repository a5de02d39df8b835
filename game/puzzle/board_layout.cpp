/*
 * Pure arithmetic for the letter board: where the outline, pieces, letter and face go, and what a
 * dropped piece does. Nothing is stored between calls, and slotOf, snapsIn and releaseOf must be
 * given places in the same units.
 */
#include "game/puzzle/board_layout.h"

#include <cmath>

namespace game {

Size outlineSize(const PuzzleDescriptor& d) { return {d.shadow.w + kOutlineGrowth.x, d.shadow.h + kOutlineGrowth.y}; }

engine::Point slotOf(const PuzzleDescriptor& d, const PuzzleEntry& piece) {
  return {piece.x - d.shadow.x, piece.y - d.shadow.y};
}

Size pieceGroupSize(const PuzzleEntry& piece) {
  return {piece.w + kPieceShadowOffset.x, piece.h + kPieceShadowOffset.y};
}

std::vector<engine::Point> columnPlaces(const PuzzleDescriptor& d, double contentHeight) {
  const size_t n = d.pieces.size();
  const size_t rightCount = n / 2;
  const Size outline = outlineSize(d);
  double stack[2] = {0, 0};  // right, left
  std::vector<engine::Point> places;
  places.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const Size group = pieceGroupSize(d.pieces[i]);
    const bool right = i < rightCount;
    double& height = stack[right ? 0 : 1];
    const double x = right ? outline.w + 30 : -(group.w + 40);
    // With groups 100 high, a column's places start at y 85, 220 and 355. The cap stops a tall
    // column: at content height 768 no such group starts below 698, so the last ones may overlap.
    const double y = std::min(contentHeight - group.h + 30, 85 + height);
    height += group.h + 35;
    places.push_back({x, y});
  }
  return places;
}

engine::Point letterGroupPlace(const PuzzleDescriptor& d, Size content) {
  return {(content.w - kLetterScale * d.shadow.w) / 2, (content.h - kLetterScale * d.shadow.h) / 2 - 20};
}

engine::Point faceCentre(const PuzzleDescriptor& d, Size content) {
  const engine::Point at = letterGroupPlace(d, content);
  return {at.x + kFaceScale * d.shadow.w, at.y + kFaceScale * d.shadow.h};
}

bool snapsIn(engine::Point place, engine::Point slot) {
  return std::abs(place.x - slot.x) < kSnapDistance && std::abs(place.y - slot.y) < kSnapDistance;
}

double returnTolerance(std::string_view dificulty) { return dificulty == "hard" ? 5 : 15; }

Release releaseOf(engine::Point place, engine::Point start, std::string_view dificulty) {
  // Tested first, since a piece that has not moved would also pass the tolerance test. A move of
  // 10 on one axis returns silently, but counts as wrong when "hard".
  if (place.x == start.x && place.y == start.y) return Release::Stay;
  const double tolerance = returnTolerance(dificulty);
  if (std::abs(place.x - start.x) < tolerance && std::abs(place.y - start.y) < tolerance) return Release::SilentReturn;
  return Release::WrongReturn;
}

}  // namespace game
