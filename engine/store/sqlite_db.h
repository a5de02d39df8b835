#pragma once
// A thin SQLite connection and prepared statement. Values always go in as bound
// parameters, never pasted into the statement's text.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
 public:
  enum class Step { Row, Done, Error };

  SqliteStatement() = default;
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  ~SqliteStatement();

  bool valid() const { return stmt_ != nullptr; }
  // Parameters count from 1, as in SQL.
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, double number);
  SqliteStatement& bind(int index, int64_t number);
  SqliteStatement& bindNull(int index);
  Step step();
  // Ready to run again with new bindings.
  void reset();

  int columnCount() const;
  bool columnIsNull(int column) const;
  std::string columnText(int column) const;  // columns count from 0
  double columnDouble(int column) const;
  int64_t columnInt(int column) const;

 private:
  friend class SqliteDb;
  SqliteStatement(sqlite3_stmt* stmt, sqlite3* db, bool quiet) : stmt_(stmt), db_(db), quiet_(quiet) {}
  sqlite3_stmt* stmt_ = nullptr;
  sqlite3* db_ = nullptr;
  bool quiet_ = false;
};

class SqliteDb {
 public:
  SqliteDb() = default;
  SqliteDb(SqliteDb&& other) noexcept;
  SqliteDb& operator=(SqliteDb&& other) noexcept;
  ~SqliteDb();

  // Opens (creating when missing) the file; ":memory:" for a private in-memory database.
  bool open(const std::filesystem::path& file);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  // Runs statements without parameters (schema, pragmas, BEGIN/COMMIT).
  bool exec(std::string_view sql);
  // An invalid statement (with one console line) when the text does not compile.
  SqliteStatement prepare(std::string_view sql);
  // While quiet, failures print nothing: the caller probes and reports on its own.
  void setQuiet(bool quiet) { quiet_ = quiet; }
  // The last error's code and message (SQLITE_OK when none; a failed open's code once closed).
  int errorCode() const;
  std::string errorMessage() const;

 private:
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  bool quiet_ = false;
  int openError_ = 0;
};

}  // namespace engine
