/*
 * Turns a puzzle's JSON list into a PictureDescriptor whose entries each carry a role and an image
 * path. loadPictureDescriptor() checks the id and loads the unit, and readPictureDescriptor()
 * chooses between two layouts by the first entry's name. Both layouts yield an outline, a solution
 * and pieces, so the board needs no separate path to read them. Failure is an empty optional.
 */
#include "game/puzzle/picture_descriptor.h"

#include "engine/core/log.h"
#include "engine/store/data_units.h"
#include "engine/store/files.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

const PictureEntry& firstOf(const std::vector<PictureEntry>& entries, PictureRole role) {
  for (const auto& e : entries)
    if (e.role == role) return e;
  return entries.front();  // the reader made sure there is one
}

// Reads the list again as a letter's descriptor. The one shadow entry serves as both outline and
// solution, with the same box and image, and comes before the pieces, so a board building in order
// draws the pieces over the outline.
std::optional<PictureDescriptor> letterForm(const engine::JsonValue& list, std::string_view id,
                                            std::string_view origin) {
  auto letter = readDescriptor(list, origin);
  if (!letter) return std::nullopt;
  const std::string folder = puzzleFolder(id);
  PictureDescriptor d{std::string(id), true, {}};
  d.entries.push_back({PictureRole::Outline, letter->shadow, folder + "shadow.png"});
  d.entries.push_back({PictureRole::Solution, letter->shadow, folder + "shadow.png"});
  for (const auto& piece : letter->pieces) d.entries.push_back({PictureRole::Piece, piece, folder + piece.name + ".png"});
  return d;
}

}  // namespace

const PictureEntry& PictureDescriptor::outline() const { return firstOf(entries, PictureRole::Outline); }
const PictureEntry& PictureDescriptor::solution() const { return firstOf(entries, PictureRole::Solution); }

std::vector<const PictureEntry*> PictureDescriptor::pieces() const {
  std::vector<const PictureEntry*> out;
  for (const auto& e : entries)
    if (e.role == PictureRole::Piece) out.push_back(&e);
  return out;
}

std::optional<PictureDescriptor> readPictureDescriptor(const engine::JsonValue& list, std::string_view id,
                                                       std::string_view origin) {
  auto entries = readEntries(list, origin);
  if (!entries) return std::nullopt;
  // Case matters: a leading lowercase "shadow" marks the letter layout, while the picture layout
  // below looks for "Shadow".
  if (entries->front().name == "shadow") return letterForm(list, id, origin);
  const std::string folder = puzzleFolder(id);
  PictureDescriptor d{std::string(id), false, {}};
  int outlines = 0, solutions = 0;
  for (auto& entry : *entries) {
    PictureRole role = PictureRole::Piece;
    if (entry.name == "Shadow") role = PictureRole::Outline, ++outlines;
    if (entry.name == "Solution") role = PictureRole::Solution, ++solutions;
    d.entries.push_back({role, entry, folder + entry.name + ".png"});
  }
  std::string why;
  // The size test comes last because it depends on the others: with one outline and one solution,
  // fewer than three entries means no piece.
  if (outlines != 1) why = "needs exactly one \"Shadow\" entry";
  else if (solutions != 1) why = "needs exactly one \"Solution\" entry";
  else if (d.entries.size() < 3) why = "has no piece";
  if (!why.empty()) {
    engine::logLine("puzzle descriptor " + std::string(origin) + ": " + why);
    return std::nullopt;
  }
  return d;
}

std::optional<PictureDescriptor> loadPictureDescriptor(engine::DataUnits& units, std::string_view id) {
  // The id goes into file and folder names, so it must be a plain name before any path is made
  // from it.
  if (!engine::isPlainFileName(id)) {
    engine::logLine("puzzle descriptor: the id " + engine::quoted(id) + " is not a plain name");
    return std::nullopt;
  }
  const std::string name = descriptorUnitName(id);
  auto unit = units.load(name);  // a missing or malformed file logs its own line
  if (!unit) return std::nullopt;
  return readPictureDescriptor(*unit, id, name);
}

}  // namespace game
