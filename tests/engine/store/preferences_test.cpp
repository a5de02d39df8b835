/*
 * Checks that saved preferences survive a reopen, bad input, a spoilt or blocked file and a killed
 * process. Most tests prepare a file in a scratch folder, open Preferences on it and then compare
 * the values, the log lines and the folder's contents. Two outcomes are kept apart: a spoilt file
 * is moved aside and a new one started, while a file that is only locked or on a full disk stays
 * untouched and the run goes on in memory. Where the log is counted, the capture must start after
 * the file has been prepared, or the preparation could add lines of its own.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/preferences.h"
#include "engine/store/sqlite_db.h"
#include "support/scratch_dir.h"

using engine::JsonValue;
using engine::LogCapture;
using engine::Preferences;

namespace {

// Finds the copies by the mark in their names, so the live file and other files in the folder are
// not counted.
std::vector<std::string> movedAside(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (const auto& name : engine::listDirectory(folder))
    if (name.find(".corrupt-") != std::string::npos) out.push_back(name);
  return out;
}

TEST(StorePreferences, EveryValueTypeComesBackFromAFreshOpenWithItsType) {
  testsupport::ScratchDir dir;
  JsonValue values = {
      {"music", "off"},
      {"empty", ""},
      {"language_name", "Русский"},
      {"overlay", false},
      {"hint", true},
      {"day_of_install", 1798400123},
      {"scale", -0.4375},
      {"huge", 1e300},
      {"selected_size", {{"label", "4x3"}, {"x", 4}, {"y", 3}, {"node", 30}, {"lscalex", 0.45}}},
      {"list", {1, "two", false, {{"deep", {{"deeper", "yes"}}}}}},
  };
  {
    // The inner scope closes this object before the next one opens the file, so the values below
    // are read from disk and not from memory.
    Preferences prefs(dir / "prefs.db");
    ASSERT_TRUE(prefs.save(values));
  }
  Preferences reopened(dir / "prefs.db");
  for (const auto& [key, expected] : values.items()) {
    auto got = reopened.getValue(key);
    ASSERT_TRUE(got) << key;
    EXPECT_EQ(*got, expected) << key;
    EXPECT_EQ(got->is_number(), expected.is_number()) << key;  // whole numbers may come back unsigned
    if (!expected.is_number()) {
      EXPECT_EQ(got->type(), expected.type()) << key;
    }
  }
  EXPECT_FALSE(reopened.getValue("sound"));
}

TEST(StorePreferences, LaterSaveReplacesAndNullUnsets) {
  testsupport::ScratchDir dir;
  Preferences prefs(dir / "prefs.db");
  ASSERT_TRUE(prefs.save({{"dificulty", "hard"}, {"music", "on"}}));
  // A null value removes its key, while a key absent from the table would keep what it had.
  ASSERT_TRUE(prefs.save({{"dificulty", "easy"}, {"music", nullptr}}));
  EXPECT_EQ(prefs.getValue("dificulty"), JsonValue("easy"));
  EXPECT_FALSE(prefs.getValue("music"));
  // The last two tables pair a valid "hard" with a number JSON can't express, NaN at the top level
  // and infinity two levels down. Since "easy" is still there after the loop, a refused save
  // writes none of its table, not even the valid part.
  for (const JsonValue& refused : {JsonValue("not a table"), JsonValue{{"dificulty", "hard"}, {"scale", NAN}},
                                   JsonValue{{"dificulty", "hard"}, {"deep", {{"x", {1, INFINITY}}}}}}) {
    LogCapture log;
    EXPECT_FALSE(prefs.save(refused)) << refused.dump();
    EXPECT_EQ(log.lines().size(), 1u) << refused.dump();
  }
  EXPECT_EQ(prefs.getValue("dificulty"), JsonValue("easy"));
}

TEST(StorePreferences, SavedTableUnderPathLikeKey) {
  testsupport::ScratchDir dir;
  Preferences prefs(dir / "prefs.db");
  JsonValue face = {{"eyeColor", 2}, {"paintColor", "967120"}};
  ASSERT_TRUE(prefs.save({{"Assets/Quorvel/PuzzleData/A1", face},
                          {"faces", {{"B", {{"mouth", 3}}}, {"C", "text"}}},
                          {"music", "on"}}));
  struct Case {
    const char* key;
    std::optional<JsonValue> expected;
  };
  const Case cases[] = {
      {"Assets/Quorvel/PuzzleData/A1", face},           // the whole key holds the table
      {"faces/B", JsonValue{{"mouth", 3}}},             // walked into a table stored at "faces"
      {"faces", JsonValue{{"B", {{"mouth", 3}}}, {"C", "text"}}},
      {"faces/C", std::nullopt},                        // reaches a text, not a table
      {"faces/D", std::nullopt},
      {"music", std::nullopt},                          // a text is not a saved table
      {"Assets/Quorvel/PuzzleData/B7", std::nullopt},
  };
  // Both sides are optionals, so an expected nullopt means the lookup must come back empty. Text
  // counts as empty here, although getValue would return the "on" stored under "music".
  for (const auto& c : cases) EXPECT_EQ(prefs.getSavedValue(c.key), c.expected) << c.key;
}

TEST(StorePreferences, InjectionShapedKeysAndValuesAreStoredVerbatim) {
  testsupport::ScratchDir dir;
  // The last text needs its length of 10 spelled out: built from the bare literal, the string
  // would end at the zero byte and hold only "nul".
  const std::string texts[] = {
      "'; DROP TABLE preferences; --",
      "x' OR '1'='1",
      "a\"b\"c",
      "?1 ?2 :key @v $x",
      "line\nbreak\ttab",
      std::string("nul\0inside", 10),
  };
  {
    Preferences prefs(dir / "prefs.db");
    ASSERT_TRUE(prefs.save({{"keep", "me"}}));
    // Each text is used as key and value at once, so both ways into the database are covered by
    // one save.
    for (const auto& t : texts) ASSERT_TRUE(prefs.save({{t, t}}));
  }
  Preferences prefs(dir / "prefs.db");
  for (const auto& t : texts) EXPECT_EQ(prefs.getValue(t), JsonValue(t)) << t;
  EXPECT_EQ(prefs.getValue("keep"), JsonValue("me"));
  EXPECT_FALSE(prefs.getValue("x"));
}

TEST(StorePreferences, CorruptFileIsMovedAsideWithOneLineAndDefaultsFollow) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
  };
  const Case cases[] = {
      {"not a database",
       [](const std::filesystem::path& f) { std::ofstream(f) << "this is a text file, not a database\n"; }},
      {"pages overwritten",
       [](const std::filesystem::path& f) {
         {
           // 200 values of 200 characters make the file larger than 40,000 bytes, so the 12,288
           // bytes written below land inside it and don't merely extend it.
           JsonValue many = JsonValue::object();
           for (int i = 0; i < 200; ++i) many["key" + std::to_string(i)] = std::string(200, 'v');
           Preferences(f).save(many);
         }
         // Opening for both reading and writing keeps the existing content; an output stream with
         // default flags would empty the file first.
         std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
         // An SQLite file begins with a 100-byte header. Leaving it whole means the file still
         // looks like a database, and the damage shows only when its pages are read.
         out.seekp(100);
         out << std::string(4096 * 3, '\x5a');
       }},
  };
  for (const auto& c : cases) {
    testsupport::ScratchDir dir;
    auto file = dir / "prefs.db";
    c.spoil(file);
    LogCapture log;
    Preferences prefs(file);
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_TRUE(log.contains("moved aside")) << c.what;
    EXPECT_EQ(movedAside(dir.path()).size(), 1u) << c.what;
    EXPECT_TRUE(prefs.persistent());
    // In the second case key1 was among the saved keys, so its absence shows that a new, empty
    // database took the old one's place.
    EXPECT_FALSE(prefs.getValue("key1")) << c.what;
    EXPECT_TRUE(prefs.save({{"music", "off"}}));
    // A second object on the same path has to get the value from the file, which proves that the
    // save after the move reached the disk.
    EXPECT_EQ(Preferences(file).getValue("music"), JsonValue("off")) << c.what;
  }
}

// Reads raw bytes, so that two states of a file can be compared exactly. A file that can't be
// opened gives an empty string, just as an empty file does.
std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each start finds a new spoilt file, all within a second or two: every copy is kept.
TEST(StorePreferences, MoveAsidesInOneSecondKeepEveryCopy) {
  testsupport::ScratchDir dir;
  auto file = dir / "prefs.db";
  // The four texts differ by their number, so a copy overwritten by a later one would leave this
  // set with an entry that the kept files lack.
  std::set<std::string> contents;
  for (int start = 0; start < 4; ++start) {
    const std::string spoilt = "spoilt file number " + std::to_string(start) + ", not a database";
    // Replaces the working database which the previous round left at this path.
    std::ofstream(file) << spoilt;
    contents.insert(spoilt);
    LogCapture log;
    Preferences prefs(file);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(prefs.persistent());
  }
  std::set<std::string> kept;
  for (const auto& name : movedAside(dir.path())) kept.insert(contentsOf(dir / name));
  EXPECT_EQ(kept, contents);
}

// A table of another shape could never take a save: it is moved aside like a spoilt file.
TEST(StorePreferences, APreferencesTableOfAnotherShapeIsMovedAside) {
  // The view offers columns with the right names, so a check of the names alone would accept it,
  // yet SQLite can't insert into a plain view.
  const char* shapes[] = {
      "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, changed INTEGER)",
      "CREATE TABLE preferences (name TEXT, data BLOB)",
      "CREATE TABLE preferences (key TEXT, value TEXT)",  // no primary key: no upsert
      "CREATE TABLE settings (key TEXT, value TEXT); CREATE VIEW preferences AS SELECT key, value FROM settings",
  };
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    testsupport::ScratchDir dir;
    auto file = dir / "prefs.db";
    {
      engine::SqliteDb raw;
      ASSERT_TRUE(raw.open(file));
      ASSERT_TRUE(raw.exec(shape));
    }
    LogCapture log;
    Preferences prefs(file);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("moved aside")) << log.lines().front();
    EXPECT_EQ(movedAside(dir.path()).size(), 1u);
    EXPECT_TRUE(prefs.save({{"music", "off"}}));
    // Still the one line from opening: the save on the new table must not log anything.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(Preferences(file).getValue("music"), JsonValue("off"));
  }
}

// What the file must look like afterwards when it was only in the way for a while.
void expectLeftAsItWas(const std::filesystem::path& file, const std::string& bytes, Preferences& prefs,
                       const LogCapture& log) {
  // A failed ASSERT leaves only this helper, and the calling test carries on after it.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("left as it is")) << log.lines().front();
  EXPECT_FALSE(prefs.persistent());
  EXPECT_TRUE(movedAside(file.parent_path()).empty());
  EXPECT_EQ(contentsOf(file), bytes);
  EXPECT_FALSE(prefs.getValue("music"));  // this run goes on with defaults, in memory
  // The save succeeds although it reaches only memory. The locked-file test confirms this later,
  // when the next start still reads "off" from the file.
  EXPECT_TRUE(prefs.save({{"music", "on"}}));
}

TEST(StorePreferences, AFileLockedByAnotherProgramIsLeftAloneForTheNextStart) {
  testsupport::ScratchDir dir;
  auto file = dir / "prefs.db";
  { ASSERT_TRUE(Preferences(file).save({{"music", "off"}, {"language", "Polish"}})); }
  // Taken after the writer has closed, so that it is the settled state of the file to compare
  // with.
  const std::string bytes = contentsOf(file);
  {
    // Another program holds the whole file for as long as its transaction lasts.
    engine::SqliteDb other;
    ASSERT_TRUE(other.open(file));
    // In WAL mode an exclusive transaction alone still lets readers in. The exclusive locking mode
    // shuts them out as well, so the file is blocked in either journal mode.
    ASSERT_TRUE(other.exec("PRAGMA locking_mode = EXCLUSIVE"));
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    LogCapture log;
    Preferences prefs(file);
    expectLeftAsItWas(file, bytes, prefs, log);
    EXPECT_TRUE(log.contains("locked")) << log.lines().front();
  }
  LogCapture log;
  // The lock ended with the scope above, so an ordinary open must find both values and have
  // nothing to log.
  Preferences next(file);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(next.persistent());
  EXPECT_EQ(next.getValue("music"), JsonValue("off"));
  EXPECT_EQ(next.getValue("language"), JsonValue("Polish"));
}

// Runs `body` in a child process with a mount namespace of its own and answers what it
// printed; "skip: ..." when the machine allows no private mounts.
std::string inPrivateMounts(const std::function<std::string()>& body) {
  // The child works on a copy of the memory, so its result can come back only through this pipe.
  int fds[2];
  if (::pipe(fds) != 0) return "skip: no pipe";
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    std::string out;
    // A mount namespace alone needs privileges. Where those are missing, one is asked for together
    // with a new user namespace, which many systems grant to ordinary users.
    bool alone = ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    // Making the whole tree private stops later mounts from spreading back to the parent's
    // namespace. The test of `alone` must come first: without a namespace of its own the child
    // would change the real mounts.
    if (!alone || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      out = "skip: no private mount namespace";
    else
      out = body();
    if (::write(fds[1], out.data(), out.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(fds[1]);
  // Reading ends when no write end is left open, which is why the parent closes its own first.
  // Waiting for the child only after that matters too: a report larger than the pipe's buffer
  // would block the child for ever if nobody read it.
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
  ::close(fds[0]);
  ::waitpid(child, nullptr, 0);
  return out;
}

// A disk that filled up since the last run: the healthy file is not taken for a spoilt one.
TEST(StorePreferences, AFullDiskLeavesTheFileAloneForTheNextStart) {
  testsupport::ScratchDir dir;
  auto disk = dir / "disk";
  std::filesystem::create_directories(disk);
  // The body runs in the child, where a failed EXPECT would not reach this process. It therefore
  // puts its findings into text, and the parent checks that text.
  std::string report = inPrivateMounts([&]() -> std::string {
    // The small disk is mounted over the folder in the child's namespace only; the parent goes on
    // seeing an empty folder.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) return "skip: no tmpfs";
    auto file = disk / "prefs.db";
    { Preferences(file).save({{"music", "off"}}); }
    const std::string bytes = contentsOf(file);
    {
      std::ofstream filler(disk / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      // Writes blocks of 4096 bytes until one fails, which is the sign that the 256k are used up.
      while (filler.write(block.data(), block.size())) {}
    }
    std::ostringstream out;
    {
      LogCapture log;
      Preferences prefs(file);
      out << "lines " << log.lines().size() << ", left " << log.contains("left as it is") << ", persistent "
          << prefs.persistent() << ", aside " << movedAside(disk).size() << ", same " << (contentsOf(file) == bytes);
      for (auto& line : log.lines()) out << "\n" << line;
    }
    // Gives the space back, so the next start meets the same healthy file with room to work.
    std::filesystem::remove(disk / "filler");
    out << "\nnext start: " << Preferences(file).getValue("music").value_or("unset").dump();
    return out.str();
  });
  if (report.starts_with("skip: ")) GTEST_SKIP() << report;
  // Flags print as 1 or 0. The line break at the end fixes the whole first line, and the captured
  // log lines follow it.
  EXPECT_TRUE(report.starts_with("lines 1, left 1, persistent 0, aside 0, same 1\n")) << report;
  EXPECT_TRUE(report.ends_with("next start: \"off\"")) << report;
}

TEST(StorePreferences, UnreadableValueReadsAsUnsetWithOneLine) {
  testsupport::ScratchDir dir;
  auto file = dir / "prefs.db";
  { Preferences prefs(file); }
  // The table was created by the short-lived Preferences above. Writing to it directly is how a
  // value that is cut off in the middle of its JSON gets in.
  engine::SqliteDb raw;
  ASSERT_TRUE(raw.open(file));
  auto insert = raw.prepare("INSERT INTO preferences (key, value) VALUES (?1, ?2)");
  insert.bind(1, std::string_view("broken")).bind(2, std::string_view("{\"half\": "));
  ASSERT_EQ(insert.step(), engine::SqliteStatement::Step::Done);
  raw.close();
  Preferences prefs(file);
  // Starts after opening, so the single line must come from reading the value.
  LogCapture log;
  EXPECT_FALSE(prefs.getValue("broken"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(StorePreferences, UnusableLocationKeepsValuesInMemory) {
  testsupport::ScratchDir dir;
  std::filesystem::create_directories(dir / "prefs.db");  // a folder where the file should be
  LogCapture log;
  Preferences prefs(dir / "prefs.db");
  EXPECT_FALSE(prefs.persistent());
  EXPECT_FALSE(log.lines().empty());
  EXPECT_TRUE(prefs.save({{"hint", false}}));
  EXPECT_EQ(prefs.getValue("hint"), JsonValue(false));
}

// A child saves in a loop and reports each save that returned; it is killed at a random
// moment. Every reported save must be there afterwards, and the file must open cleanly.
TEST(StorePreferences, ProcessKilledDuringSaveLosesNothingSavedBefore) {
  testsupport::ScratchDir dir;
  auto file = dir / "prefs.db";
  // The rounds share one file, so each later one starts on a database whose last writer was
  // killed. The round number in the keys keeps their entries apart.
  for (int round = 0; round < 3; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this block by itself except through _exit, so it can't run on into
    // the test's own checks.
    if (child == 0) {
      ::close(pipeFds[0]);
      Preferences prefs(file);
      for (int i = 0;; ++i) {
        JsonValue table = JsonValue::object();
        for (int k = 0; k < 20; ++k) table["r" + std::to_string(round) + "-" + std::to_string(i) + "-" + std::to_string(k)] = std::string(300, char('a' + k));
        // Saved in the same table as the 20 long values, this number tells afterwards which save
        // was the last to be complete.
        table["r" + std::to_string(round) + "-last"] = i;
        if (!prefs.save(table)) ::_exit(3);
        // Sent only after the save returned, so a number in the pipe stands for a finished save.
        if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
    }
    ::close(pipeFds[1]);
    // The parent waits for save 10, 17 or 24 depending on the round, sleeps 1 to 3 ms more and
    // then kills. What is left in the pipe is read after that, so `last` ends as the highest
    // number reported.
    int last = -1, value = 0;
    while (last < 10 + round * 7 && ::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
    ::usleep(1000 * (round + 1));
    ::kill(child, SIGKILL);
    while (::read(pipeFds[0], &value, sizeof value) == sizeof value) last = value;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit codes 3 and 4 mean a failed save or a failed report; neither counts as being killed by
    // a signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;

    LogCapture log;
    Preferences prefs(file);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    auto lastSaved = prefs.getValue("r" + std::to_string(round) + "-last");
    ASSERT_TRUE(lastSaved);
    // The file may be ahead of the pipe, because the kill can fall between a save and its report.
    // With 12 reported and 13 in the file, saves 0 to 13 must be whole and nothing of 14 may
    // exist.
    EXPECT_GE(lastSaved->get<int>(), last);
    auto key = [&](int i, int k) { return "r" + std::to_string(round) + "-" + std::to_string(i) + "-" + std::to_string(k); };
    int saved = lastSaved->get<int>();
    for (int i = 0; i <= saved; ++i)
      for (int k = 0; k < 20; ++k) ASSERT_EQ(prefs.getValue(key(i, k)), JsonValue(std::string(300, char('a' + k))));
    // The save cut short is all there or not at all.
    for (int k = 0; k < 20; ++k) ASSERT_FALSE(prefs.getValue(key(saved + 1, k))) << k;
  }
}

}  // namespace
