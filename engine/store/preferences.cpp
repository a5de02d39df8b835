#include "engine/store/preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/files.h"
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

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

// The companions SQLite keeps beside a database file.
constexpr const char* kLogs[] = {"-wal", "-journal"};

// "<file>.corrupt-<time>", or with "-2", "-3", ... when that name (or a companion of
// it) is taken: two move-asides in one second keep both copies.
std::optional<fs::path> freeAsideName(const fs::path& file) {
  const std::string base = ".corrupt-" + stamp();
  for (int n = 1; n <= 1000; ++n) {
    fs::path name = withSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
    bool taken = fileExists(name);
    for (const char* log : kLogs) taken = taken || fileExists(withSuffix(name, log));
    if (!taken) return name;
  }
  return std::nullopt;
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

// How a file answered when opened: only a spoilt one is moved aside. Anything else
// (a full disk, a lock held by another program, no permission) may pass by the next
// start, so the file is left as it is.
Preferences::Probe Preferences::failure() const {
  const int code = db_.errorCode() & 0xff;
  std::string message = db_.errorMessage();
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return {Verdict::Spoilt, "is unreadable (" + message + ")"};
  return {Verdict::Unavailable, message};
}

// A usable file answers the integrity check with "ok" and holds our table, or none yet.
Preferences::Probe Preferences::probe() {
  auto check = db_.prepare("PRAGMA quick_check");
  if (!check.valid()) return failure();
  switch (check.step()) {
    case SqliteStatement::Step::Row:
      if (check.columnText(0) != "ok") return {Verdict::Spoilt, "fails its integrity check"};
      break;
    case SqliteStatement::Step::Done: return {Verdict::Spoilt, "fails its integrity check"};
    case SqliteStatement::Step::Error: return failure();
  }
  check = {};
  // With a write-ahead log a commit is whole once written, so a killed process loses
  // nothing committed; NORMAL skips the fsync per commit (only a power cut may lose the
  // last saves), keeping a save well under a frame.
  if (!db_.exec("PRAGMA journal_mode = WAL") || !db_.exec("PRAGMA synchronous = NORMAL")) return failure();
  return probeSchema();
}

// The table is (key primary key, value); a view, or a table of other columns (an older
// or foreign file), counts as spoilt: no save could ever go into it.
Preferences::Probe Preferences::probeSchema() {
  auto kind = db_.prepare("SELECT type FROM sqlite_master WHERE name = 'preferences'");
  auto step = kind.step();
  if (step == SqliteStatement::Step::Error) return failure();
  if (step == SqliteStatement::Step::Done) {
    kind = {};
    return db_.exec(kSchema) ? Probe{} : failure();
  }
  if (kind.columnText(0) != "table") return {Verdict::Spoilt, "holds a preferences " + kind.columnText(0) + ", not a table"};
  kind = {};
  auto columns = db_.prepare("PRAGMA table_info(preferences)");
  std::vector<std::pair<std::string, bool>> found;  // name, part of the primary key
  while ((step = columns.step()) == SqliteStatement::Step::Row) found.emplace_back(columns.columnText(1), columns.columnInt(5) != 0);
  if (step == SqliteStatement::Step::Error) return failure();
  const std::vector<std::pair<std::string, bool>> expected = {{"key", true}, {"value", false}};
  if (found != expected) return {Verdict::Spoilt, "holds a preferences table of another shape"};
  return {};
}

std::optional<fs::path> Preferences::moveAside() {
  db_.close();
  auto aside = freeAsideName(file_);
  if (!aside || !renameWithoutReplacing(file_, *aside)) return std::nullopt;
  // The logs belong to the spoilt file; the shared-memory index is rebuilt from nothing.
  for (const char* log : kLogs)
    if (fileExists(withSuffix(file_, log))) renameWithoutReplacing(withSuffix(file_, log), withSuffix(*aside, log));
  std::error_code ec;
  fs::remove(withSuffix(file_, "-shm"), ec);
  return aside;
}

void Preferences::open() {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  db_.setQuiet(true);
  const std::string where = "preferences: " + file_.string();
  Probe first = db_.open(file_) ? probe() : failure();
  if (first.verdict == Verdict::Usable) return db_.setQuiet(false);
  if (first.verdict == Verdict::Unavailable) {
    logLine(where + " cannot be used now (" + first.why +
            "); it is left as it is for the next start, and this run keeps its settings in memory only");
  } else if (auto aside = moveAside()) {
    const std::string moved = where + " " + first.why + "; moved aside to " + aside->filename().string();
    Probe fresh = db_.open(file_) ? probe() : failure();
    if (fresh.verdict == Verdict::Usable) {
      logLine(moved + ", going on with defaults");
      return db_.setQuiet(false);
    }
    logLine(moved + ", but no fresh file can be made (" + fresh.why + "); this run keeps its settings in memory only");
  } else {
    logLine(where + " " + first.why + " and cannot be moved aside; it is left as it is, and this run keeps its settings in memory only");
  }
  persistent_ = false;
  db_.open(":memory:");
  probe();
  db_.setQuiet(false);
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
