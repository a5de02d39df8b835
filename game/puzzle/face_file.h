#pragma once
// A letter's face settings written out by the face-authoring scenes: JSON data (never
// code) in the private temporary folder, "<letterId>.json", replaced whole, the part
// places rounded to one decimal.
#include <filesystem>
#include <string_view>

#include "engine/store/json_value.h"
#include "game/kit/characters/face_config.h"

namespace game {

engine::JsonValue faceFileJson(const FaceConfig& config);
std::filesystem::path faceFilePath(std::string_view letterId);
// False, with one "File error: " console line, when the id is not letters and digits
// only or the file cannot be written; nothing is written then.
bool saveFaceFile(const FaceConfig& config, std::string_view letterId);

}  // namespace game
