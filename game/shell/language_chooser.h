#pragma once
// The two-column language chooser, "common.scene-languages" (reached with --scene only):
// the languages of the list by their display names, five in the left column and every
// later one in the right column, 225 further right; a tick beside the current language.
// A pick makes it every game's language (saved) and slides up to the scene named by
// `coming_from`, else home; the close button does the same without a pick; the back key
// slides down home. The scene manager moves directly (the navigator's records stay).
// Rows that run past the bottom of the screen scroll into view.
#include <memory>
#include <string>

#include "game/services/game_scene.h"

namespace engine {
class ScrollView;
}

namespace game {

struct LanguageEntry;

inline constexpr const char* kLanguageChooserScene = "common.scene-languages";

class LanguageChooser : public GameScene {
 public:
  static constexpr int kLeftColumnRows = 5;
  static constexpr double kRowStep = 45, kColumnStep = 225, kLabelWidth = 150, kLabelSize = 22, kLeftCentre = 25,
                          kTickWidth = 19, kTickHeight = 18, kTickLeft = 15, kCloseSize = 42, kCloseInset = 10,
                          kDragSlop = 10, kMoveMs = 400;

  void create(engine::SceneEvent& e) override;
  const std::string& returnScene() const { return returnScene_; }

 protected:
  void backPressed() override;

 private:
  void buildRows();
  void buildClose();
  void pick(const LanguageEntry& entry);
  void leaveFor(const std::string& scene, bool down);

  std::string returnScene_;
  std::shared_ptr<engine::ScrollView> list_;
};

}  // namespace game
