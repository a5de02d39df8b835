// The puzzle store on a scratch data folder, a read-only one and a corrupt file: one row
// per id, quotes kept, nothing left open, one console line for each failure, and the
// app's store in the writable data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/sqlite_db.h"
#include "game/services/puzzle_store.h"
#include "support/game_app.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using game::PuzzleStore;

// Checks the store from the outside as well as through its own answers: these two helpers read the
// file directly, one over a second database connection and one byte by byte. Apart from open, get
// and close, the store's calls open the file and close it again themselves, which is why the tests
// keep asking isOpen. Failures come back as false or as no value, with one log line each. The
// read-only cases run in a forked child, since they may have to give up root for good.
int64_t rowsOf(const fs::path& file, const std::string& id) {
  engine::SqliteDb db;
  db.open(file);
  auto count = db.prepare("SELECT COUNT(*) FROM puzzles WHERE id = ?1");
  count.bind(1, id);
  // -1 marks a query that gave no row, so a failed read can't pass for a count of zero.
  return count.step() == engine::SqliteStatement::Step::Row ? count.columnInt(0) : -1;
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PuzzleStore, ASecondInsertOfAnIdChangesItsRowAndAddsNone) {
  testsupport::ScratchDir dir;
  PuzzleStore store(dir / "data.db");
  LogCapture log;
  EXPECT_FALSE(store.has_key("A1"));  // before the table exists: nothing, and no complaint
  ASSERT_TRUE(store.create());
  EXPECT_FALSE(store.has_key("A1"));
  ASSERT_TRUE(store.insert("A1", "first"));
  EXPECT_TRUE(store.has_key("A1"));
  EXPECT_EQ(rowsOf(store.file(), "A1"), 1);
  // The same id again replaces the value. The count below is read from the file, since get_value
  // alone wouldn't reveal a second row.
  ASSERT_TRUE(store.insert("A1", "second"));
  EXPECT_EQ(store.get_value("A1"), "second");
  EXPECT_EQ(rowsOf(store.file(), "A1"), 1);
  ASSERT_TRUE(store.insert("B2", ""));
  EXPECT_EQ(store.get_value("B2"), "");  // an empty value is a value
  EXPECT_TRUE(store.has_key("B2"));
  ASSERT_TRUE(store.create());  // again: the table stays as it is
  EXPECT_EQ(store.get_value("A1"), "second");
  EXPECT_FALSE(store.isOpen());  // nothing stays open between calls
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  // The table's two columns are declared without types.
  engine::SqliteDb db;
  // Opened separately to see the table as it stands in the file.
  db.open(store.file());
  auto columns = db.prepare("PRAGMA table_info(puzzles)");
  std::vector<std::string> names, types;
  while (columns.step() == engine::SqliteStatement::Step::Row)
    names.push_back(columns.columnText(1)), types.push_back(columns.columnText(2));
  EXPECT_EQ(names, (std::vector<std::string>{"id", "value"}));
  EXPECT_EQ(types, (std::vector<std::string>{"", ""}));
}

TEST(PuzzleStore, QuotesAndStatementTextRoundTripUnchanged) {
  testsupport::ScratchDir dir;
  PuzzleStore store(dir / "data.db");
  ASSERT_TRUE(store.create());
  const std::pair<std::string, std::string> rows[] = {
      {"it's", "say \"hi\""},
      {"x'); DROP TABLE puzzles; --", "'; DELETE FROM puzzles; --"},
      {"Ж'\"`", "line\nbreak\ttab"},
  };
  // All rows go in before any is read back. Had the text of the second row run as a statement, the
  // first row would be missing in the next loop.
  for (const auto& [id, value] : rows) ASSERT_TRUE(store.insert(id, value)) << id;
  for (const auto& [id, value] : rows) EXPECT_EQ(store.get_value(id), value) << id;
  EXPECT_EQ(rowsOf(store.file(), rows[1].first), 1);
}

TEST(PuzzleStore, GetAnswersOnlyOnAnOpenConnection) {
  testsupport::ScratchDir dir;
  PuzzleStore store(dir / "data.db");
  ASSERT_TRUE(store.create());
  ASSERT_TRUE(store.insert("A1", "v"));
  LogCapture log;
  // Unlike get_value, get doesn't open the file itself. On a closed store it finds nothing and
  // logs nothing.
  EXPECT_EQ(store.get("A1"), std::nullopt);
  ASSERT_TRUE(store.open());
  EXPECT_EQ(store.get("A1"), "v");
  EXPECT_EQ(store.get("nope"), std::nullopt);
  ASSERT_TRUE(store.open());  // already open: the same connection
  // One close is enough after two opens, because the second open added no connection.
  store.close();
  EXPECT_EQ(store.get("A1"), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

TEST(PuzzleStore, AnInsertBeforeCreateFailsWithOneLine) {
  testsupport::ScratchDir dir;
  PuzzleStore store(dir / "data.db");
  LogCapture log;
  // The file can be opened but has no table yet. The insert doesn't create one; it fails and still
  // closes the connection.
  EXPECT_FALSE(store.insert("A1", "v"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("puzzle store"), std::string::npos);
  EXPECT_FALSE(store.isOpen());
}

TEST(PuzzleStore, ACorruptFileFailsEachOperationWithOneLineAndStaysAsItWas) {
  testsupport::ScratchDir dir;
  const fs::path file = dir / "data.db";
  std::string garbage = "this is not a database at all, only text pretending to be one.";
  // The contents must be wrong and not just missing: SQLite takes an empty file for a new database
  // and would let create succeed.
  garbage.resize(4096, '#');
  ASSERT_TRUE(engine::writeTextAtomically(file, garbage));
  PuzzleStore store(file);
  // Every operation is reduced to a bool, where false means it failed or found nothing.
  const std::function<bool()> operations[] = {[&] { return store.create(); }, [&] { return store.insert("A1", "v"); },
                                              [&] { return store.get_value("A1").has_value(); },
                                              [&] { return store.has_key("A1"); }};
  for (const auto& operation : operations) {
    // A new capture for each operation, so that each has to log its own single line.
    LogCapture log;
    EXPECT_FALSE(operation());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("data.db"), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(store.isOpen());
  }
  // Byte for byte the same: neither create nor insert may replace or repair a file it can't read.
  EXPECT_EQ(contentOf(file), garbage);
}

TEST(PuzzleStore, ALockedFileFailsTheWriteWithOneLineAndKeepsItsRow) {
  testsupport::ScratchDir dir;
  const fs::path file = dir / "data.db";
  PuzzleStore store(file);
  ASSERT_TRUE(store.create());
  ASSERT_TRUE(store.insert("A1", "kept"));
  {
    engine::SqliteDb other;  // another writer holding the file
    ASSERT_TRUE(other.open(file));
    // SQLite takes the exclusive lock at once with this statement, without waiting for a first
    // write.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE;"));
    LogCapture log;
    EXPECT_FALSE(store.insert("A1", "changed"));
    ASSERT_EQ(log.lines().size(), 1u);
    // The line carries SQLite's own reason, which sets a busy file apart from a corrupt one.
    EXPECT_NE(log.lines()[0].find("locked"), std::string::npos) << log.lines()[0];
    EXPECT_FALSE(store.isOpen());
    // Gives the lock up again, so that the reads after this block can open the file.
    ASSERT_TRUE(other.exec("ROLLBACK;"));
  }
  EXPECT_EQ(store.get_value("A1"), "kept");
  EXPECT_EQ(rowsOf(file, "A1"), 1);
}

// Runs `body` in a child process that cannot write to `folder` (made read only, and, when
// the tests run as root, who writes anywhere, as the user nobody); its exit code tells.
void inReadOnlyFolder(const fs::path& folder, const std::function<int()>& body) {
  // An ASSERT in here leaves only this helper, so a caller goes on to its next statement after a
  // failure.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child ends through _exit on both paths. It must not return into the test, where it would
  // run destructors that belong to the parent, such as the one of the scratch folder, and carry on
  // with the remaining tests.
  if (child == 0) {
    // The group goes first, because after giving up the root user the process may no longer change
    // it. Exit code 90 is kept apart from the numbers the bodies return.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(folder.c_str(), 0755);
  // The folder is writable again before these checks, so a failure here doesn't leave it read
  // only. A child ended by a signal has no exit code and is caught by this first check.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed check " << WEXITSTATUS(status);
}

TEST(PuzzleStore, AReadOnlyFolderFailsWithOneLineAndAStoreInItStillReads) {
  testsupport::ScratchDir scratch;
  const fs::path empty = scratch / "empty", filled = scratch / "filled";
  fs::create_directories(empty), fs::create_directories(filled);
  {
    // Filled in a block of its own, so this store is gone before the folder becomes read only.
    PuzzleStore store(filled / "data.db");
    ASSERT_TRUE(store.create());
    ASSERT_TRUE(store.insert("A1", "kept"));
  }
  // A failed gtest check in the child would not reach the parent's results, so each step returns a
  // number of its own and 0 stands for success.
  inReadOnlyFolder(empty, [&] {
    PuzzleStore store(empty / "data.db");
    LogCapture log;
    if (store.create()) return 1;
    if (log.lines().size() != 1) return 2;
    if (store.insert("A1", "v")) return 3;
    // Two in all: one from create and one from insert.
    if (log.lines().size() != 2) return 4;
    if (store.has_key("A1")) return 5;
    // A failed create must not leave an empty database file behind.
    if (engine::fileExists(empty / "data.db")) return 6;
    return 0;
  });
  // Numbered from 10, so the exit code also tells which of the two folders failed.
  inReadOnlyFolder(filled, [&] {
    PuzzleStore store(filled / "data.db");
    LogCapture log;
    if (store.get_value("A1") != "kept") return 10;
    if (!log.lines().empty()) return 11;
    // By default SQLite writes a journal beside the database before it changes a row, so a folder
    // that can't be written stops the insert even where the file itself could be.
    if (store.insert("A1", "changed")) return 12;
    if (log.lines().size() != 1) return 13;
    if (store.get_value("A1") != "kept") return 14;
    return 0;
  });
}

TEST(PuzzleStore, TheAppsStoreLivesInTheWritableDataFolder) {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  auto& store = app.h().app().service<PuzzleStore>();
  EXPECT_EQ(store.file(), engine::dataDir() / "data.db");
  // rfind from position 0 gives 0 only when the path starts with the resource folder, so any other
  // answer means the store lies outside it.
  EXPECT_NE(store.file().string().rfind(engine::resourceDir().string(), 0), 0u);
  ASSERT_TRUE(store.create());
  ASSERT_TRUE(store.insert("dev-visits", "1"));
  // Looks for the file on disk under the app's scratch folder, so the test doesn't rest on dataDir
  // alone.
  EXPECT_TRUE(engine::fileExists(app.dir().path() / "data" / "data.db"));
}

}  // namespace
