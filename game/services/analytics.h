#pragma once
// Analytics events: every one is "select_content" with a content type and an item id.
// Without the native library nothing is recorded.
#include <string>

namespace engine {
class AdsLibrary;
}

namespace game {

struct AnalyticsParams {
  std::string content_type, item_id;
};

class Analytics {
 public:
  Analytics() = default;
  // Over the library: sets up its analytics once.
  explicit Analytics(engine::AdsLibrary* library);

  void logEvent(const std::string& name, const AnalyticsParams& params);
  // The form every caller uses: "select_content".
  void selectContent(const std::string& contentType, const std::string& itemId) {
    logEvent("select_content", {contentType, itemId});
  }

 private:
  engine::AdsLibrary* library_ = nullptr;
};

}  // namespace game
