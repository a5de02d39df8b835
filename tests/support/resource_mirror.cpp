/*
 * Rebuilds the resource tree from real folders and symbolic links, then writes the changed files
 * into it. Folders above a change must be real, because writing through a linked folder would
 * alter the build's own tree.
 */
#include "support/resource_mirror.h"

#include <fstream>
#include <set>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

void mirror(const fs::path& from, const fs::path& to, const fs::path& inside, const std::set<fs::path>& realFolders,
            const ResourceChanges& changes) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path relative = inside / entry.path().filename();
    const fs::path target = to / entry.path().filename();
    if (realFolders.count(relative)) {
      mirror(entry.path(), target, relative, realFolders, changes);
    } else if (!changes.count(relative.generic_string())) {
      // A changed file gets no link, as writing to it later would follow the link and overwrite
      // the original.
      fs::create_symlink(entry.path(), target);
    }
  }
}

}  // namespace

std::string mirrorResources(const fs::path& where, const ResourceChanges& changes) {
  std::set<fs::path> realFolders;
  // For "a/b/c.json" this collects a/b and a. Paths must be relative, since the walk ends only at
  // an empty parent.
  for (const auto& [path, content] : changes)
    for (fs::path p = fs::path(path).parent_path(); !p.empty(); p = p.parent_path()) realFolders.insert(p);
  fs::remove_all(where);
  mirror(QUORVEL_RESOURCES_DIR, where, {}, realFolders, changes);
  for (const auto& [path, content] : changes) {
    // Only a missing value leaves the file out; an empty string still writes an empty file.
    if (!content) continue;
    fs::create_directories((where / path).parent_path());  // a folder the build has none of
    std::ofstream(where / path, std::ios::binary) << *content;
  }
  return where.string();
}

}  // namespace testsupport
