// The home scene: each card opens its scene and logs it, the 30-unit horizontal slop, the
// title's font by language, the row fitted to the screen, and the back key at first start.
#include <gtest/gtest.h>

#include "engine/display/text.h"
#include "game/kit/widgets/footer.h"
#include "game/kit/widgets/styled_text.h"
#include "game/shell/landing.h"
#include "support/game_app.h"
#include "support/kit_art.h"

namespace {

using testsupport::GameApp;

// Runs the home scene in a GameApp harness: a test launches the game, sends touches or key
// presses, lets the move finish, then reads the current scene, the logged events or the bounds of
// what is shown. centreOf turns an object's content bounds into a touch point, so a press lands on
// it wherever the layout put it. The card test keeps one app so its events add up over the visits,
// while tests with separate cases build a new app for each. The last test compares a rendered
// picture with the art it was built from.
engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

TEST(HomeLanding, EachCardOpensItsSceneSlidingDownAndLogsIt) {
  GameApp app;
  app.launch({.fakeAds = true});
  std::vector<std::string> expected;
  // The loop must end back at home before the next card, as the first assertion checks. The
  // expected list grows in card order, which the comparison after the loop relies on.
  for (const auto& card : game::kHomeCards) {
    SCOPED_TRACE(card.target);
    ASSERT_EQ(app.current(), "Scenes.landing");
    ASSERT_TRUE(app.h().tapOn(std::string("card ") + card.target));
    app.h().settle();
    EXPECT_EQ(app.current(), card.target);
    EXPECT_EQ(app.g().Director->previousScene, "Scenes.landing");
    expected.push_back(card.target);
    app.h().pressKey("back");  // the game's own handler goes home, maybe through an advert break
    if (std::string(card.target) == "Scenes.Games.scene-ninja") {  // its first press pauses
      app.h().advance(600);
      app.h().pressKey("back");
    }
    // An advert break may come between the game and home, so the wait is for the named scene
    // rather than for one move to end.
    ASSERT_TRUE(app.reach("Scenes.landing"));
    app.h().advance(500);
  }
  // Whole lists are compared, so the order counts, and an extra entry logged on the way home would
  // fail too.
  EXPECT_EQ(app.events("main_menu_selection"), expected);
  // Every visit of the home scene logs it once, the returns from the games too.
  EXPECT_EQ(app.events("scene_enter"), std::vector<std::string>(6, "Landing"));
  // The text after << is evaluated only when the check fails, and then there is at least one line,
  // so front() never reads an empty list.
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST(HomeLanding, OnlyAHorizontalMoveOfThirtyUnitsOrMoreKeepsACardShut) {
  struct Case {
    double dx, dy;
    bool opens;
  } cases[] = {{0, 0, true}, {29, 0, true}, {-29, 0, true}, {30, 0, false}, {-30, 0, false}, {0, 150, true}, {80, 5, false}};
  // The cases sit on both sides of the limit in both directions: 29 and -29 open, 30 and -30 do
  // not. A vertical move of 150 still opens, since the height plays no part. An opening case
  // leaves home, hence the new app each time.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    GameApp app;
    app.launch();
    auto card = app.h().find("card Scenes.Soup.Soup");
    ASSERT_TRUE(card);
    engine::Point p = centreOf(card);
    app.h().drag(p, {p.x + c.dx, p.y + c.dy});
    app.h().settle();
    EXPECT_EQ(app.current(), c.opens ? "Scenes.Soup.Soup" : "Scenes.landing");
  }
}

TEST(HomeLanding, TheTitleFontFollowsTheLanguage) {
  struct Case {
    const char* locale;
    const char* font;
    double size;
  } cases[] = {{"en", "DoctorSoosBold.ttf", 60}, {"fr", "Roboto-Bold.ttf", 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    GameApp app;
    app.launch({.locale = c.locale});
    auto title = app.h().findAs<game::StyledText>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->mainText->options().font, c.font);
    EXPECT_EQ(title->mainText->options().fontSize, c.size);
    // The title is held by its top edge, so sizes 60 and 50 must both start 15 units from the top,
    // within half a unit.
    EXPECT_NEAR(title->mainText->contentBounds().yMin, 15, 0.5);
    EXPECT_NEAR(centreOf(title->mainText).x, app.h().visibleArea().width() / 2, 0.5);
  }
}

TEST(HomeLanding, TheCardRowKeepsItsSizeWhenItFitsAndShrinksToNinetyPercentOtherwise) {
  struct Case {
    int w, h;
    bool shrinks;
  } cases[] = {{2048, 1024, false}, {1024, 768, true}};
  // A 2:1 window leaves room for the full row, a 4:3 one does not. The centring checks apply to
  // both.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    GameApp app;
    auto& g = app.launch({.windowWidth = c.w, .windowHeight = c.h});
    auto row = app.h().find("cards");
    ASSERT_TRUE(row);
    engine::Rect screen = app.h().visibleArea();
    double width = screen.width();
    engine::Rect b = row->contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, width / 2, 0.5);
    EXPECT_NEAR((b.yMin + b.yMax) / 2, screen.height() / 2, 0.5);
    if (c.shrinks) {
      // The shrunken row is measured against the visible width, so a visible width of 1000 would
      // call for a row of 900.
      EXPECT_NEAR(b.width(), 0.9 * width, 0.5);
    } else {
      EXPECT_DOUBLE_EQ(row->xScale, 1);
      // Five cards of 120 with four gaps between them: 4 * 130 + 120 = 640 with the wide gap of
      // 10, or 4 * 125 + 120 = 620 with the gap of 5, before globalScale is applied.
      double gap = g.aspect == "wi" ? 10 : 5;
      EXPECT_NEAR(b.width(), (4 * (120 + gap) + 120) * g.globalScale, 1);
    }
  }
}

TEST(HomeLanding, TheBackKeyQuitsAtFirstStartAndDoesNothingAfterAPassThrough) {
  GameApp app;
  app.launch();
  app.h().pressKey("back");
  EXPECT_TRUE(app.h().app().quitRequested());

  // The second half needs a fresh launch, because the first one has already asked to quit and the
  // same question is put again at the end.
  auto& g = app.launch();
  // The helper scene is told through next_scene to go on to home, so home is entered from another
  // scene this time and not as the first scene of the run.
  g.Director->animateFadeTo("Scenes.transition-helper", game::SceneParams{.next_scene = "Scenes.landing"});
  app.h().settle();
  ASSERT_EQ(app.current(), "Scenes.landing");
  app.h().advance(600);
  app.h().pressKey("back");
  app.h().settle();
  // Both checks are needed: the press must neither quit nor lead away from home.
  EXPECT_FALSE(app.h().app().quitRequested());
  EXPECT_EQ(app.current(), "Scenes.landing");
}

TEST(HomeLanding, Screenshot) {
  using namespace testing_support;
  GameApp app;
  app.launch();
  const Shot shot = shoot(app.h(), "home_landing");
  ASSERT_FALSE(shot.empty());
  // Each card's picture in its frame, from their art.
  const game::KitSheet& ui = game::interfaceSheet();
  for (size_t i = 0; i < game::kHomeCards.size(); ++i) {
    SCOPED_TRACE(game::kHomeCards[i].target);
    auto card = app.h().findAs<engine::Group>(std::string("card ") + game::kHomeCards[i].target);
    // The order of the children matters below: the picture is child 0 and the frame, added after
    // it, is child 1. The layers are passed to the match in the same order.
    ASSERT_TRUE(card && card->numChildren() == 2);
    auto picture = std::dynamic_pointer_cast<engine::Image>(card->child(0));
    auto frame = std::dynamic_pointer_cast<game::Button>(card->child(1));
    ASSERT_TRUE(picture && frame);
    // The frame looks repeat after four, so cards 0 to 4 use home-1, home-2, home-3, home-4 and
    // home-1 again.
    const std::string look = "home-" + std::to_string(i % 4 + 1);
    const std::vector<ArtMatch> m = matchEach(shot, {fileLayer(*picture), kitFrameLayer(*frame->offImage, ui, look)});
    for (const ArtMatch& part : m) {
      // The number of compared points is checked along with the share, since a high share over a
      // handful of points would prove little.
      EXPECT_GT(part.compared, 50) << part;
      EXPECT_GT(part.share(), 0.9) << part;
    }
  }
  // The footer's buttons.
  auto footer = app.h().findAs<game::Footer>("footer");
  ASSERT_TRUE(footer);
  for (game::Button* b : {footer->info.get(), footer->rate.get(), footer->musicOn.get(), footer->languageButton.get(),
                          footer->moreApps.get()}) {
    SCOPED_TRACE(b->name);
    // The button's own name is also the name of its frame in the interface sheet, so renaming a
    // button breaks this lookup.
    const ArtMatch m = matchArt(shot, {kitFrameLayer(*b->offImage, ui, b->name), {footer->languageLabel.get(), {}}});
    EXPECT_GT(m.compared, 150) << m;
    EXPECT_GT(m.share(), 0.9) << m;
  }
  // The title in its red.
  auto title = app.h().findAs<game::StyledText>("title");
  ASSERT_TRUE(title);
  // The letters fill only part of their bounds, so about an eighth of the area in the red, within
  // a tolerance of 30, is enough.
  EXPECT_GT(shot.share(title->mainText->contentBounds(), {0xfe, 0x00, 0x30, 255}, 30), 0.12);
}

}  // namespace
