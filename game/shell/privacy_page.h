#pragma once
// The privacy page, "Scenes.scene-privacy": the policy's readable text over a dark veil,
// with a close cross, shown over the parents' page as a modal overlay through the scene
// manager (the navigator's records stay as they are). Built anew at every opening and
// discarded when closed; it pushes its own back-key handler, so the back key closes only
// the overlay and the next one leaves the parents' page.
//
// Its close cross is drawn at its design size, whatever the interface scale: the page
// leaves the app's scale alone, so screens built later keep their size.
#include <memory>

#include "game/services/game_scene.h"

namespace game {

class PageWebView;

inline constexpr const char* kPrivacyScene = "Scenes.scene-privacy";
inline constexpr const char* kPrivacyPage = "Privacy.htm";

class PrivacyPage : public GameScene {
 public:
  static constexpr double kVeilAlpha = 0.85, kCloseWidth = 40, kCloseHeight = 39, kCloseInset = 25;

  PrivacyPage();
  ~PrivacyPage() override;

  // Shows the page over the current scene, modal.
  static void open();

  void create(engine::SceneEvent& e) override;
  void destroy(engine::SceneEvent& e) override;

 protected:
  void leaving(engine::SceneEvent& e) override;

 private:
  // Takes the text away and hides the overlay, once; `popStack` when the back-key stack
  // has not popped the page's handler itself.
  void close(bool popStack);

  std::unique_ptr<PageWebView> webView_;
  bool closed_ = false;
};

}  // namespace game
