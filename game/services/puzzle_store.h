#pragma once
// The puzzle store: text values under text ids in the table
// `puzzles (id, value)` of a SQLite file. The file lies in the writable data folder
// (dataDir()/data.db), never in the resource tree, which may be read only. Every
// operation but get opens the file, does its work and closes it again; ids and values go
// in as bound parameters. create and insert answer whether they worked: a failure (an
// unwritable folder, a locked or corrupt file) prints one console line and leaves the
// table as it was. Nothing creates the table but create.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/sqlite_db.h"

namespace engine {
class App;
}

namespace game {

class PuzzleStore {
 public:
  // The app's store, dataDir()/data.db (an app service: app.service<PuzzleStore>()).
  explicit PuzzleStore(engine::App& app);
  explicit PuzzleStore(std::filesystem::path file);

  // Opens the connection unless it is open; false (with one line) when the file cannot be opened.
  bool open();
  void close();
  bool isOpen() const { return db_.isOpen(); }

  // Makes the table when it is missing.
  bool create();
  // Sets the value of the id's rows when it has one, else adds a row.
  bool insert(std::string_view id, std::string_view value);
  // The value of the first row of the id, on the connection already open; nothing when
  // the store is closed, has no such id, or has no table yet.
  std::optional<std::string> get(std::string_view id);
  // Opens, reads as get, closes.
  std::optional<std::string> get_value(std::string_view id);
  bool has_key(std::string_view id) { return get_value(id).has_value(); }

  const std::filesystem::path& file() const { return file_; }

 private:
  bool fail(const std::string& what);
  // The first row's value; `failed` when the read itself went wrong (no table is no failure).
  std::optional<std::string> read(std::string_view id, bool& failed);

  std::filesystem::path file_;
  engine::SqliteDb db_;
};

}  // namespace game
