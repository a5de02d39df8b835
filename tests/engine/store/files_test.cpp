#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "support/scratch_dir.h"

using engine::LogCapture;

namespace {

int modeOf(const std::filesystem::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

struct UserDirsUnder {
  explicit UserDirsUnder(const std::filesystem::path& root) { engine::setUserDirsRoot(root); }
  ~UserDirsUnder() { engine::setUserDirsRoot({}); }
};

TEST(StoreFiles, UserFoldersArePrivateEvenWhenTheyExistedOpen) {
  testsupport::ScratchDir dir;
  UserDirsUnder root(dir.path());
  std::filesystem::create_directories(dir / "tmp");
  ::chmod((dir / "tmp").c_str(), 0777);
  for (auto base : {engine::BaseDir::Temporary, engine::BaseDir::Data, engine::BaseDir::Documents}) {
    auto folder = engine::baseDir(base);
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(modeOf(folder), 0700) << folder;
    EXPECT_EQ(folder.string().rfind(dir.path().string(), 0), 0u) << folder;
  }
  EXPECT_EQ(engine::pathFor("shadow_outline_A1.png", engine::BaseDir::Temporary), dir / "tmp/shadow_outline_A1.png");
}

// Sets an environment variable for one test.
struct ScopedEnv {
  std::string name;
  std::optional<std::string> saved;
  ScopedEnv(const char* n, const std::string& value) : name(n) {
    if (const char* v = std::getenv(n)) saved = v;
    ::setenv(n, value.c_str(), 1);
  }
  ~ScopedEnv() { saved ? ::setenv(name.c_str(), saved->c_str(), 1) : ::unsetenv(name.c_str()); }
};

TEST(StoreFiles, DefaultTemporaryFolderIsTheUsersCacheNotTheSharedOne) {
  testsupport::ScratchDir dir;
  ScopedEnv cache("XDG_CACHE_HOME", dir.path().string());
  ScopedEnv noOverride("QUORVEL_USER_DIRS", "");  // the test process has private folders by default
  auto folder = engine::temporaryDir();
  EXPECT_EQ(folder, dir / "quorvel/tmp");
  EXPECT_EQ(modeOf(folder), 0700);
}

TEST(StoreFiles, FolderOwnedBySomeoneElseIsReplacedByAFreshPrivateOne) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand a folder to another user";
  testsupport::ScratchDir dir;
  UserDirsUnder root(dir.path());
  std::filesystem::create_directories(dir / "tmp");
  ASSERT_EQ(::chown((dir / "tmp").c_str(), 65534, 65534), 0);
  engine::LogCapture log;
  auto folder = engine::temporaryDir();
  EXPECT_NE(folder, dir / "tmp");
  EXPECT_EQ(modeOf(folder), 0700);
  EXPECT_EQ(engine::temporaryDir(), folder);  // the stand-in is made once
  EXPECT_EQ(log.lines().size(), 1u);
  std::filesystem::remove_all(folder);
}

TEST(StoreFiles, ResourceFolderIsTheRunningAppsAndNamesJoinUnderIt) {
  engine::App app({.steppedClock = true, .resourceDir = "/opt/quorvel/resources"});
  EXPECT_EQ(engine::resourceDir(), "/opt/quorvel/resources");
  EXPECT_EQ(engine::pathFor("Privacy.htm"), "/opt/quorvel/resources/Privacy.htm");
}

TEST(StoreFiles, SafeJoinRefusesPartsThatLeaveTheFolder) {
  struct Case {
    const char* relative;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"speech/French/pufferfish.mp3", "/base/speech/French/pufferfish.mp3"},
      {"Assets/Quorvel/sounds/Speech/English/", "/base/Assets/Quorvel/sounds/Speech/English"},
      {"./a//b", "/base/a/b"},
      {"..", nullptr},
      {"speech/../../etc", nullptr},
      {"/etc/passwd", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    LogCapture log;
    auto joined = engine::safeJoin("/base", c.relative);
    if (c.expected) {
      EXPECT_EQ(joined, std::filesystem::path(c.expected)) << c.relative;
      EXPECT_TRUE(log.lines().empty()) << c.relative;
    } else {
      EXPECT_FALSE(joined) << c.relative;
      EXPECT_EQ(log.lines().size(), 1u) << c.relative;
    }
  }
}

TEST(StoreFiles, MakeListAndDeleteFiles) {
  testsupport::ScratchDir dir;
  ASSERT_TRUE(engine::makeDirectory(dir / "speech/French"));
  ASSERT_TRUE(engine::writeTextAtomically(dir / "speech/b.txt", "b"));
  ASSERT_TRUE(engine::writeTextAtomically(dir / "speech/a.txt", "a"));
  EXPECT_EQ(engine::listDirectory(dir / "speech"), (std::vector<std::string>{"French", "a.txt", "b.txt"}));
  EXPECT_TRUE(engine::listDirectory(dir / "nothing").empty());
  EXPECT_TRUE(engine::removeFile(dir / "speech/a.txt"));
  EXPECT_FALSE(engine::fileExists(dir / "speech/a.txt"));
  EXPECT_FALSE(engine::removeFile(dir / "speech/a.txt"));
  LogCapture log;
  EXPECT_FALSE(engine::removeFile(dir / "speech/French"));  // folders are not files
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(StoreFiles, AtomicWriteReplacesWholeAndLeavesNoPartsBehind) {
  testsupport::ScratchDir dir;
  auto file = dir / "face.json";
  ASSERT_TRUE(engine::writeTextAtomically(file, "old"));
  ASSERT_TRUE(engine::writeTextAtomically(file, std::string("new\0text", 8)));
  EXPECT_EQ(engine::readTextFile(file), std::string("new\0text", 8));
  EXPECT_EQ(engine::listDirectory(dir.path()), (std::vector<std::string>{"face.json"}));

  LogCapture log;
  EXPECT_FALSE(engine::writeTextAtomically(dir / "missing/face.json", "x"));
  EXPECT_EQ(log.lines().size(), 1u);
}

// A writer keeps replacing the file with one of two large texts; a reader must only
// ever see one of them whole.
TEST(StoreFiles, ReaderNeverSeesAHalfWrittenFile) {
  testsupport::ScratchDir dir;
  auto file = dir / "picture.txt";
  const std::string a(64 * 1024, 'a'), b(80 * 1024, 'b');
  ASSERT_TRUE(engine::writeTextAtomically(file, a));
  pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    for (int i = 0; i < 100; ++i) engine::writeTextAtomically(file, i % 2 ? a : b);
    ::_exit(0);
  }
  int torn = 0, reads = 0, status = 0;
  while (::waitpid(writer, &status, WNOHANG) == 0) {
    auto text = engine::readTextFile(file);
    if (!text || (*text != a && *text != b)) ++torn;
    ++reads;
  }
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
}

}  // namespace
