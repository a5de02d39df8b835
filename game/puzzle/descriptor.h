#pragma once
// A letter's puzzle descriptor: the outline, the whole letter and the pieces, in the
// letter units of the 1024 × 768 design space, in file order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/store/json_value.h"

namespace engine {
class DataUnits;
}

namespace game {

struct PuzzleEntry {
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;
  std::optional<engine::Point> start;  // `sx`, `sy` when the entry has them (both or neither)
  // Every number as the file writes it ("381.5", "-0.5"): the layout editor prints them back.
  struct Texts {
    std::string x, y, w, h;
    std::optional<std::string> sx, sy;
  } text;
};

struct PuzzleDescriptor {
  PuzzleEntry shadow;              // the first entry: the letter's origin and size
  PuzzleEntry original;            // the whole letter; only its size is kept
  std::vector<PuzzleEntry> pieces;  // in file order, which is the dealing order
};

// Reads a descriptor list; `origin` names it in the one console line a malformed list
// gets (not a list, first entry not "shadow", no or two "original", fewer than three
// pieces, a name that is not a plain file name, a number that does not read, a size not
// above 0, a place or size beyond 4096, or only one of `sx` and `sy`). The letter board
// plays no part of the start positions (`sx`, `sy`); the readers keep them for the tools.
std::optional<PuzzleDescriptor> readDescriptor(const engine::JsonValue& list, std::string_view origin);

// The entries of a list in file order, each checked as above; nothing, with the one
// console line, when one of them is bad.
std::optional<std::vector<PuzzleEntry>> readEntries(const engine::JsonValue& list, std::string_view origin);

// Loads a letter's descriptor; nothing, with one console line, when it is missing or bad.
// The unit is named by `descriptorUnitName` (services/theme_paths.h).
std::optional<PuzzleDescriptor> loadDescriptor(engine::DataUnits& units, std::string_view letterId);

}  // namespace game
