/*
 * Turns a JSON list into a checked puzzle descriptor, or into nothing: the first bad entry rejects
 * the whole list. loadDescriptor fetches the data, readEntries checks the entries one by one, and
 * readDescriptor sorts them into outline, original and pieces. The inner readers only return a
 * reason; fail adds the origin and logs it, so one rejected list gives one line.
 */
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
  // Either entry is set or why tells the reason; callers test entry first.
  std::optional<PuzzleEntry> entry;
  std::string why;
};

// A number of the entry within its range: a size above 0 and at most 4096, a place
// within ±4096.
struct Number {
  std::optional<engine::NumberText> read;
  std::string why;
};

Number readNumber(const engine::JsonValue& item, const char* key, bool size) {
  auto number = item.contains(key) ? engine::numberText(item[key]) : std::nullopt;
  if (!number) return {{}, std::string("lacks a number for ") + key};
  const double v = number->value;
  // Written as a negated range so that a NaN, which fails every comparison, is refused too. A size
  // of 0 is refused while a place of 0 passes, and both limits of 4096 are included.
  if (size ? !(v > 0 && v <= kMaxDesign) : !(std::abs(v) <= kMaxDesign))
    return {{}, std::string(size ? "has a size " : "has a place ") + key + " = " + engine::clipped(number->raw) +
                    " out of range"};
  return {number, {}};
}

Read readEntry(const engine::JsonValue& item) {
  if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) return {{}, "lacks a name"};
  PuzzleEntry entry{item["name"].get<std::string>()};
  // A piece's name is the stem of its image file: a plain name, never a path.
  if (!engine::isPlainFileName(entry.name)) return {{}, "is named " + engine::quoted(entry.name) + ", not a plain name"};
  // Ties each key to its value and its raw text, so the two are filled from the same read. The
  // fields are checked in this order, and the first failure is the one reported.
  struct Field {
    const char* key;
    double* value;
    std::string* text;
    bool size;
  } fields[] = {{"x", &entry.x, &entry.text.x, false},
                {"y", &entry.y, &entry.text.y, false},
                {"w", &entry.w, &entry.text.w, true},
                {"h", &entry.h, &entry.text.h, true}};
  for (const Field& f : fields) {
    Number n = readNumber(item, f.key, f.size);
    if (!n.read) return {{}, n.why};
    *f.value = n.read->value;
    *f.text = n.read->raw;
  }
  // A start place comes whole: both numbers or neither.
  const bool sx = item.contains("sx"), sy = item.contains("sy");
  if (sx != sy) return {{}, sx ? "has sx without sy" : "has sy without sx"};
  // Without the pair, entry.start is left as it was made.
  if (sx) {
    Number x = readNumber(item, "sx", false), y = readNumber(item, "sy", false);
    if (!x.read) return {{}, x.why};
    if (!y.read) return {{}, y.why};
    entry.start = engine::Point{x.read->value, y.read->value};
    entry.text.sx = x.read->raw;
    entry.text.sy = y.read->raw;
  }
  return {entry, {}};
}

// Returns the empty result so that readDescriptor can log and leave in one statement; readEntries,
// with another result type, uses it for the log alone.
std::optional<PuzzleDescriptor> fail(std::string_view origin, std::string_view why) {
  engine::logLine("puzzle descriptor " + std::string(origin) + ": " + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<PuzzleEntry>> readEntries(const engine::JsonValue& list, std::string_view origin) {
  if (!list.is_array() || list.empty()) {
    fail(origin, "is not a list of entries");
    return std::nullopt;
  }
  std::vector<PuzzleEntry> entries;
  for (size_t i = 0; i < list.size(); ++i) {
    auto read = readEntry(list[i]);
    if (!read.entry) {
      // Entries are counted from 1 in the log, so index 0 is reported as entry 1.
      fail(origin, "entry " + std::to_string(i + 1) + " " + read.why);
      return std::nullopt;
    }
    entries.push_back(std::move(*read.entry));
  }
  return entries;
}

// The first entry must be the outline, while the original may stand anywhere after it. The rest
// become pieces in list order, which is the order columnPlaces deals them in.
std::optional<PuzzleDescriptor> readDescriptor(const engine::JsonValue& list, std::string_view origin) {
  auto entries = readEntries(list, origin);
  if (!entries) return std::nullopt;
  PuzzleDescriptor descriptor;
  int originals = 0;
  for (size_t i = 0; i < entries->size(); ++i) {
    const PuzzleEntry& entry = (*entries)[i];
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
  // With the outline and the original, the shortest list that passes has five entries.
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
