#pragma once
// The contract of language packs in the temporary directory ("speech/<language>/",
// complete when it holds the marker file). This edition downloads nothing.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DownloadManager {
 public:
  void download_language(std::string_view language) {}
  void download(std::string_view url, std::string_view target) {}
  // Makes "speech/<language>/" in the temporary directory; true when the pack is complete.
  bool check_for_root(std::string_view language);
  // The end of unpacking an archive: removes the archive, forgets it and the pack folder.
  void on_unzip_finished(bool error);

  const std::optional<std::string>& packFolder() const { return packFolder_; }

 private:
  std::optional<std::string> packFolder_, archive_;
};

}  // namespace game
