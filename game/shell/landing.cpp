/*
 * Lays out the home screen: a backdrop, a centred row of cards, a title at the top and the footer
 * at the bottom. Each part is measured after it is built and then scaled or placed against the
 * visible screen, so measuring has to follow the inserting. Cards and footer buttons leave through
 * the Director, most of them with animateBottomTo and the language button with animateTopTo. Each
 * part is added to the view in turn, the backdrop first so that it lies behind the rest.
 */
#include "game/shell/landing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/footer.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/styled_text.h"
#include "game/services/theme_paths.h"

namespace game {

void LandingScene::create(engine::SceneEvent&) {
  globals().analytics->selectContent("scene_enter", "Landing");
  view().insert(Background::construct());
  buildCards();
  buildTitle();
  buildFooter();
}

void LandingScene::buildCards() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  const double gap = g.aspect == "wi" ? 10 : 5;
  auto row = engine::Group::construct(&view());
  row->name = "cards";
  for (size_t i = 0; i < kHomeCards.size(); ++i) {
    const HomeCard& info = kHomeCards[i];
    auto card = engine::Group::construct(row.get());
    card->name = std::string("card ") + info.target;
    auto picture = engine::Image::construct(card.get(), themePath(info.picture), kPictureWidth,
                                            kPictureHeight);
    // The four frames repeat along the row: cards 0 to 3 use home-1 to home-4, and card 4 starts
    // again at home-1.
    std::string frame = "home-" + std::to_string(i % 4 + 1);
    // Built after the picture in the same group, so the frame is drawn over the picture's edges.
    Button::constructFromSheet({.off = frame, .on = frame, .parent = card.get(), .ax = 0.5, .ay = 0.5});
    (void)picture;
    card->xScale = card->yScale = g.globalScale;
    // The gap is scaled along with the frame, which keeps the spacing in proportion at any
    // globalScale.
    card->x = double(i) * (kFrameWidth + gap) * g.globalScale;
    // The pressed mark is set by the first press and never cleared.
    auto pressed = std::make_shared<bool>(false);
    std::string target = info.target;
    // The card keeps the touch, so a release far above or below it still counts.
    engine::DisplayObject* self = card.get();
    auto* input = &g.app.service<engine::Input>();
    card->addTouchListener([pressed, target, self, input](engine::TouchEvent& t) {
      if (t.phase == engine::TouchPhase::Began) {
        *pressed = true;
        input->setFocus(self, t.id);
      }
      // Only sideways travel is compared, so a drag along the row is not taken for a tap.
      if (t.phase == engine::TouchPhase::Ended && *pressed && std::abs(t.x - t.xStart) < kTapSlop) {
        auto& g = globals();
        g.sound_controls->play_effect("button");
        g.analytics->selectContent("main_menu_selection", target);
        g.Director->animateBottomTo(target);
      }
      return true;
    });
  }
  engine::Rect box = row->localBounds();
  // The row only ever shrinks. A row 600 wide on a screen of 480 gets 0.9 * 480 / 600 = 0.72,
  // while one 400 wide keeps scale 1.
  double scale = std::min(1.0, 0.9 * screen.width() / box.width());
  row->xScale = row->yScale = scale;
  // Cards are centred on their own positions, so the box starts left of 0 and its true middle has
  // to be used. With xMin -60 and width 600 the middle is 240, and x becomes 240 - 240 * 0.72 =
  // 67.2.
  row->x = screen.width() / 2 - (box.xMin + box.width() / 2) * scale;
  row->y = screen.height() / 2 - (box.yMin + box.height() / 2) * scale;
}

void LandingScene::buildTitle() {
  auto& g = globals();
  // Centred on the screen like the cards, which may show a little more than the content area.
  const engine::Rect screen = actualContent();
  bool english = g.language == "English" || g.language == "English(UK)";
  TextStyle style{.font = english ? "DoctorSoosBold.ttf" : "Roboto-Bold.ttf", .ax = 0.5, .ay = 1, .color = "fe0030"};
  auto title = StyledText::renderWithStyle(&view(), "Quorvel Puzzle", english ? 60 : 50, style);
  title->name = "title";
  double w = title->mainText->width();
  // Shrinks a title wider than 80% of the screen: at 480 the limit is 384, so a text 512 wide is
  // drawn at 0.75.
  if (w > 0.8 * screen.width()) title->xScale = title->yScale = 0.8 * screen.width() / w;
  // Anchored at its bottom centre: its top comes 15 units below the top edge.
  title->x = screen.width() / 2;
  // The height must be multiplied by the final scale, so this follows the shrinking: a text 80
  // high at 0.75 gives 15 + 60 = 75.
  title->y = 15 + title->mainText->height() * title->yScale;
}

void LandingScene::buildFooter() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  auto* director = g.Director.get();
  auto* scenes = &g.app.service<engine::SceneManager>();
  // The parents' and more-apps pages come later; until they exist their buttons rest.
  auto openDown = [director, scenes](const char* scene) {
    return [director, scenes, scene] {
      if (scenes->isRegistered(scene)) director->animateBottomTo(scene);
    };
  };
  auto bar = Footer::construct(&view());
  bar->onLanguageSelected.connect(*this, [director] { director->animateTopTo("Scenes.scene-languages"); });
  bar->onInfoSelected.connect(*this, openDown("Scenes.scene-parents"));
  bar->onMoreAppsSelected.connect(*this, openDown("Scenes.scene-more-apps"));
  engine::Rect box = bar->localBounds();
  // yMax is the bar's bottom edge in its own coordinates; taking it off leaves that edge 5 above
  // the screen's bottom, wherever the bar's origin lies.
  bar->y = screen.height() - 5 - box.yMax;
}

}  // namespace game
