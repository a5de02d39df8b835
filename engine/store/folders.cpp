#include "engine/store/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Held in a function, as the identity may be set during static initialisation.
FolderIdentity& identity() {
  static FolderIdentity id;
  return id;
}
fs::path gUserRoot;  // empty: the XDG defaults

// Folders we may not use -> the private stand-ins made for them. A stand-in lives for the
// run only: it is removed at exit, so refused folders leave nothing behind.
struct StandIns {
  std::map<fs::path, fs::path> replaced;
  ~StandIns() {
    std::error_code ec;
    for (const auto& [refused, made] : replaced) fs::remove_all(made, ec);
  }
};
StandIns& standIns() {
  static StandIns s;
  return s;
}

fs::path envDir(const char* variable, const char* homeFallback) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;  // relative XDG values are invalid by the standard
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/") / homeFallback;
}

// The folder `dir` stands for when it is ours alone: a real folder owned by this user,
// or a link to one (then the link's target). Its mode is made 0700.
std::optional<fs::path> privateFolder(const fs::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return std::nullopt;
  fs::path folder = dir;
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    folder = fs::canonical(dir, ec);
    if (ec || ::lstat(folder.c_str(), &st) != 0) return std::nullopt;
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return std::nullopt;
  if ((st.st_mode & 0777) != 0700) ::chmod(folder.c_str(), 0700);
  return folder;
}

// Makes `dir` (and its parents) and checks that it is ours alone. A folder someone else
// owns, or anything that is no folder, is not used: a fresh private folder is made instead.
fs::path ensurePrivate(const fs::path& dir) {
  auto& replaced = standIns().replaced;
  if (auto it = replaced.find(dir); it != replaced.end()) return it->second;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (auto folder = privateFolder(dir)) return *folder;
  std::string pattern = (fs::temp_directory_path(ec) / (identity().name + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data())) {
    logLine("folders: " + dir.string() + " is not a private folder of this user; using " + pattern + " for this run");
    return replaced[dir] = pattern;
  }
  logLine("folders: cannot make a private folder for " + dir.string());
  return dir;
}

}  // namespace

void setFolderIdentity(FolderIdentity id) { identity() = std::move(id); }

void setUserDirsRoot(const fs::path& root) { gUserRoot = root; }

namespace {
fs::path userRoot() {
  if (!gUserRoot.empty()) return gUserRoot;
  const char* env = identity().userDirsVariable.empty() ? nullptr : std::getenv(identity().userDirsVariable.c_str());
  return env && *env ? fs::path(env) : fs::path();
}
}  // namespace

fs::path resourceDir() {
  if (App::exists() && !App::current().config().resourceDir.empty()) return App::current().config().resourceDir;
  std::error_code ec;
  return fs::current_path(ec);
}

fs::path dataDir() {
  if (auto root = userRoot(); !root.empty()) return ensurePrivate(root / "data");
  return ensurePrivate(envDir("XDG_DATA_HOME", ".local/share") / identity().name);
}

fs::path temporaryDir() {
  if (auto root = userRoot(); !root.empty()) return ensurePrivate(root / "tmp");
  return ensurePrivate(envDir("XDG_CACHE_HOME", ".cache") / identity().name / "tmp");
}

fs::path documentsDir() { return ensurePrivate(dataDir() / "Documents"); }

fs::path baseDir(BaseDir base) {
  switch (base) {
    case BaseDir::Temporary: return temporaryDir();
    case BaseDir::Documents: return documentsDir();
    case BaseDir::Data: return dataDir();
    case BaseDir::Resource: break;
  }
  return resourceDir();
}

fs::path pathFor(std::string_view name, BaseDir base) { return baseDir(base) / fs::path(name).relative_path(); }

std::optional<fs::path> safeJoin(const fs::path& base, std::string_view relative) {
  fs::path out = base;
  bool bad = relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos;
  size_t start = 0;
  while (!bad && start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part == "..") bad = true;
    else if (!part.empty() && part != ".") out /= std::string(part);
    start = end + 1;
  }
  if (bad) {
    logLine("folders: refused the path " + quoted(relative) + " under " + base.string());
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
