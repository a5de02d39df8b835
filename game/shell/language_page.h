#pragma once
// The language page: every language of the list over the dimmed backdrop, the current
// one marked; a tap on a row makes it the app's language and returns to the scene the
// page came from. A drag of more than 10 units scrolls the list instead.
#include <string>

#include "engine/display/object.h"
#include "game/services/game_scene.h"

namespace engine {
class ScrollView;
}

namespace game {

struct LanguageEntry;

// "German (Deutsch)"; the English name alone when both names agree; plain "English"
// reads "English (International)".
std::string languageRowLabel(const LanguageEntry& entry);

class LanguagePage : public GameScene {
 public:
  static constexpr double kRowHeight = 60, kListTop = 60, kDragSlop = 10, kCurrentRowOffset = 110, kFiller = 70;

  void create(engine::SceneEvent& e) override;

 protected:
  // The rows' listeners belong to the show, so they go when the page is left.
  void entering(engine::SceneEvent& e) override;

 private:
  void buildRows();
  void listenToRows();
  void pick(const LanguageEntry& entry);

  std::shared_ptr<engine::ScrollView> scroller_;
};

}  // namespace game
