#pragma once
// The face-authoring slides ("Scenes.Puzzle.main-menu-list"), a tool no screen opens:
// one carousel page per cyrillic letter showing its cartoon face and a Save button that
// writes the face's settings out. A settings image leads to the difficulty panel; the
// home button and the back key go home.
//
// The scene leaves `letters_to_code` on the cyrillic table: every letter game picks its
// own table when it is built, so nothing else reads it as this scene left it.
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/button.h"
#include "game/kit/characters/face.h"
#include "game/kit/widgets/slider.h"
#include "game/services/game_scene.h"
#include "game/services/scene_params.h"

namespace game {

inline constexpr const char* kFaceSlidesScene = "Scenes.Puzzle.main-menu-list";

class FaceSlides : public GameScene {
 public:
  static constexpr double kFaceScale = 0.35;
  static constexpr int kLettersPerPickerPage = 10;  // how bobject_index counts pages

  // This scene's face for a letter without stored settings: the default with white paint
  // and lids.
  static FaceConfig defaultFace();
  // The page that `bobject_index` opens: ⌊(index − 1) / 10⌋ + 1, within 1 to `pages`.
  static int pageFor(int bobjectIndex, int pages);

  void create(engine::SceneEvent& e) override;
  void destroy(engine::SceneEvent& e) override;

  struct Page {
    std::string letterId;
    engine::GroupPtr group;
    std::shared_ptr<Face> face;  // none when the letter's silhouette is missing
    std::shared_ptr<engine::PushButton> save;
  };
  const std::vector<Page>& pages() const { return pages_; }
  const std::vector<LetterColorSet>& colorSets() const { return colorSets_; }
  const std::shared_ptr<Slider>& slider() const { return slider_; }

  // The Save of a page (from 0): the face's settings into "<letterId>.json"; then, when
  // the app has a face unit of the letter, that record into the store under the bare id.
  void save(size_t page);

 protected:
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override;  // slides down to home

 private:
  Page buildPage(const std::string& letterId, const LetterColorSet& colors);
  void go(const std::string& scene, bool down);

  std::vector<LetterColorSet> colorSets_;
  std::vector<Page> pages_;
  std::shared_ptr<Slider> slider_;
  bool leaving_ = false;
};

}  // namespace game
