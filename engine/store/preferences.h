#pragma once
// The key-value preferences store: one SQLite table in the user's data folder. Every
// save is one transaction in a write-ahead log, so a process killed mid-save loses
// nothing saved before; a database file that cannot be read is moved aside and the game
// goes on with defaults.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/store/json_value.h"
#include "engine/store/sqlite_db.h"

namespace engine {

class App;

class Preferences {
 public:
  // The store of the running game: "preferences.db" in the data folder.
  explicit Preferences(App& app);
  explicit Preferences(const std::filesystem::path& file);

  // The saved value (text, true/false, number or table), or nothing when unset.
  std::optional<JsonValue> getValue(std::string_view key) const;
  // Saves every key of the table at once, or none of them; a null value unsets its key.
  bool save(const JsonValue& table);
  // The table saved under a path-like key ("Assets/Game/Data/A1"): the table
  // stored under the whole key, else the one reached by walking the rest of the path
  // into a table stored under a leading part of it; nothing when neither is a table.
  std::optional<JsonValue> getSavedValue(std::string_view pathKey) const;

  const std::filesystem::path& file() const { return file_; }
  // False when even a fresh file could not be made and values live in memory only.
  bool persistent() const { return persistent_; }

 private:
  void open();
  bool ready();
  void moveAside(std::string_view why);

  std::filesystem::path file_;
  mutable SqliteDb db_;
  bool persistent_ = true;
};

}  // namespace engine
