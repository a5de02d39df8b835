#pragma once
// The descriptor of a picture puzzle, as the picture board and the layout editor read it.
// Two forms: a picture's own ("Shadow", "Solution" and pieces, each drawn from its name
// with ".png") and a letter's ("shadow" is both the outline and the whole picture, drawn
// from "shadow.png"; "original" is no piece). Places are absolute, in picture units.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/descriptor.h"

namespace engine {
class DataUnits;
}

namespace game {

enum class PictureRole { Outline, Solution, Piece };

struct PictureEntry {
  PictureRole role = PictureRole::Piece;
  PuzzleEntry entry;
  std::string image;  // resource path
};

struct PictureDescriptor {
  std::string id;
  bool letterForm = false;
  std::vector<PictureEntry> entries;  // file order; the letter form's solution follows its outline

  const PictureEntry& outline() const;
  const PictureEntry& solution() const;
  std::vector<const PictureEntry*> pieces() const;
};

// The picture form needs exactly one "Shadow", one "Solution" and a piece; the letter
// form is checked as a letter's descriptor. Nothing, with one console line, otherwise.
std::optional<PictureDescriptor> readPictureDescriptor(const engine::JsonValue& list, std::string_view id,
                                                       std::string_view origin);
// By the letters' naming scheme ("Assets.Quorvel.Puzzles.<id>.<id>").
std::optional<PictureDescriptor> loadPictureDescriptor(engine::DataUnits& units, std::string_view id);

}  // namespace game
