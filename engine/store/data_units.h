#pragma once
// Data units: JSON files of the resource tree named like modules. "Assets.Game.config"
// is Assets/Game/config.json; a slash path ("Assets/Interface/ui") names the same form.
// They are parsed, never executed, cached by name, and can be dropped from the cache so
// the next load reads the file afresh.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/json_value.h"

namespace engine {

class App;

using DataUnit = std::shared_ptr<const JsonValue>;

class DataUnits {
 public:
  explicit DataUnits(App& app);  // under the app's resource folder
  explicit DataUnits(std::filesystem::path root);

  // The file a unit name stands for; nothing (with a console line) for a name whose parts
  // are empty or would leave the resource tree.
  std::optional<std::filesystem::path> fileFor(std::string_view unitName) const;
  // Whether the unit's file is there (asks quietly: callers test optional units with it).
  bool exists(std::string_view unitName) const;
  // The cached unit, else the parsed file; nothing with one console line when the file is
  // missing or malformed (failures are not cached).
  DataUnit load(std::string_view unitName);
  bool isCached(std::string_view unitName) const { return cache_.count(std::string(unitName)) != 0; }
  void drop(std::string_view unitName) { cache_.erase(std::string(unitName)); }
  void dropAll() { cache_.clear(); }

  const std::filesystem::path& root() const { return root_; }

 private:
  std::optional<std::filesystem::path> fileFor(std::string_view unitName, bool quiet) const;

  std::filesystem::path root_;
  std::map<std::string, DataUnit, std::less<>> cache_;
};

// Parses a unit's text; `origin` names it in the console line. Nothing for malformed JSON.
std::optional<JsonValue> parseDataUnit(std::string_view text, std::string_view origin);

}  // namespace engine
