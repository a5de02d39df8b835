#pragma once
// The game's name as the desktop shows it, and the name of its own folders.
#include "engine/store/folders.h"

namespace game {

inline constexpr const char* kGameName = "Quorvel";

// "quorvel" folders under the user's data and cache homes; QUORVEL_USER_DIRS moves them
// all (a fresh profile for a developer run).
inline engine::FolderIdentity folderIdentity() { return {.name = "quorvel", .userDirsVariable = "QUORVEL_USER_DIRS"}; }

}  // namespace game
