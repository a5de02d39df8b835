#pragma once
// Where the game reads and writes: the resource tree (read only), and the user's own
// private folders for data (preferences, puzzle store), temporary files and documents.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whose folders these are: the app's folder name under the user's data and cache homes,
// and the environment variable that, when set, puts every user folder under one root.
struct FolderIdentity {
  std::string name = "app";
  std::string userDirsVariable;
};
// Set once, before the first folder is asked for.
void setFolderIdentity(FolderIdentity identity);

enum class BaseDir { Resource, Temporary, Documents, Data };

// The generated resource tree: the running app's resourceDir, else the working folder.
std::filesystem::path resourceDir();
// $XDG_DATA_HOME/<name> (or ~/.local/share/<name>), made with mode 0700 on first use.
std::filesystem::path dataDir();
// $XDG_CACHE_HOME/<name>/tmp (or ~/.cache/<name>/tmp): private to the user, mode 0700,
// never a shared world-writable path.
std::filesystem::path temporaryDir();
// The data folder's "Documents", mode 0700.
std::filesystem::path documentsDir();
std::filesystem::path baseDir(BaseDir base);

// Puts every user folder under `root` (data/, tmp/, data/Documents/); an empty path
// restores the defaults. Tests point this at a scratch folder; without a call, the
// identity's environment variable does the same.
void setUserDirsRoot(const std::filesystem::path& root);

// The full path of `name` inside the base folder (names use '/' as in the resource tree).
std::filesystem::path pathFor(std::string_view name, BaseDir base = BaseDir::Resource);

// `base`/`relative`, or nothing (with one console line) when a part of `relative` is
// "..", absolute or empty, so that stored or listed text never reaches outside `base`.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& base, std::string_view relative);

}  // namespace engine
