#pragma once
// Where the game reads and writes: the resource tree (read only), and the user's own
// private folders for data (preferences, puzzle store), temporary files and documents.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

enum class BaseDir { Resource, Temporary, Documents, Data };

// The generated resource tree: the running app's resourceDir, else the working folder.
std::filesystem::path resourceDir();
// $XDG_DATA_HOME/quorvel (or ~/.local/share/quorvel), made with mode 0700 on first use.
std::filesystem::path dataDir();
// $XDG_CACHE_HOME/quorvel/tmp (or ~/.cache/quorvel/tmp): private to the user, mode 0700,
// never a shared world-writable path.
std::filesystem::path temporaryDir();
// The data folder's "Documents", mode 0700.
std::filesystem::path documentsDir();
std::filesystem::path baseDir(BaseDir base);

// Puts every user folder under `root` (data/, tmp/, data/Documents/); an empty path
// restores the defaults. Tests point this at a scratch folder; without a call, the
// environment's QUORVEL_USER_DIRS does the same (a fresh profile for a developer run).
void setUserDirsRoot(const std::filesystem::path& root);

// The full path of `name` inside the base folder (names use '/' as in the resource tree).
std::filesystem::path pathFor(std::string_view name, BaseDir base = BaseDir::Resource);

// `base`/`relative`, or nothing (with one console line) when a part of `relative` is
// "..", absolute or empty, so that stored or listed text never reaches outside `base`.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& base, std::string_view relative);

}  // namespace engine
