// The more-apps kit: the button and the badge; the page's tiles three to a page, its show
// and hide with their delays and easings, the gate before the first store page and none
// after it on that page, tiles that ignore taps while loading, the spinner, drags that
// swipe, what it leaves behind, and a missing list or icon.
#include <gtest/gtest.h>

#include "engine/anim/easing.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/widgets/more_apps.h"
#include "game/kit/widgets/more_apps_page.h"
#include "game/services/app_settings.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/recorded_links.h"
#include "support/resource_mirror.h"

namespace {

using game::MoreAppsPage;

// Drives the more-apps button, badge and page by taps and by the clock, and checks where things
// stand at given times. The usual path is open(), which shows the page and waits out its entrance,
// then a tap on a tile, the gate with its sum, and the store link caught by the recording opener
// instead of being opened. The page reports through onClose and onHide, which the fixture counts.
// Tests that need other resources launch an app of their own on a changed copy of the resource
// folder.
engine::Point centre(const engine::DisplayObject& o) {
  auto b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class MoreAppsKitTest : public ::testing::Test {
 protected:
  MoreAppsKitTest() : links(testsupport::recordLinks(app.h().app())) { app.registerEffect("swipe"); }
  // The wait of 2600 outlasts the last entrance move, which ends 2500 after show(). Pass false to
  // look at the page as construct() leaves it.
  std::shared_ptr<MoreAppsPage> open(bool shown = true) {
    // The page gets a group of its own because the gate is put into the page's parent, not into
    // the page.
    holder = engine::Group::construct(&app.stage());
    auto page = MoreAppsPage::construct();
    holder->insert(page);
    page->onClose.connect(engine::OwnerToken{}, [this] { ++closes; });
    page->onHide.connect(engine::OwnerToken{}, [this] { ++hides; });
    if (shown) {
      page->show();
      app.h().advance(2600);
    }
    return page;
  }
  void tap(const engine::DisplayObject& o) {
    auto p = centre(o);
    app.h().tap(p.x, p.y);
  }
  // Waits for the gate to come in before pressing the key that matches its question. A failed
  // ASSERT here leaves just this helper, and the calling test goes on.
  void answerGate(MoreAppsPage& page) {
    ASSERT_TRUE(page.gate());
    app.h().advance(1300);
    tap(*page.gate()->key(page.gate()->question().answer()));
  }
  std::string storeLink(const std::string& id) { return "market://details?id=" + id; }
  // Has to stay above links: members are initialised in the order they are declared, and
  // recordLinks needs a running app.
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::RecordingLinkOpener& links;
  engine::GroupPtr holder;
  int closes = 0, hides = 0;
};

TEST_F(MoreAppsKitTest, TheButtonSlidesUpToItsSceneWithItsParams) {
  const game::SceneParams* seen = nullptr;
  std::optional<int> level;
  app.h().scenes().registerScene("Scenes.target",
                                 engine::SceneHandlers{.show = [&](engine::Scene&, engine::SceneEvent& e) {
                                   seen = e.paramsAs<game::SceneParams>();
                                   // The level is copied while the event is being handled, so the
                                   // check at the end does not depend on how long the params live.
                                   if (seen) level = seen->level;
                                 }});
  auto button = game::MoreAppsButton::construct(app.stage(), "Scenes.target", game::SceneParams{.level = 4});
  EXPECT_EQ(button->parent(), &app.stage());
  const engine::Rect b = button->contentBounds();
  EXPECT_NEAR((b.xMin + b.xMax) / 2, 512, 1e-6);
  EXPECT_NEAR(b.yMax, 768 - 10, 1e-6);
  tap(*button);
  // Lets the slide finish before the current scene is read.
  app.h().settle();
  EXPECT_EQ(app.current(), "Scenes.target");
  EXPECT_EQ(level, 4);
}

TEST_F(MoreAppsKitTest, TheBadgeShowsARandomAppIconBehindItsPicture) {
  std::set<std::string> shown;
  // With six rows, and draws that are even and independent, a given icon is missed by all forty
  // with a chance of (5/6)^40, about 0.0007, so the full set is nearly sure to turn up.
  for (int i = 0; i < 40; ++i) {
    auto badge = game::MoreApps::construct();
    EXPECT_EQ(badge->indexOf(badge->icon.get()), 0);  // behind the picture
    EXPECT_DOUBLE_EQ(badge->icon->radius, 26);
    EXPECT_DOUBLE_EQ(badge->icon->contentBounds().xMin, 3.6);
    EXPECT_DOUBLE_EQ(badge->icon->contentBounds().yMin, 3);
    ASSERT_TRUE(badge->icon->fillImage);
    EXPECT_EQ(badge->icon->fillImage->path, "common/Images/V2/icons/" + badge->iconName + ".png");
    EXPECT_DOUBLE_EQ(badge->picture->width(), 107 * 1.25);
    shown.insert(badge->iconName);
  }
  EXPECT_EQ(shown.size(), game::appSettings().MoreAppsConfig.size());
}

TEST_F(MoreAppsKitTest, TilesStandThreeToAPage) {
  auto page = open(false);
  const auto& rows = game::appSettings().MoreAppsConfig;
  ASSERT_EQ(rows.size(), 6u);
  ASSERT_TRUE(page->slider);
  EXPECT_EQ(page->slider->pageCount(), 2);
  for (size_t i = 0; i < page->tiles.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& tile = *page->tiles[i];
    EXPECT_EQ(tile.row.id, rows[i].id);
    // x starts again on each page: tile 4 is in column 1, so it stands at 194 + 72 = 266 within
    // the second page's content.
    EXPECT_DOUBLE_EQ(tile.x, 194.0 * double(i % 3) + 72);
    EXPECT_DOUBLE_EQ(tile.y, 145 / 2.0);
    EXPECT_EQ(tile.parent(), page->slider->pages[i / 3]->content.get());
    EXPECT_DOUBLE_EQ(tile.icon->w, 132);
    EXPECT_DOUBLE_EQ(tile.icon->radius, 10);
    EXPECT_DOUBLE_EQ(tile.icon->y, -5);
    EXPECT_EQ(tile.icon->fillImage->path, "common/Images/V2/icons/" + rows[i].name + ".png");
    EXPECT_FALSE(tile.veil->isVisible);
    EXPECT_FALSE(tile.loader->isVisible);
    // The hidden spinner rests at the size from which showLoader() makes it grow.
    EXPECT_DOUBLE_EQ(tile.loader->xScale, 0.1);
  }
}

TEST(MoreAppsKitRows, ASeventhRowStartsAThirdPage) {
  // Built without a launch, because the changed resources are written under app.dir() first and
  // the launch then reads them.
  testsupport::GameApp app;
  std::string rows;
  // The names run app2 to app6, app1, then app2 again, so seven rows make do with six icons while
  // the ids stay distinct.
  for (int i = 1; i <= 7; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"name": "app)" + std::to_string(i % 6 + 1) + R"(", "id": ")" +
            std::to_string(i) + "\"}";
  app.launch({.bare = true,
              .resourceDir = testsupport::mirrorResources(app.dir() / "resources",
                                                          {{"Assets/Quorvel/settings.json",
                                                            R"({"LinkSettings": {"appPageLink": "market://details?id="},
                                                                "MoreAppsConfig": [)" +
                                                                rows + "]}"}})});
  auto page = MoreAppsPage::construct();
  ASSERT_EQ(page->tiles.size(), 7u);
  EXPECT_EQ(page->slider->pageCount(), 3);
  // The seventh tile has index 6, and 6 % 3 = 0 puts it in the first column.
  EXPECT_DOUBLE_EQ(page->tiles[6]->x, 72);
}

// Each move of show(), by its start and its end, counted from show().
TEST_F(MoreAppsKitTest, ShowRunsItsDelaysAndEasings) {
  auto page = open(false);
  const double w = 1024;
  // These are the places construct() gives, off screen or transparent, from which show() starts.
  EXPECT_DOUBLE_EQ(page->topSplat->x, -w);
  EXPECT_DOUBLE_EQ(page->spatTop->x, -w / 2);
  EXPECT_DOUBLE_EQ(page->bottomSplat->x, 2 * w);
  EXPECT_DOUBLE_EQ(page->spatBottom->x, 1.5 * w);
  EXPECT_DOUBLE_EQ(page->slider->y, 30);
  EXPECT_DOUBLE_EQ(page->slider->alpha(), 0);
  EXPECT_DOUBLE_EQ(page->backButton->alpha(), 0);
  for (auto& f : page->figure) EXPECT_DOUBLE_EQ(f->y, 100);
  page->show();
  const double t0 = app.h().now();
  struct Move {
    const char* what;
    std::function<double()> value;
    double start, end, from, to;
  };
  const auto& fig = page->figure;
  // Times are in milliseconds from show(). The checks after the loop pick rows by index, so the
  // order of this table matters.
  const Move moves[] = {
      {"wipe", [&] { return page->backdrop->get(engine::Prop::Effect0); }, 0, 500, 0, 1},
      {"top splat", [&] { return page->topSplat->x; }, 500, 1300, -w, 0},
      {"spat-top", [&] { return page->spatTop->x; }, 500, 1000, -w / 2, 0},
      {"bottom splat", [&] { return page->bottomSplat->x; }, 700, 1500, 2 * w, 0},
      {"spat-bottom", [&] { return page->spatBottom->x; }, 700, 1200, 1.5 * w, w},
      {"fig2", [&] { return fig[1]->y; }, 1200, 1900, 100, 6},
      {"fig1", [&] { return fig[0]->y; }, 1500, 2200, 100, -10},
      {"fig3", [&] { return fig[2]->y; }, 1800, 2500, 100, -10},
      {"back", [&] { return page->backButton->alpha(); }, 1500, 2000, 0, 1},
      {"slider alpha", [&] { return page->slider->alpha(); }, 1700, 2200, 0, 1},
      {"slider y", [&] { return page->slider->y; }, 1700, 2200, 30, 0},
  };
  // Results are gathered per move and checked after the loop, so a wrong move fails once and not
  // on every frame.
  std::vector<bool> startedEarly(std::size(moves), false), late(std::size(moves), false);
  std::vector<double> mid(std::size(moves), 0);
  // Runs past 2520, so that the latest move, fig3, is also seen at rest.
  while (app.h().now() - t0 < 2700) {
    app.h().frames(1);
    const double t = app.h().now() - t0;
    for (size_t i = 0; i < std::size(moves); ++i) {
      const Move& m = moves[i];
      const double v = m.value();
      // The slack of 20 on both sides allows for frames that do not fall exactly on a start or an
      // end.
      if (t < m.start - 20 && std::abs(v - m.from) > 1e-9) startedEarly[i] = true;
      if (t > m.end + 20 && std::abs(v - m.to) > 1e-9) late[i] = true;
      // Progress as a share of the way, sampled on a frame less than 9 from the middle. The top
      // splat's middle is 900, so a frame between 891 and 909 counts; if none fell there, mid
      // would stay 0 and the easing checks would fail.
      if (std::abs(t - (m.start + m.end) / 2) < 9) mid[i] = (v - m.from) / (m.to - m.from);
    }
  }
  for (size_t i = 0; i < std::size(moves); ++i) {
    SCOPED_TRACE(moves[i].what);
    EXPECT_FALSE(startedEarly[i]);
    EXPECT_FALSE(late[i]);
  }
  // Half way: out-expo is nearly there, out-back's figures past the middle.
  EXPECT_NEAR(mid[1], engine::Easing("outExpo").at(0.5), 0.05);
  // Index 1 is the top splat and 5 is fig2; a row inserted above them would shift both.
  EXPECT_NEAR(mid[5], engine::Easing("outBack").at(0.5), 0.05);
}

TEST_F(MoreAppsKitTest, HideRunsItsDelaysAndRaisesOnHideAtTheEnd) {
  auto page = open();
  page->hide();
  const double t0 = app.h().now();
  struct Move {
    const char* what;
    std::function<double()> value;
    double start, end, to;
  };
  const double w = 1024;
  const auto& fig = page->figure;
  const Move moves[] = {
      {"back", [&] { return page->backButton->alpha(); }, 0, 500, 0},
      {"fig2", [&] { return fig[1]->y; }, 0, 500, 200},
      {"fig1", [&] { return fig[0]->y; }, 200, 700, 200},
      {"fig3", [&] { return fig[2]->y; }, 400, 900, 200},
      {"slider", [&] { return page->slider->y; }, 0, 500, 30},
      {"top splat", [&] { return page->topSplat->x; }, 700, 1500, -w},
      {"spat-top", [&] { return page->spatTop->x; }, 700, 1200, -w / 2},
      {"bottom splat", [&] { return page->bottomSplat->x; }, 500, 1300, 2 * w},
      {"spat-bottom", [&] { return page->spatBottom->x; }, 500, 1000, 1.5 * w},
      {"wipe", [&] { return page->backdrop->get(engine::Prop::Effect0); }, 1000, 1500, 0},
  };
  std::vector<double> from;
  // Read before any frame has run since hide(), so these are the resting places that the entrance
  // left, such as 6 for fig2.
  for (const Move& m : moves) from.push_back(m.value());
  std::vector<bool> early(std::size(moves), false), late(std::size(moves), false);
  double hiddenAt = -1, fig2Middle = 0;
  while (app.h().now() - t0 < 1700) {
    app.h().frames(1);
    const double t = app.h().now() - t0;
    // Keeps the time of the first frame on which onHide had been raised; -1 means not yet.
    if (hides && hiddenAt < 0) hiddenAt = t;
    // fig2 moves from 0 to 500, so 250 is its middle. In-back first pulls away from the target,
    // which makes this share negative.
    if (std::abs(t - 250) < 9) fig2Middle = (fig[1]->y - from[1]) / (200 - from[1]);
    for (size_t i = 0; i < std::size(moves); ++i) {
      const double v = moves[i].value();
      if (t < moves[i].start - 20 && std::abs(v - from[i]) > 1e-9) early[i] = true;
      if (t > moves[i].end + 20 && std::abs(v - moves[i].to) > 1e-9) late[i] = true;
    }
  }
  for (size_t i = 0; i < std::size(moves); ++i) {
    SCOPED_TRACE(moves[i].what);
    EXPECT_FALSE(early[i]);
    EXPECT_FALSE(late[i]);
  }
  EXPECT_NEAR(fig2Middle, engine::Easing("inBack").at(0.5), 0.05);  // in-back: still winding up
  EXPECT_EQ(hides, 1);
  // onHide comes with the end of the wipe, the last move to finish.
  EXPECT_NEAR(hiddenAt, 1500, 20);
  EXPECT_FALSE(page->removed());  // its owner removes it
}

TEST_F(MoreAppsKitTest, TheBackButtonClosesUntilTheHideBegins) {
  auto page = open();
  tap(*page->backButton);
  EXPECT_EQ(closes, 1);
  // No time passes between hide() and the tap, so the button is still in full view and it is the
  // hide itself that stops it.
  page->hide();
  tap(*page->backButton);
  EXPECT_EQ(closes, 1);
}

TEST_F(MoreAppsKitTest, TheFirstTileAsksTheGateAndAfterTheRightAnswerNoTileAsksAgain) {
  auto page = open();
  auto& first = *page->tiles[0];
  tap(first);
  ASSERT_TRUE(page->gate());
  EXPECT_EQ(page->gate()->parent(), holder.get());  // in the page's parent group
  // The link waits for the answer: asking the gate must not open the store by itself.
  EXPECT_TRUE(links.opened.empty());
  answerGate(*page);
  EXPECT_FALSE(page->gate());
  EXPECT_TRUE(page->gatePassed());
  EXPECT_EQ(links.opened, std::vector<std::string>{storeLink(first.row.id)});
  EXPECT_TRUE(first.loading());
  EXPECT_EQ(app.h().find("sum gate"), nullptr);
  // Every later tile at once, the one loading excepted.
  auto& second = *page->tiles[1];
  tap(second);
  EXPECT_FALSE(page->gate());
  EXPECT_EQ(links.opened.back(), storeLink(second.row.id));
  // The first tile is still loading, so this tap adds no third link.
  tap(first);
  EXPECT_EQ(links.opened.size(), 2u);
  // Two seconds is the spinner's whole run, after which the tile takes taps again.
  app.h().advance(2000);
  EXPECT_FALSE(first.loading());
  tap(first);
  EXPECT_EQ(links.opened.size(), 3u);
}

TEST_F(MoreAppsKitTest, ClosingTheGateOpensNothingAndTheNextTapAsksAgain) {
  auto page = open();
  tap(*page->tiles[2]);
  ASSERT_TRUE(page->gate());
  app.h().advance(1300);
  tap(*page->gate()->closeButton);
  EXPECT_FALSE(page->gate());
  // Closing is not an answer, so the page stays gated and the next tile brings the question back.
  EXPECT_FALSE(page->gatePassed());
  EXPECT_TRUE(links.opened.empty());
  EXPECT_FALSE(page->tiles[2]->loading());
  tap(*page->tiles[1]);
  EXPECT_TRUE(page->gate());
}

TEST_F(MoreAppsKitTest, TheSpinnerGrowsThenTurnsFromZeroEveryTwoSeconds) {
  auto page = open();
  auto& tile = *page->tiles[0];
  // Called directly, so the spinner is timed without a gate or a store link.
  tile.showLoader();
  const double t0 = app.h().now();
  // Half of the 250 growth. Out-sine is about 0.71 there, giving a scale near 0.1 + 0.9 * 0.71 =
  // 0.74.
  app.h().advance(125);
  EXPECT_NEAR(tile.loader->xScale, 0.1 + 0.9 * engine::Easing("outSine").at(0.5), 0.03);
  // Each further step is worked out from t0, so that overshoot in one advance does not add up in
  // the next.
  app.h().advance(t0 + 250 - app.h().now());
  EXPECT_DOUBLE_EQ(tile.loader->xScale, 1);
  app.h().advance(t0 + 1250 - app.h().now());
  // The turn begins when the growth ends: 1000 of its 2000 have passed, hence half a circle. A
  // turn begun at t0 would already be at 225.
  EXPECT_NEAR(tile.loader->rotation, 180, 9);
  app.h().advance(t0 + 1990 - app.h().now());
  EXPECT_TRUE(tile.loader->isVisible);
  app.h().advance(20);
  EXPECT_FALSE(tile.loader->isVisible);
  EXPECT_FALSE(tile.veil->isVisible);
  EXPECT_EQ(engine::tweens().countOn(*tile.loader), 0u);  // still once hidden
}

TEST_F(MoreAppsKitTest, ATileTouchEndingTenAcrossOpensNothingAndALongerOneSwipes) {
  auto page = open();
  const auto p = centre(*page->tiles[1]);
  struct Case {
    double dx;
    bool asks;
    int slide;
  };
  // Less than 10 across is a tap, and a drag of 60 changes the page. Those of 10 and 39 do
  // neither: too long for a tap, too short for a swipe.
  for (const Case& c : {Case{9, true, 1}, Case{-10, false, 1}, Case{-39, false, 1}, Case{-60, false, 2}}) {
    SCOPED_TRACE(c.dx);
    // Puts the strip back on the first page without a slide, so every case starts alike.
    page->slider->jumpToSlide(1, 0);
    app.h().drag(p, {p.x + c.dx, p.y}, 3);
    app.h().advance(600);
    EXPECT_EQ(page->gate() != nullptr, c.asks);
    EXPECT_EQ(page->slider->currentPage(), c.slide);
    if (page->gate()) {
      app.h().advance(1300);
      // Closed without an answer, so the gate is out of the way and still asks in a later case.
      tap(*page->gate()->closeButton);
    }
  }
}

TEST_F(MoreAppsKitTest, RemovingThePageTakesItsGateAndEveryMoveAndSpinnerWithIt) {
  auto page = open();
  page->tiles[0]->showLoader();
  tap(*page->tiles[1]);
  ASSERT_TRUE(page->gate());
  // Stopped 300 into the hide, when some moves are running and others still wait for their delay,
  // with a spinner and a gate also live.
  page->hide();
  app.h().advance(300);
  page->removeSelf();
  app.h().frames(2);
  // The gate is a sibling of the page in holder, so removing the page does not take it along by
  // itself; the page has to see to it.
  EXPECT_EQ(app.h().find("sum gate"), nullptr);
  // These counts cover the whole engine, so anything left running by the page, its tiles or the
  // gate would show.
  EXPECT_EQ(engine::tweens().count(), 0u);
  EXPECT_EQ(engine::timers().count(), 0u);
}

TEST(MoreAppsKitBadInput, NoListOrAMissingIconSaysSoOnceAndThePageStillShows) {
  struct Case {
    const char* what;
    // A text replaces the file in the copied resources, and nullopt leaves the file out.
    testsupport::ResourceChanges changes;
    size_t tiles;
    const char* line;
  };
  const Case cases[] = {
      {"no list", {{"Assets/Quorvel/settings.json", R"({"LinkSettings": {}})"}}, 0, "MoreAppsConfig"},
      {"an icon missing",
       {{"common/Images/V2/icons/app2.png", std::nullopt}, {"common/Images/V2/icons/app2-hd.png", std::nullopt}},
       6,
       "app2.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::GameApp app;
    app.launch({.bare = true, .resourceDir = testsupport::mirrorResources(app.dir() / "resources", c.changes)});
    // Lines logged during the launch are not counted against the widgets.
    const size_t before = app.h().log().lines().size();
    auto badge = game::MoreApps::construct();
    auto page = MoreAppsPage::construct();
    app.stage().insert(badge);
    app.stage().insert(page);
    page->show();
    app.h().advance(2600);
    auto second = MoreAppsPage::construct();  // a second page says nothing more
    const auto& lines = app.h().log().lines();
    // The badge and both pages meet the same fault, yet one line is logged between them.
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_NE(lines.back().find(c.line), std::string::npos) << lines.back();
    ASSERT_EQ(page->tiles.size(), c.tiles);
    // tiles[1] belongs to app2: it keeps its place without a picture, and its neighbour still has
    // one.
    if (c.tiles) EXPECT_FALSE(page->tiles[1]->icon->fillImage);
    if (c.tiles) EXPECT_TRUE(page->tiles[0]->icon->fillImage);
    int hides = 0;
    page->onHide.connect(engine::OwnerToken{}, [&hides] { ++hides; });
    page->hide();
    app.h().advance(1600);
    // The hide runs to its end and reports even with no tiles to move.
    EXPECT_EQ(hides, 1);
  }
}

}  // namespace
