/*
 * Builds the hub's view from back to front and sends the player on to other scenes. create lays
 * the backdrop, cards, title and footer. The cards must come before the title, because buildCards
 * stores the row's top in rowY_ and buildTitle places the text from it. Cards and footer both
 * leave through the shared director. The first card's breathing is remembered in the app, not in
 * the scene, so a rebuilt hub does not start it again.
 */
#include "game/pony/games_hub.h"

#include <memory>

#include "engine/anim/sequence.h"
#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/footer.h"
#include "game/kit/widgets/styled_text.h"
#include "game/services/app_settings.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

struct HubRun {
  explicit HubRun(engine::App&) {}
  bool breathed = false;
};

}  // namespace

// An empty entry counts as a missing one, so the title is never blank.
std::string hubTitle(const std::string& language) {
  const auto& titles = appSettings().titles;
  auto it = titles.find(language);
  return it != titles.end() && !it->second.empty() ? it->second : "Pony Games";
}

bool& hubCardBreathed(engine::App& app) { return app.service<HubRun>().breathed; }

void GamesHub::create(engine::SceneEvent&) {
  globals().analytics->selectContent("scene_enter", "Landing");
  view().insert(Background::construct());
  buildCards();
  buildTitle();
  buildFooter();
}

void GamesHub::entered(engine::SceneEvent&) {
  auto& g = globals();
  g.ads->hideAd();
  g.ads->hidePanel();
}

// The cards are laid out from the row's own origin first; only then is the row's size known and
// the row centred.
void GamesHub::buildCards() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  const double gap = g.aspect == "wi" ? kWideGap : kGap;
  auto row = engine::Group::construct(&view());
  row->name = "cards";
  engine::ObjectPtr first;
  for (size_t i = 0; i < kGameCards.size(); ++i) {
    const GameCard& info = kGameCards[i];
    auto card = engine::Group::construct(row.get());
    card->name = std::string("card ") + info.target;
    auto picture = engine::Image::construct(card.get(), themePath(info.picture), kPictureWidth, kPictureHeight);
    picture->anchorX = picture->anchorY = 0.5;
    // Frames run from "home-1" to "home-4". The same frame serves both button states, so a press
    // does not change the look, and the card's own listener does the work.
    const std::string frame = "home-" + std::to_string(i + 1);
    Button::constructFromSheet({.off = frame, .on = frame, .parent = card.get(), .ax = 0.5, .ay = 0.5});
    // x is the card's middle. At a global scale of 1 and a gap of 20 the cards stand at 70, 210,
    // 350 and 490.
    card->x = (kFrameWidth + gap) * g.globalScale * double(i) + kFrameWidth / 2 + 10;
    card->y = kFrameHeight / 2 + 20;
    card->xScale = card->yScale = g.globalScale;
    // No movement threshold and no focus: a touch counts where it ends.
    std::string target = info.target;
    card->addTouchListener(
        [this, target](engine::TouchEvent& t) {
          // Every phase is answered with true, but only an ended touch goes on, and not while the
          // scene is moving, so a second tap cannot start another transition.
          if (t.phase != engine::TouchPhase::Ended || moving()) return true;
          auto& g = globals();
          g.sound_controls->play_effect("button");
          g.analytics->selectContent("main_menu_selection", target);
          g.Director->animateBottomTo(target);
          return true;
        },
        token());
    if (i == 0) first = card;
  }
  row->x = (screen.width() - row->width()) * 0.5;
  row->y = (screen.height() - row->height()) * 0.5;
  rowY_ = row->y;
  bool& breathed = hubCardBreathed(g.app);
  if (!breathed) {
    breathed = true;
    breathe(first, g.globalScale);
  }
}

// Each run takes 2000 ms, up by 0.2 and back, and then calls itself again, so the card breathes
// until the scene's token ends it. The resting scale is handed on rather than read from the card,
// so it cannot drift from round to round.
void GamesHub::breathe(const engine::ObjectPtr& card, double scale) {
  using engine::Prop;
  engine::playSequence(card,
                       {.steps = {{.to = {{Prop::XScale, scale + kBreath}, {Prop::YScale, scale + kBreath}},
                                   .time = kBreathMs,
                                   .transition = "outBack"},
                                  {.to = {{Prop::XScale, scale}, {Prop::YScale, scale}},
                                   .time = kBreathMs,
                                   .transition = "outExpo"}},
                        .onComplete = [this, scale](engine::DisplayObject& o) { breathe(o.shared_from_this(), scale); },
                        .owner = token()});
}

void GamesHub::buildTitle() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  const bool english = g.language == "English" || g.language == "English(UK)";
  TextStyle style{.font = english ? "DoctorSoosBold.ttf" : "Roboto-Bold.ttf", .ax = 0.5, .ay = 1, .color = "fe0030"};
  auto title = StyledText::renderWithStyle(&view(), hubTitle(g.language), english ? 60 : 50, style);
  title->name = "title";
  const double w = title->mainText->width();
  // Long titles shrink to 80% of the screen: a text 1000 wide on a screen of 1000 is scaled by
  // 0.8.
  if (w > 0.8 * screen.width()) title->xScale = title->yScale = 0.8 * screen.width() / w;
  // Centred on the screen like the cards (the home scene's rule), halfway between the
  // top edge and the row.
  const double h = title->mainText->height() * title->yScale;
  title->x = screen.width() / 2;
  // The text hangs from its bottom edge, hence the added half height. With the row at 200 and a
  // text 60 high, y is 130 and the text spans 70 to 130, its middle at 100.
  title->y = rowY_ / 2 + h / 2;
}

void GamesHub::buildFooter() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  // The handlers below hold this plain pointer and do not keep the director alive, so it has to
  // outlast them.
  auto* director = g.Director.get();
  auto bar = Footer::construct(&view());
  bar->name = "footer";
  bar->onLanguageSelected.connect(*this, [director] { director->animateTopTo("Scenes.scene-languages"); });
  bar->onInfoSelected.connect(*this, [director] { director->animateBottomTo("Scenes.scene-parents"); });
  bar->onMoreAppsSelected.connect(*this, [director] { director->animateBottomTo("Scenes.scene-more-apps"); });
  const engine::Rect box = bar->localBounds();
  // The footer's bounds need not start at its origin, so their offset is taken off. A bar 400 wide
  // reaching from -200 to 200 on a screen of 480 gets x 240, which puts its left edge at 40.
  bar->x = (screen.width() - bar->width()) * 0.5 - box.xMin;
  bar->y = screen.height() - 5 - box.yMax;
}

}  // namespace game
