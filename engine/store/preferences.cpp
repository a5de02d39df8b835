#include "engine/store/preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/log.h"
#include "engine/store/folders.h"
#include "engine/store/value_codec.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

std::string stamp() {
  std::time_t now = std::time(nullptr);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::gmtime(&now));
  return text;
}

std::optional<JsonValue> walk(const JsonValue& table, std::string_view rest) {
  const JsonValue* at = &table;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string part(rest.substr(start, end - start));
    if (!part.empty()) {
      if (!at->is_object() || !at->contains(part)) return std::nullopt;
      at = &(*at)[part];
    }
    start = end + 1;
  }
  if (!at->is_structured()) return std::nullopt;
  return *at;
}

bool finiteThroughout(const JsonValue& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  for (const auto& child : value)
    if (value.is_structured() && !finiteThroughout(child)) return false;
  return true;
}

}  // namespace

Preferences::Preferences(App&) : Preferences(dataDir() / "preferences.db") {}

Preferences::Preferences(const fs::path& file) : file_(file) { open(); }

// A usable file answers the integrity check with "ok" and takes the schema.
bool Preferences::ready() {
  db_.setQuiet(true);
  bool ok = false;
  if (auto check = db_.prepare("PRAGMA quick_check"); check.valid() && check.step() == SqliteStatement::Step::Row)
    ok = check.columnText(0) == "ok";
  // With a write-ahead log a commit is whole once written, so a killed process loses
  // nothing committed; NORMAL skips the fsync per commit (only a power cut may lose the
  // last saves), keeping a save well under a frame.
  ok = ok && db_.exec("PRAGMA journal_mode = WAL") && db_.exec("PRAGMA synchronous = NORMAL") && db_.exec(kSchema);
  db_.setQuiet(false);
  return ok;
}

void Preferences::moveAside(std::string_view why) {
  db_.close();
  fs::path aside = file_;
  aside += ".corrupt-" + stamp();
  std::error_code ec;
  fs::rename(file_, aside, ec);
  // The log belongs to the spoilt file; the shared-memory index is rebuilt from nothing.
  for (const char* companion : {"-wal", "-journal"}) {
    fs::path from = file_, to = aside;
    from += companion;
    to += companion;
    fs::rename(from, to, ec);
  }
  fs::path index = file_;
  index += "-shm";
  fs::remove(index, ec);
  logLine("preferences: " + file_.string() + " " + std::string(why) + "; moved aside to " + aside.filename().string() +
          ", going on with defaults");
}

void Preferences::open() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (db_.open(file_) && ready()) return;
  if (db_.isOpen()) {
    moveAside(db_.errorCode() == SQLITE_OK ? "fails its integrity check" : "is unreadable (" + db_.errorMessage() + ")");
    if (db_.open(file_) && ready()) return;
  }
  logLine("preferences: cannot keep settings in " + file_.string() + "; this run keeps them in memory only");
  persistent_ = false;
  db_.open(":memory:");
  ready();
}

std::optional<JsonValue> Preferences::getValue(std::string_view key) const {
  auto query = db_.prepare("SELECT value FROM preferences WHERE key = ?1");
  query.bind(1, key);
  if (query.step() != SqliteStatement::Step::Row) return std::nullopt;
  return decodeValue(query.columnText(0), key);
}

bool Preferences::save(const JsonValue& table) {
  if (!table.is_object()) {
    logLine("preferences: save takes a table of keys and values");
    return false;
  }
  // JSON has no form for them: they would come back unreadable.
  if (!finiteThroughout(table)) {
    logLine("preferences: a save with an infinite or undefined number was refused");
    return false;
  }
  if (!db_.exec("BEGIN IMMEDIATE")) return false;
  auto upsert = db_.prepare(
      "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  auto erase = db_.prepare("DELETE FROM preferences WHERE key = ?1");
  bool ok = upsert.valid() && erase.valid();
  for (auto it = table.begin(); ok && it != table.end(); ++it) {
    auto& statement = it.value().is_null() ? erase : upsert;
    statement.reset();
    statement.bind(1, it.key());
    if (!it.value().is_null()) statement.bind(2, encodeValue(it.value()));
    ok = statement.step() == SqliteStatement::Step::Done;
  }
  if (ok && db_.exec("COMMIT")) return true;
  db_.exec("ROLLBACK");
  logLine("preferences: a save failed and was undone");
  return false;
}

std::optional<JsonValue> Preferences::getSavedValue(std::string_view pathKey) const {
  if (auto whole = getValue(pathKey); whole && whole->is_structured()) return whole;
  for (size_t cut = pathKey.rfind('/'); cut != std::string_view::npos && cut > 0; cut = pathKey.rfind('/', cut - 1)) {
    auto head = getValue(pathKey.substr(0, cut));
    if (head) return walk(*head, pathKey.substr(cut + 1));
  }
  return std::nullopt;
}

}  // namespace engine
