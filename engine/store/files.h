#pragma once
// File operations the game needs; failures print one console line and answer false/nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

bool fileExists(const std::filesystem::path& path);
// Letters a-z and A-Z, digits, '_' and '-' only, and not empty: a name that is safe as a
// file's stem whatever folder it is put in (the rule for names read from data files).
bool isPlainFileName(std::string_view name);
// Makes the folder and any missing parents; true when it exists afterwards.
bool makeDirectory(const std::filesystem::path& path);
// Entry names of a folder, sorted; empty when it is missing.
std::vector<std::string> listDirectory(const std::filesystem::path& path);
std::optional<std::string> readTextFile(const std::filesystem::path& path);
// Writes to a temporary name beside the target, syncs and renames over it, so a reader
// sees either the old file or the whole new one, never a part. A failure logs one line,
// or, when `error` is given, puts the reason there instead for the caller's own line.
bool writeTextAtomically(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
// Renames `from` to `to` only when nothing is called `to` yet (never over a file); false,
// quietly, when `to` exists or the rename fails.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file (not a folder); true when it existed and is gone.
bool removeFile(const std::filesystem::path& path);

}  // namespace engine
