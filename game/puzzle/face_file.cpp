/*
 * Turns a face's settings into JSON text and writes it to a file named after the letter.
 * saveFaceFile checks the id first, then builds the path and the rounded JSON and writes both in
 * one atomic step.
 */
#include "game/puzzle/face_file.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"

namespace game {

namespace {

// Halves go away from zero: 12.34 becomes 12.3 and −0.25 becomes −0.3.
double oneDecimal(double v) { return std::round(v * 10) / 10; }

// Only the part places carry fractions worth cutting.
void roundPlaces(engine::JsonValue& places) {
  // Goes two levels down, through each entry to its values, and leaves anything that is not a
  // number as it was.
  for (auto item : places.items())
    for (auto& n : item.value())
      if (n.is_number()) n = oneDecimal(n.get<double>());
}

// The id becomes a file name, so a slash or a dot in it could lead to another folder; an empty id
// is refused too.
bool lettersAndDigits(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

engine::JsonValue faceFileJson(const FaceConfig& config) {
  engine::JsonValue j = toJson(config);
  if (j.contains("positions")) roundPlaces(j["positions"]);
  return j;
}

std::filesystem::path faceFilePath(std::string_view letterId) {
  return engine::temporaryDir() / (std::string(letterId) + ".json");
}

bool saveFaceFile(const FaceConfig& config, std::string_view letterId) {
  if (!lettersAndDigits(letterId)) {
    engine::logLine("File error: the letter id " + engine::quoted(letterId) + " is not letters and digits only");
    return false;
  }
  std::string why;
  if (!engine::writeTextAtomically(faceFilePath(letterId), faceFileJson(config).dump(2) + "\n", &why)) {
    engine::logLine("File error: " + why);
    return false;
  }
  return true;
}

}  // namespace game
