#pragma once
// The key-value preferences store: one SQLite table in the user's data folder. Every
// save is one transaction in a write-ahead log, so a process killed mid-save loses
// nothing saved before. A spoilt file (corrupt, not a database, failing its integrity
// check, or holding a table of another shape) is moved aside under a name of its own and
// the game goes on with defaults; a file that only cannot be used now (a full disk, a
// lock) is left alone, and the run keeps its settings in memory.
#include <filesystem>
#include <optional>
#include <string>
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
  // False when the file could not be used this run and values live in memory only.
  bool persistent() const { return persistent_; }

 private:
  enum class Verdict { Usable, Spoilt, Unavailable };
  struct Probe {
    Verdict verdict = Verdict::Usable;
    std::string why;
  };
  void open();
  Probe probe();
  Probe probeSchema();
  Probe failure() const;
  std::optional<std::filesystem::path> moveAside();

  std::filesystem::path file_;
  mutable SqliteDb db_;
  bool persistent_ = true;
};

}  // namespace engine
