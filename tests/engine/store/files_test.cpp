#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "support/scratch_dir.h"

using engine::LogCapture;

namespace {

// Keeps only the permission bits. stat follows links, so a link reports its target's mode. A path
// that cannot be read leaves the struct zeroed and gives 0, which never equals the 0700 that the
// tests expect.
int modeOf(const std::filesystem::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

// Points the user folders at a test's own root for one scope. Declare it after the ScratchDir it
// uses: locals are destroyed in reverse, so the root is reset before the scratch folder object
// goes.
struct UserDirsUnder {
  explicit UserDirsUnder(const std::filesystem::path& root) { engine::setUserDirsRoot(root); }
  ~UserDirsUnder() { engine::setUserDirsRoot({}); }
};

TEST(StoreFiles, UserFoldersArePrivateEvenWhenTheyExistedOpen) {
  testsupport::ScratchDir dir;
  UserDirsUnder root(dir.path());
  // Only tmp exists beforehand, and the chmod below opens it fully whatever the umask is. The
  // other two folders have to be made on demand.
  std::filesystem::create_directories(dir / "tmp");
  ::chmod((dir / "tmp").c_str(), 0777);
  for (auto base : {engine::BaseDir::Temporary, engine::BaseDir::Data, engine::BaseDir::Documents}) {
    auto folder = engine::baseDir(base);
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(modeOf(folder), 0700) << folder;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // path begins with the scratch folder.
    EXPECT_EQ(folder.string().rfind(dir.path().string(), 0), 0u) << folder;
  }
  EXPECT_EQ(engine::pathFor("shadow_outline_A1.png", engine::BaseDir::Temporary), dir / "tmp/shadow_outline_A1.png");
}

// Sets an environment variable for one test.
struct ScopedEnv {
  std::string name;
  // Empty means that the variable was not set before, so that it is unset again afterwards rather
  // than left as an empty text.
  std::optional<std::string> saved;
  ScopedEnv(const char* n, const std::string& value) : name(n) {
    // The old value is copied before setenv runs, because the pointer from getenv may not survive
    // the change.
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
  // The log count below covers both calls, so the second one must neither make a folder nor write
  // a line.
  EXPECT_EQ(engine::temporaryDir(), folder);  // the stand-in is made once
  EXPECT_EQ(log.lines().size(), 1u);
  std::filesystem::remove_all(folder);
}

// A data folder that links to a private folder of the same user is that folder; a link
// to anything else is refused like any other folder that is not ours.
TEST(StoreFiles, ALinkedDataFolderIsUsedWhenItsTargetIsPrivate) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& target)> make;
    bool used;
  };
  const Case cases[] = {
      {"a folder of ours", [](const std::filesystem::path& t) { std::filesystem::create_directories(t); }, true},
      {"an open folder of ours",
       [](const std::filesystem::path& t) {
         std::filesystem::create_directories(t);
         ::chmod(t.c_str(), 0777);
       },
       true},
      {"nothing", [](const std::filesystem::path&) {}, false},
      {"a file", [](const std::filesystem::path& t) { std::ofstream(t) << "x"; }, false},
      {"someone else's folder",
       [](const std::filesystem::path& t) {
         std::filesystem::create_directories(t);
         // remove deletes the still empty folder, so without root the case is refused for its
         // missing target instead of its owner.
         if (::chown(t.c_str(), 65534, 65534) != 0) std::filesystem::remove(t);  // not root: a dangling link
       },
       false},
  };
  testsupport::ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A root of its own per case: a refused folder keeps its stand-in for the run.
    const std::string home = "root-" + std::to_string(&c - cases);
    auto target = dir / (home + "-elsewhere/quorvel");
    // Only the parent is made; whether the target exists, and as what, is left to the case.
    std::filesystem::create_directories(target.parent_path());
    c.make(target);
    std::filesystem::create_directories(dir / home);
    // A relative link is resolved from the folder that holds it. For the first case root-0/data
    // leads to ../root-0-elsewhere/quorvel, beside root-0.
    std::filesystem::create_directory_symlink("../" + home + "-elsewhere/quorvel", dir / home / "data");
    UserDirsUnder root(dir / home);
    LogCapture log;
    auto folder = engine::dataDir();
    if (c.used) {
      // The folder comes back with the link resolved, not as the path of the link.
      EXPECT_EQ(folder, std::filesystem::canonical(target));
      // For the open folder this shows that the mode was tightened from 0777 on the target itself.
      EXPECT_EQ(modeOf(target), 0700);
      // The message is built only when the check fails, so front is not called on an empty list.
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
      EXPECT_EQ(engine::dataDir(), folder);  // again next time
    } else {
      EXPECT_EQ(folder.string().rfind(dir.path().string(), 0), std::string::npos) << folder;
      EXPECT_EQ(log.lines().size(), 1u);
      std::filesystem::remove_all(folder);
    }
  }
}

// A folder made for the run because ours could not be used goes when the program ends.
TEST(StoreFiles, AStandInFolderIsRemovedAtExit) {
  testsupport::ScratchDir dir;
  std::ofstream(dir / "data") << "a file where the data folder should be";
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The removal happens as a process ends, so a child has to end for the test to see it.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::setUserDirsRoot(dir.path());
    std::string made = engine::dataDir().string();
    // Puts a file in the folder, so removing it at exit has to deal with contents too.
    std::ofstream(std::filesystem::path(made) / "analytics.jsonl") << "{}\n";
    if (::write(fds[1], made.data(), made.size()) < 0) ::_exit(2);
    // std::exit runs exit handlers and static destructors, which _exit would skip, and the folder
    // would then stay behind.
    std::exit(0);  // a normal end of the program
  }
  ::close(fds[1]);
  // The parent has closed its own write end by now. If it were still open, the read loop would
  // never see the end of the pipe and would wait forever.
  std::string made;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) made.append(buffer, size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child has been waited for, so its exit work is finished before the folder is looked for.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // An empty path does not exist either, so without this the last check could pass with nothing
  // tested.
  ASSERT_FALSE(made.empty());
  EXPECT_NE(made, (dir / "data").string());
  EXPECT_FALSE(std::filesystem::exists(made)) << made;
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
  // Harmless parts are tidied: a trailing slash, a leading "./" and a doubled slash disappear. A
  // parent step, an absolute path and an empty name are refused.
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
  // Names come back sorted by character code, with folders among the files, so the capital F comes
  // before the small a.
  EXPECT_EQ(engine::listDirectory(dir / "speech"), (std::vector<std::string>{"French", "a.txt", "b.txt"}));
  EXPECT_TRUE(engine::listDirectory(dir / "nothing").empty());
  EXPECT_TRUE(engine::removeFile(dir / "speech/a.txt"));
  EXPECT_FALSE(engine::fileExists(dir / "speech/a.txt"));
  // Removing a file that is already gone reports false.
  EXPECT_FALSE(engine::removeFile(dir / "speech/a.txt"));
  LogCapture log;
  EXPECT_FALSE(engine::removeFile(dir / "speech/French"));  // folders are not files
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(StoreFiles, AtomicWriteReplacesWholeAndLeavesNoPartsBehind) {
  testsupport::ScratchDir dir;
  auto file = dir / "face.json";
  ASSERT_TRUE(engine::writeTextAtomically(file, "old"));
  // The length is given because the text holds a zero character: 3 + 1 + 4 = 8. Built from the
  // pointer alone, the string would stop after "new".
  ASSERT_TRUE(engine::writeTextAtomically(file, std::string("new\0text", 8)));
  EXPECT_EQ(engine::readTextFile(file), std::string("new\0text", 8));
  // A temporary file left over from either write would show up in this list.
  EXPECT_EQ(engine::listDirectory(dir.path()), (std::vector<std::string>{"face.json"}));

  LogCapture log;
  // The missing parent folder is not created; the write just fails.
  EXPECT_FALSE(engine::writeTextAtomically(dir / "missing/face.json", "x"));
  EXPECT_EQ(log.lines().size(), 1u);
  // A caller that asks for the reason gets it and writes its own line: none is logged.
  ASSERT_TRUE(engine::makeDirectory(dir / "taken.json"));
  std::string why;
  EXPECT_FALSE(engine::writeTextAtomically(dir / "taken.json", "x", &why));
  EXPECT_NE(why.find("taken.json"), std::string::npos) << why;
  EXPECT_NE(why.find("directory"), std::string::npos) << why;
  // Still the one line from the write before, so asking for the reason kept this failure out of
  // the log.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(engine::listDirectory(dir.path()), (std::vector<std::string>{"face.json", "taken.json"}));
}

// A writer keeps replacing the file with one of two large texts; a reader must only
// ever see one of them whole.
TEST(StoreFiles, ReaderNeverSeesAHalfWrittenFile) {
  testsupport::ScratchDir dir;
  auto file = dir / "picture.txt";
  // The texts differ in both letter and length, so a mixture or a cut-off copy matches neither.
  const std::string a(64 * 1024, 'a'), b(80 * 1024, 'b');
  // The file exists before the writer starts, so a read that finds nothing is a fault of the
  // replacing and counts as torn.
  ASSERT_TRUE(engine::writeTextAtomically(file, a));
  pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    for (int i = 0; i < 100; ++i) engine::writeTextAtomically(file, i % 2 ? a : b);
    ::_exit(0);
  }
  int torn = 0, reads = 0, status = 0;
  // With WNOHANG, waitpid returns 0 while the writer is still running, so reading goes on for as
  // long as it writes.
  while (::waitpid(writer, &status, WNOHANG) == 0) {
    auto text = engine::readTextFile(file);
    if (!text || (*text != a && *text != b)) ++torn;
    ++reads;
  }
  // Guards against a pass without evidence, should the writer be done before the first read.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
}

}  // namespace
