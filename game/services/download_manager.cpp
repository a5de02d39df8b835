/*
 * Prepares a language's speech folder, reports whether its marker file is there, and clears the
 * remembered names once unpacking has succeeded.
 */
#include "game/services/download_manager.h"

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "game/services/localization.h"
#include "game/services/settings.h"

namespace game {

bool DownloadManager::check_for_root(std::string_view language) {
  // The name becomes part of a path, so it is checked before any folder is made; a refused name
  // leaves packFolder_ unchanged.
  if (!isPlainFileName(language)) {
    engine::logLine("download manager: " + engine::quoted(language) + " is no language folder");
    return false;
  }
  auto folder = engine::temporaryDir() / "speech" / std::string(language);
  engine::makeDirectory(folder);
  // Set even when the marker is missing and the result is false.
  packFolder_ = "/speech/" + std::string(language) + "/";
  return engine::fileExists(folder / std::string(kLanguagePackMarker));
}

void DownloadManager::on_unzip_finished(bool error) {
  if (error) {
    engine::logLine("Error!");
    return;
  }
  if (archive_) engine::removeFile(engine::temporaryDir() / *archive_);
  archive_.reset();
  packFolder_.reset();
}

}  // namespace game
