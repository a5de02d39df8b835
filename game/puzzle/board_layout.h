#pragma once
// The letter board's geometry and drop rules, in letter units (descriptor units with the
// outline's top-left corner as origin; the letter group is drawn at 0.85).
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "game/puzzle/descriptor.h"

namespace game {

inline constexpr double kLetterScale = 0.85;
inline constexpr double kFaceScale = 0.5 * kLetterScale;  // the face's body is drawn at twice the letter
inline constexpr double kSnapDistance = 40;
// The outline's blurred copy sits 2 units right and down, a piece's drop shadow 5 and 6.
inline constexpr engine::Point kOutlineGrowth{2, 2};
inline constexpr engine::Point kPieceShadowOffset{5, 6};

struct Size {
  double w = 0, h = 0;
};

// The outline group: the silhouette plus its offset layer.
Size outlineSize(const PuzzleDescriptor& d);
// Where a piece snaps in: its descriptor place less the outline's.
engine::Point slotOf(const PuzzleDescriptor& d, const PuzzleEntry& piece);
// A piece group's size: its image plus the drop shadow's offset.
Size pieceGroupSize(const PuzzleEntry& piece);

// Column places of the pieces in dealing order: the first ⌊n/2⌋ to the right column,
// the rest to the left; each column stacks 85 units down, 35 apart, capped by the
// content height (a content-unit value used as is among letter units).
std::vector<engine::Point> columnPlaces(const PuzzleDescriptor& d, double contentHeight);

// The letter group's place in content units (centred, 20 above the middle) and the
// face's centre, the letter's centre on screen.
engine::Point letterGroupPlace(const PuzzleDescriptor& d, Size content);
engine::Point faceCentre(const PuzzleDescriptor& d, Size content);

// Strictly nearer than the snap distance to the slot on both axes.
bool snapsIn(engine::Point place, engine::Point slot);

// What a released piece does: stay (exactly at its start), go back silently (within
// the tolerance, 15 or 5 when "hard"), or play "wrong" and spring back.
enum class Release { Stay, SilentReturn, WrongReturn };
double returnTolerance(std::string_view dificulty);
Release releaseOf(engine::Point place, engine::Point start, std::string_view dificulty);

}  // namespace game
