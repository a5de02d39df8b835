#include "game/puzzle/descriptor.h"

#include "engine/core/log.h"
#include "engine/store/data_units.h"
#include "engine/store/number_text.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

std::optional<PuzzleEntry> readEntry(const engine::JsonValue& item) {
  if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) return std::nullopt;
  PuzzleEntry entry{item["name"].get<std::string>()};
  double* fields[] = {&entry.x, &entry.y, &entry.w, &entry.h};
  const char* keys[] = {"x", "y", "w", "h"};
  for (int i = 0; i < 4; ++i) {
    if (!item.contains(keys[i])) return std::nullopt;
    auto number = engine::numberText(item[keys[i]]);
    if (!number) return std::nullopt;
    *fields[i] = number->value;
  }
  return entry;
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
    auto entry = readEntry(list[i]);
    if (!entry) return fail(origin, "entry " + std::to_string(i + 1) + " lacks a name or a number");
    if (i == 0) {
      if (entry->name != "shadow") return fail(origin, "first entry is not \"shadow\"");
      descriptor.shadow = *entry;
    } else if (entry->name == "original") {
      ++originals;
      descriptor.original = *entry;
    } else {
      descriptor.pieces.push_back(*entry);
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
