/*
 * Looks up a letter's stored face settings, returning the fallback without a store, a resource
 * file named by the key or a saved value.
 */
#include "game/kit/characters/letter_face.h"

#include <filesystem>
#include <system_error>

#include "engine/store/preferences.h"
#include "game/services/settings.h"
#include "game/services/theme_paths.h"

namespace game {

FaceConfig letterFaceConfig(const engine::Preferences* store, const std::filesystem::path& resources,
                            std::string_view letterId, const FaceConfig& fallback) {
  const std::string key = faceSettingsKey(letterId);
  std::error_code ec;
  // The error code overload makes a failed file query count as no file instead of throwing.
  if (!store || !std::filesystem::is_regular_file(resources / key, ec)) return fallback;
  const auto stored = store->getSavedValue(key);
  if (!stored) return fallback;
  return faceConfigFromJson(*stored, key);
}

}  // namespace game
