#pragma once
// A letter's cartoon face settings. Nothing in the game writes them: a letter has
// settings of its own only when a resource file names its key, and only then is the
// preferences store asked; every other letter shows the default face.
#include <filesystem>
#include <string>
#include <string_view>

#include "game/kit/characters/face_config.h"

namespace engine {
class Preferences;
}

namespace game {

// The stored record, checked field by field; `fallback` (the default face unless given)
// without the file under `resources`, the store or a stored table.
FaceConfig letterFaceConfig(const engine::Preferences* store, const std::filesystem::path& resources,
                            std::string_view letterId, const FaceConfig& fallback = {});

}  // namespace game
