#include "game/puzzle/descriptor.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/store/data_units.h"
#include "engine/store/files.h"
#include "engine/store/number_text.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

// The design space is 1024 by 768: a place or a size beyond four times it is no letter's.
constexpr double kMaxDesign = 4096;

// An entry, or why it cannot be one.
struct Read {
  std::optional<PuzzleEntry> entry;
  std::string why;
};

Read readEntry(const engine::JsonValue& item) {
  if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) return {{}, "lacks a name"};
  PuzzleEntry entry{item["name"].get<std::string>()};
  // A piece's name is the stem of its image file: a plain name, never a path.
  if (!engine::isPlainFileName(entry.name)) return {{}, "is named " + engine::quoted(entry.name) + ", not a plain name"};
  double* fields[] = {&entry.x, &entry.y, &entry.w, &entry.h};
  const char* keys[] = {"x", "y", "w", "h"};
  for (int i = 0; i < 4; ++i) {
    auto number = item.contains(keys[i]) ? engine::numberText(item[keys[i]]) : std::nullopt;
    if (!number) return {{}, "lacks a number for " + std::string(keys[i])};
    bool size = i >= 2;
    double v = number->value;
    if (size ? !(v > 0 && v <= kMaxDesign) : !(std::abs(v) <= kMaxDesign))
      return {{}, std::string(size ? "has a size " : "has a place ") + keys[i] + " = " + engine::clipped(number->raw) +
                      " out of range"};
    *fields[i] = v;
  }
  return {entry, {}};
}

std::optional<PuzzleDescriptor> fail(std::string_view origin, std::string_view why) {
  engine::logLine("puzzle descriptor " + std::string(origin) + ": " + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<PuzzleDescriptor> readDescriptor(const engine::JsonValue& list, std::string_view origin) {
  if (!list.is_array() || list.empty()) return fail(origin, "is not a list of entries");
  PuzzleDescriptor descriptor;
  int originals = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    auto read = readEntry(list[i]);
    if (!read.entry) return fail(origin, "entry " + std::to_string(i + 1) + " " + read.why);
    const PuzzleEntry& entry = *read.entry;
    if (i == 0) {
      if (entry.name != "shadow") return fail(origin, "first entry is not \"shadow\"");
      descriptor.shadow = entry;
    } else if (entry.name == "original") {
      ++originals;
      descriptor.original = entry;
    } else {
      descriptor.pieces.push_back(entry);
    }
  }
  if (originals != 1) return fail(origin, "needs exactly one \"original\" entry");
  if (descriptor.pieces.size() < 3) return fail(origin, "has fewer than three pieces");
  return descriptor;
}

std::optional<PuzzleDescriptor> loadDescriptor(engine::DataUnits& units,
                                               std::string_view letterId) {
  const std::string name = descriptorUnitName(letterId);
  auto unit = units.load(name);  // a missing or malformed file logs its own line
  if (!unit) return std::nullopt;
  return readDescriptor(*unit, name);
}

}  // namespace game
