/*
 * Checks the thin layer over SQLite: opening, running plain SQL, and preparing, binding and
 * stepping statements. Values reach the tables through numbered parameters, and a caller steps
 * until Done, reading columns only while the answer is Row. Failures show as a false result or an
 * Error step, with a log line for bad SQL on an open database.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/sqlite_db.h"
#include "support/scratch_dir.h"

using engine::SqliteDb;
using Step = engine::SqliteStatement::Step;

namespace {

// The puzzle store's use: an untyped id-to-value table, upsert by id, read one row.
std::optional<std::string> valueOf(SqliteDb& db, std::string_view id) {
  auto query = db.prepare("SELECT value FROM puzzles WHERE id = ?1 LIMIT 1");
  query.bind(1, id);
  // Done and Error both read as no value here.
  if (query.step() != Step::Row) return std::nullopt;
  return query.columnText(0);
}

void insert(SqliteDb& db, std::string_view id, std::string_view value) {
  // The table has no unique key, so a plain insert of a known id would add a second row. Looking
  // first picks the right statement, and both use ?1 for the id and ?2 for the value, so one bind
  // line serves either.
  auto statement = valueOf(db, id) ? db.prepare("UPDATE puzzles SET value = ?2 WHERE id = ?1")
                                   : db.prepare("INSERT INTO puzzles (id, value) VALUES (?1, ?2)");
  statement.bind(1, id).bind(2, value);
  ASSERT_EQ(statement.step(), Step::Done);
}

TEST(StoreSqlite, IdToValueTableKeepsQuotedTextAndOneRowPerId) {
  testsupport::ScratchDir dir;
  SqliteDb db;
  ASSERT_TRUE(db.open(dir / "data.db"));
  ASSERT_TRUE(db.exec("CREATE TABLE IF NOT EXISTS puzzles (id, value);"));
  const std::pair<std::string, std::string> rows[] = {
      {"A1", "{\"done\": true}"}, {"it's", "O'Brien said \"hi\""}, {"'); DELETE FROM puzzles; --", "x"}};
  for (const auto& [id, value] : rows) insert(db, id, value);
  insert(db, "A1", "second");
  db.close();

  ASSERT_TRUE(db.open(dir / "data.db"));
  EXPECT_EQ(valueOf(db, "A1"), "second");
  EXPECT_EQ(valueOf(db, "it's"), "O'Brien said \"hi\"");
  EXPECT_EQ(valueOf(db, "'); DELETE FROM puzzles; --"), "x");
  EXPECT_FALSE(valueOf(db, "B2"));
  auto count = db.prepare("SELECT COUNT(*) FROM puzzles");
  ASSERT_EQ(count.step(), Step::Row);
  // Four inserts were made, but the second one for A1 became an update, which leaves three rows.
  EXPECT_EQ(count.columnInt(0), 3);
  EXPECT_EQ(count.step(), Step::Done);
}

TEST(StoreSqlite, StepsThroughRowsAndReusesAStatement) {
  SqliteDb db;
  ASSERT_TRUE(db.open(":memory:"));
  ASSERT_TRUE(db.exec("CREATE TABLE t (n, label)"));
  auto add = db.prepare("INSERT INTO t VALUES (?1, ?2)");
  for (int64_t n : {3, 1, 2}) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    add.reset();
    add.bind(1, n).bind(2, std::string_view("n") );
    ASSERT_EQ(add.step(), Step::Done);
  }
  auto all = db.prepare("SELECT n, label, NULL FROM t ORDER BY n");
  std::vector<int64_t> seen;
  while (all.step() == Step::Row) {
    seen.push_back(all.columnInt(0));
    // Columns count from 0, unlike parameters, which count from 1, so this is the literal NULL.
    EXPECT_TRUE(all.columnIsNull(2));
  }
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3}));
}

TEST(StoreSqlite, BadStatementsPrintOneLineAndFailQuietlyAfter) {
  SqliteDb db;
  ASSERT_TRUE(db.open(":memory:"));
  engine::LogCapture log;
  auto bad = db.prepare("SELEKT nothing");
  EXPECT_FALSE(bad.valid());
  EXPECT_EQ(bad.step(), Step::Error);  // an invalid statement stays harmless
  // Stepping the invalid statement added no line to the one from prepare.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(db.exec("INSERT INTO missing VALUES (1)"));
  EXPECT_EQ(log.lines().size(), 2u);
  SqliteDb closed;
  EXPECT_FALSE(closed.exec("SELECT 1"));
  EXPECT_FALSE(closed.prepare("SELECT 1").valid());
}

}  // namespace
