/*
 * Wraps an SQLite connection and its prepared statements so that their owners release the handles
 * and failures come back as return values. SqliteDb opens a file, runs plain SQL through exec and
 * hands out statements from prepare; a statement is bound, stepped, read by column and reset for
 * another run. A statement without a handle can still be called: binds do nothing, step answers
 * Error and reads give empty or zero values.
 */
#include "engine/store/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

#include "engine/core/log.h"

namespace engine {

// The source is left null so that the handle is finalized once; db_ is only borrowed for error
// messages, so it is copied.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_), quiet_(other.quiet_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    db_ = other.db_;
    quiet_ = other.quiet_;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may bind a temporary, as
  // Preferences::save does with its encoded value.
  if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double number) {
  if (stmt_) sqlite3_bind_double(stmt_, index, number);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t number) {
  if (stmt_) sqlite3_bind_int64(stmt_, index, number);
  return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
  if (stmt_) sqlite3_bind_null(stmt_, index);
  return *this;
}

SqliteStatement::Step SqliteStatement::step() {
  if (!stmt_) return Step::Error;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return Step::Row;
  if (rc == SQLITE_DONE) return Step::Done;
  if (!quiet_) logLine(std::string("sqlite: ") + sqlite3_errmsg(db_));
  return Step::Error;
}

void SqliteStatement::reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the old bindings; once cleared, a parameter that is not bound again is
  // NULL instead of the last run's value.
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

bool SqliteStatement::columnIsNull(int column) const {
  return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string SqliteStatement::columnText(int column) const {
  if (!stmt_) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The pointer is null for an SQL NULL. The byte count is asked for after the text, since
  // fetching the text may convert the value, and it keeps embedded zero bytes.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

double SqliteStatement::columnDouble(int column) const { return stmt_ ? sqlite3_column_double(stmt_, column) : 0; }
int64_t SqliteStatement::columnInt(int column) const { return stmt_ ? sqlite3_column_int64(stmt_, column) : 0; }

SqliteDb::SqliteDb(SqliteDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), file_(std::move(other.file_)) {}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
  if (this != &other) {
    close();
    db_ = std::exchange(other.db_, nullptr);
    file_ = std::move(other.file_);
  }
  return *this;
}

SqliteDb::~SqliteDb() { close(); }

bool SqliteDb::open(const std::filesystem::path& file) {
  close();
  file_ = file;
  openError_ = SQLITE_OK;
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite may hand back a handle even when opening fails: the message is read from it before it
  // is closed, and the code is kept in openError_ for errorCode and errorMessage.
  if (rc != SQLITE_OK) {
    if (!quiet_) logLine("sqlite: cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    openError_ = rc;
    close();
    return false;
  }
  // A lock held by another connection is waited on for about two seconds before a call fails as
  // busy.
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

void SqliteDb::close() {
  // With statements still alive, close_v2 puts off the real close until the last of them is
  // finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::exec(std::string_view sql) {
  if (!db_) return false;
  char* error = nullptr;
  // The copy gives sqlite3_exec the terminating zero that a string_view does not promise.
  int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    if (!quiet_) logLine("sqlite: " + std::string(error ? error : sqlite3_errstr(rc)) + " in " + file_.string());
    sqlite3_free(error);
    return false;
  }
  return true;
}

SqliteStatement SqliteDb::prepare(std::string_view sql) {
  if (!db_) return {};
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    if (!quiet_) logLine("sqlite: " + std::string(sqlite3_errmsg(db_)) + " in " + file_.string());
    return {};
  }
  // The quiet flag is copied, so a later setQuiet does not reach statements already prepared.
  return SqliteStatement(stmt, db_, quiet_);
}

int SqliteDb::errorCode() const { return db_ ? sqlite3_errcode(db_) : openError_; }
std::string SqliteDb::errorMessage() const {
  if (db_) return sqlite3_errmsg(db_);
  return openError_ != SQLITE_OK ? sqlite3_errstr(openError_) : "";
}

}  // namespace engine
