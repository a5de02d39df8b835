#pragma once
// A resource tree like the one the build made, with some files left out or rewritten, for
// tests of bad input. Folders on the way to a changed file are real folders; everything
// else links to the build's own files.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace testsupport {

// Path inside the resource tree -> new content, or nothing to leave the file out.
using ResourceChanges = std::map<std::string, std::optional<std::string>>;

// Builds the tree in `where` (made afresh) and returns its path as text.
std::string mirrorResources(const std::filesystem::path& where, const ResourceChanges& changes);

}  // namespace testsupport
