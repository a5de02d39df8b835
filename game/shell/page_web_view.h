#pragma once
// The desktop's web view, drawn in-game: the readable blocks of a simple HTML page
// (headings, paragraphs, list items) as wrapped text in a clipped frame the finger
// scrolls, with no background of its own. The privacy page registers it as the native
// dialogs' web view host while it shows.
#include <filesystem>
#include <memory>

#include "engine/display/object.h"
#include "engine/platform/native_dialogs.h"

namespace engine {
class ScrollView;
}

namespace game {

class PageWebView : public engine::WebViewHost {
 public:
  static constexpr double kPadding = 12, kBlockGap = 12;

  // The view is drawn into `parent`.
  explicit PageWebView(engine::Group& parent) : parent_(parent) {}

  void show(const std::filesystem::path& page, const engine::Rect& frame) override;
  void hide() override;

  // The frame shown, or null.
  std::shared_ptr<engine::ScrollView> frame() const;

 private:
  engine::Group& parent_;
  engine::Handle<engine::ScrollView> view_;
};

}  // namespace game
