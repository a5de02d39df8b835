/*
 * Keeps texts under ids in a SQLite table, mostly with one short-lived connection per operation.
 * Writers open, work and close, and after opening they route failures through one helper that
 * logs, closes and answers false. A private read serves the lookups and also tells insert whether
 * to update or add.
 */
#include "game/services/puzzle_store.h"

#include "engine/core/log.h"
#include "engine/store/folders.h"

namespace game {
namespace {

using Step = engine::SqliteStatement::Step;

// The reply of a read on a store whose table was never made: nothing stored yet.
bool noTableYet(const engine::SqliteDb& db) { return db.errorMessage().rfind("no such table", 0) == 0; }

}  // namespace

PuzzleStore::PuzzleStore(engine::App&) : PuzzleStore(engine::dataDir() / "data.db") {}

PuzzleStore::PuzzleStore(std::filesystem::path file) : file_(std::move(file)) {}

bool PuzzleStore::open() {
  if (db_.isOpen()) return true;
  if (!db_.open(file_)) return false;  // the connection said why, in one line
  db_.setQuiet(true);                  // every failure below is reported once, by the store
  return true;
}

void PuzzleStore::close() { db_.close(); }

bool PuzzleStore::fail(const std::string& what) {
  // The message is built before close(), while the connection still holds the error of the failed
  // call.
  engine::logLine("puzzle store: could not " + what + " in " + file_.string() + ": " + db_.errorMessage());
  close();
  return false;
}

bool PuzzleStore::create() {
  if (!open()) return false;
  if (!db_.exec("CREATE TABLE IF NOT EXISTS puzzles (id, value);")) return fail("make the table");
  close();
  return true;
}

bool PuzzleStore::insert(std::string_view id, std::string_view value) {
  if (!open()) return false;
  const std::string what = "store \"" + std::string(id) + "\"";
  bool failed = false;
  // The table has no unique key on id, so this lookup decides between UPDATE and INSERT; without
  // it, storing an id twice would add a second row. A missing table reads as an unknown id, and
  // preparing the INSERT then fails.
  const bool known = read(id, failed).has_value();
  if (failed) return fail(what);
  auto write = db_.prepare(known ? "UPDATE puzzles SET value = ?1 WHERE id = ?2;"
                                 : "INSERT INTO puzzles (value, id) VALUES (?1, ?2);");
  if (!write.valid()) return fail(what);
  write.bind(1, value).bind(2, id);
  if (write.step() != Step::Done) return fail(what);
  close();
  return true;
}

std::optional<std::string> PuzzleStore::read(std::string_view id, bool& failed) {
  failed = false;
  auto statement = db_.prepare("SELECT value FROM puzzles WHERE id = ?1 LIMIT 1;");
  if (!statement.valid()) {
    // Preparing already fails when the table is missing, so only the message tells that case from
    // a real error.
    failed = !noTableYet(db_);
    return std::nullopt;
  }
  statement.bind(1, id);
  const Step step = statement.step();
  // A NULL value becomes an empty text, so the id still counts as present.
  if (step == Step::Row) return statement.columnIsNull(0) ? std::string() : statement.columnText(0);
  failed = step == Step::Error;
  return std::nullopt;
}

std::optional<std::string> PuzzleStore::get(std::string_view id) {
  if (!db_.isOpen()) return std::nullopt;
  bool failed = false;
  auto value = read(id, failed);
  if (failed)
    engine::logLine("puzzle store: could not read \"" + std::string(id) + "\" in " + file_.string() + ": " +
                    db_.errorMessage());
  return value;
}

std::optional<std::string> PuzzleStore::get_value(std::string_view id) {
  if (!open()) return std::nullopt;
  auto value = get(id);
  // Also closes a connection that the caller had opened before this call.
  close();
  return value;
}

}  // namespace game
