/*
 * Wraps file system calls so that failures come back as results, using error_code overloads and
 * errno instead of exceptions. The write and rename helpers call POSIX directly, because they
 * depend on syncing and on refusing to replace a name.
 */
#include "engine/store/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {

bool fileExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool makeDirectory(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The result of create_directories is not used, since it is also false for a folder that was
  // already there; this check decides.
  if (fs::is_directory(path, ec)) return true;
  logLine("files: cannot make the folder " + path.string());
  return false;
}

std::vector<std::string> listDirectory(const fs::path& path) {
  std::vector<std::string> names;
  std::error_code ec;
  // A failure while opening or stepping ends the loop, and the names gathered so far are still
  // returned.
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> readTextFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logLine("files: cannot read " + path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

bool writeTextAtomically(const fs::path& path, std::string_view text, std::string* error) {
  // Takes the error number as an argument because the cleanup before it may change errno.
  auto fail = [&](int code) {
    const std::string why = "cannot write " + path.string() + " (" + std::strerror(code) + ")";
    if (error) *error = why;
    else logLine("files: " + why);
    return false;
  };
  // The same folder means the same file system, which rename needs; mkstemp then fills in the X's
  // in place.
  std::string temp = path.string() + ".part-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(errno);
  const char* data = text.data();
  size_t left = text.size();
  bool ok = true;
  int code = 0;
  // One write may take just part of the text: if 4 of 10 bytes go out, the next pass sends the
  // other 6.
  while (ok && left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) data += n, left -= size_t(n);
    else code = n < 0 ? errno : ENOSPC;
  }
  // Synced before the rename, so that after a crash the target name does not point at data that
  // never reached the disk.
  if (ok && ::fsync(fd) != 0) ok = false, code = errno;
  // Closes even after a failure, but an earlier error code is kept.
  if (::close(fd) != 0 && ok) ok = false, code = errno;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, code = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(code);
  }
  return true;
}

bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Other errors, such as EEXIST for a taken name, end here; these two mean the flag or the call
  // is unsupported.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a new link fails when the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

bool removeFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;  // nothing to delete is not an error
  if (fs::is_directory(path, ec) || !fs::remove(path, ec)) {
    logLine("files: cannot delete " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine
