#pragma once
// The small picture puzzle "pic" of tests/fixtures/picture (a "Shadow", a "Solution" with
// a looping rig, three pieces, one with a start place), laid into a scratch copy of the
// built resources: the game's own puzzle folder holds only the letters.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/resource_mirror.h"

namespace testsupport {

// `leaveOut` names fixture files (relative to the fixture root) not to copy.
inline std::string pictureResources(const std::filesystem::path& where, const std::string& leaveOut = {}) {
  namespace fs = std::filesystem;
  const fs::path from = fs::path(QUORVEL_TEST_FIXTURES) / "picture";
  ResourceChanges changes;
  for (const auto& e : fs::recursive_directory_iterator(from)) {
    if (!e.is_regular_file()) continue;
    const std::string relative = fs::relative(e.path(), from).generic_string();
    if (!leaveOut.empty() && relative.starts_with(leaveOut)) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    changes[relative] = bytes.str();
  }
  return mirrorResources(where, changes);
}

}  // namespace testsupport
