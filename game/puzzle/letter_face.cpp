/*
 * Reads a letter's saved face settings under a key that doubles as its path below the resources
 * folder, and returns a default FaceConfig when the store, the file or the saved value is absent.
 */
#include "game/puzzle/letter_face.h"

#include <filesystem>
#include <system_error>

#include "engine/store/preferences.h"
#include "game/shell/settings.h"

namespace game {

std::string faceSettingsKey(std::string_view letterId) {
  return "Assets/" + std::string(kThemeWord) + "/PuzzleData/" + std::string(letterId);
}

FaceConfig letterFaceConfig(const engine::Preferences* store, const std::filesystem::path& resources,
                            std::string_view letterId) {
  const std::string key = faceSettingsKey(letterId);
  std::error_code ec;
  // With the error_code overload a failed lookup counts as no file instead of throwing.
  if (!store || !std::filesystem::is_regular_file(resources / key, ec)) return {};
  const auto stored = store->getSavedValue(key);
  if (!stored) return {};
  return faceConfigFromJson(*stored, key);
}

}  // namespace game
