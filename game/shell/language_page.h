#pragma once
// The language page: every language of the list over the dimmed backdrop, the current
// one marked; a tap on a row makes it the app's language and returns to the scene the
// page came from. A drag of more than 10 units scrolls the list instead.
#include <string>
#include <vector>

#include "engine/display/object.h"
#include "game/services/game_scene.h"
#include "game/services/localization.h"

namespace engine {
class ScrollView;
}

namespace game {

// "German (Deutsch)"; the English name alone when both names agree; plain "English"
// reads "English (International)".
std::string languageRowLabel(const LanguageEntry& entry);

class LanguagePage : public GameScene {
 public:
  static constexpr double kRowHeight = 60, kListTop = 60, kDragSlop = 10, kCurrentRowOffset = 110, kFiller = 70;
  // Far beyond any real list (a few dozen languages): the rest of a longer one is cut.
  static constexpr size_t kMaxRows = 500;

  void create(engine::SceneEvent& e) override;

 protected:
  // The rows' listeners belong to the show, so they go when the page is left.
  void entering(engine::SceneEvent& e) override;

 private:
  void buildRows();
  void listenToRows();
  void pick(const LanguageEntry& entry);

  struct Row {
    engine::Handle<engine::Group> group;
    LanguageEntry entry;
  };

  std::shared_ptr<engine::ScrollView> scroller_;
  std::vector<Row> rows_;  // the rows in list order, as built
};

}  // namespace game
