// The games hub through real touches: each card opens its own game, a touch counts where
// it ends, the first card breathes on the run's first visit only, the wider gap on a wide
// screen, the title and the events it logs.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/anim/tweens.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/styled_text.h"
#include "game/pony/games_hub.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

using testsupport::GameApp;

// The middle of the object's content bounds, which the drags below use directly as touch points.
engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// A failed ASSERT returns from this helper only. The calling test goes on with the failure
// recorded, so a hub that never opened can show up as further failures there.
void openHub(GameApp& app) {
  app.g().Director->animateBottomTo(game::kGamesHubScene);
  ASSERT_TRUE(app.reach(game::kGamesHubScene));
}

// The name under which the harness finds a card: the word "card", a space and the scene it opens.
std::string card(const char* target) { return std::string("card ") + target; }

TEST(GamesHub, EachCardOpensItsOwnGameAndSaysSo) {
  for (const game::GameCard& c : game::kGameCards) {
    SCOPED_TRACE(c.target);
    // Every card gets an app of its own, since a tap leaves the hub and the event and sound counts
    // must start afresh.
    GameApp app;
    app.launch({.fakeAds = true});  // the analytics go to the advert library
    openHub(app);
    ASSERT_FALSE(app.events("scene_enter").empty());
    EXPECT_EQ(app.events("scene_enter").back(), "Landing");
    ASSERT_TRUE(app.h().tapOn(card(c.target)));
    EXPECT_TRUE(app.reach(c.target));
    EXPECT_EQ(app.events("main_menu_selection"), std::vector<std::string>{c.target});
    EXPECT_EQ(app.plays("button"), 2) << "the card's own and the button's release";
  }
}

// The two touches that end on card 3 must open card 3, even the one that began on card 2. The
// touch that leaves card 2 for the empty strip at y 20 opens nothing.
TEST(GamesHub, ATouchCountsWhereItEnds) {
  const auto second = card(game::kGameCards[1].target), third = card(game::kGameCards[2].target);
  const struct {
    const char* label;
    bool fromCard, toCard;
    const char* opens;  // none: the hub stays
  } cases[] = {{"from the backdrop onto card 3", false, true, game::kGameCards[2].target},
               {"from card 2 onto card 3", true, true, game::kGameCards[2].target},
               {"from card 2 off every card", true, false, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    GameApp app;
    app.launch();
    openHub(app);
    const engine::Point on2 = centreOf(*app.h().find(second)), on3 = centreOf(*app.h().find(third));
    const engine::Point off{on3.x, 20};
    app.h().drag(c.fromCard ? on2 : off, c.toCard ? on3 : engine::Point{on2.x, 20});
    // A second is allowed for a scene change to happen, so the case that expects the hub would
    // notice a wrong one.
    app.h().advance(1000);
    EXPECT_EQ(app.current(), c.opens ? c.opens : game::kGamesHubScene);
  }
}

TEST(GamesHub, TheFirstCardBreathesOnTheFirstVisitOnly) {
  GameApp app;
  auto& g = app.launch();
  openHub(app);
  auto first = app.h().find(card(game::kGameCards[0].target));
  double biggest = 0;
  // The scale is sampled on every frame and the largest kept, because a single look could fall at
  // a low point of the breathing.
  for (int i = 0; i < 180; ++i) {
    app.h().frames(1);
    biggest = std::max(biggest, first->xScale.get());
  }
  EXPECT_GT(biggest, g.globalScale + 0.15);
  // Only the first card is animated; the second has no tween on it.
  EXPECT_EQ(engine::tweens().countOn(*app.h().find(card(game::kGameCards[1].target))), 0u);
  g.Director->animateTopTo(g.Director->home);
  ASSERT_TRUE(app.reach(g.Director->home));
  // The same app comes back to the hub, so this is a second visit within one run. The card is
  // looked up again because the hub was left in between, and its scale must now equal the resting
  // one on each of 120 frames.
  openHub(app);
  first = app.h().find(card(game::kGameCards[0].target));
  for (int i = 0; i < 120; ++i) {
    app.h().frames(1);
    EXPECT_EQ(first->xScale, g.globalScale);
  }
}

TEST(GamesHub, CardsStandWiderApartOnAWideScreenAndTheTitleStandsAboveThem) {
  const struct {
    int w, h;
    const char* aspect;
    double gap;
  } cases[] = {{1024, 768, "sq", 20}, {1280, 720, "wi", 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aspect);
    GameApp app;
    auto& g = app.launch({.windowWidth = c.w, .windowHeight = c.h});
    ASSERT_EQ(g.aspect, c.aspect);
    openHub(app);
    auto a = app.h().find(card(game::kGameCards[0].target)), b = app.h().find(card(game::kGameCards[1].target));
    // The distance between neighbours is one frame width plus the gap, both in unscaled units,
    // times the global scale.
    EXPECT_NEAR(b->x - a->x, (game::GamesHub::kFrameWidth + c.gap) * g.globalScale, 1e-9);
    auto title = app.h().find("title");
    ASSERT_TRUE(title);
    // Y grows downwards, so the title's bottom edge must be smaller than the card's top edge.
    EXPECT_LT(title->contentBounds().yMax, a->contentBounds().yMin);
    EXPECT_TRUE(app.h().find("footer"));
  }
}

TEST(GamesHub, ALongTitleShrinksToEightTenthsOfTheScreenKeepingItsShape) {
  const struct {
    const char* title;
    bool shrinks;
  } cases[] = {{"Pony Games", false}, {"The Very Best Pony Games For Every Little Rider In The Meadow", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    GameApp app;
    // The real settings are read and only the English title is changed, so everything else in the
    // mirrored resources stays as it was.
    std::ifstream in(std::string(QUORVEL_RESOURCES_DIR) + "/Assets/Quorvel/settings.json");
    auto settings = nlohmann::json::parse(in);
    settings["titles"]["English"] = c.title;
    app.launch({.resourceDir = testsupport::mirrorResources(app.dir().path() / "resources",
                                                            {{"Assets/Quorvel/settings.json", settings.dump()}})});
    openHub(app);
    auto title = app.h().find("title");
    ASSERT_TRUE(title);
    const double width = title->contentBounds().width(), screen = game::actualContent().width();
    if (c.shrinks) {
      // The text's own width is unscaled, so it is multiplied by the title's scale before it is
      // compared with 0.8 of the visible width. Equal x and y scales then show that the letters
      // keep their shape.
      EXPECT_NEAR(title->xScale.get() * static_cast<game::StyledText&>(*title).mainText->width(), 0.8 * screen, 1e-6);
      EXPECT_EQ(title->xScale.get(), title->yScale.get());
    } else {
      EXPECT_EQ(title->xScale.get(), 1);
      EXPECT_LT(width, 0.8 * screen);
    }
  }
}

// A language with no title of its own, here Klingon, falls back to the English one.
TEST(GamesHub, TheTitleIsTheLanguagesOwnOrTheEnglishOne) {
  GameApp app({.bare = true});
  EXPECT_EQ(game::hubTitle("German"), "Ponyspiele");
  EXPECT_EQ(game::hubTitle("English"), "Pony Games");
  EXPECT_EQ(game::hubTitle("Klingon"), "Pony Games");
}

}  // namespace
