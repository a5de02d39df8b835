// The side pages by real touches only: home, the parents' page with every tab and hot
// spot, the privacy overlay closed by the cross and by the back key, home again with the
// cards as big as before; the more-apps page; the info scene; and a pick of Russian in
// the two-column chooser that the letter picker then shows.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "game/letters/letter_table.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/services/app_settings.h"
#include "game/shell/info_scene.h"
#include "game/shell/language_chooser.h"
#include "game/shell/more_apps_page.h"
#include "game/shell/privacy_page.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using testsupport::GameApp;

engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Console lines but the desktop's report of a store page.
std::vector<std::string> complaints(const engine::LogCapture& log) {
  std::vector<std::string> out;
  // Only a line that starts with "store: " is dropped; one with the same words further in is kept
  // as a complaint.
  for (const auto& line : log.lines())
    if (line.rfind("store: ", 0) != 0) out.push_back(line);
  return out;
}

struct Road {
  // The time runs after the tap and lets its effects play out. With 0 the next touch arrives while
  // they are still under way, which the info scene test uses. A name not found ends this helper
  // only, not the test.
  void tap(const std::string& name, double ms = 100) {
    auto o = app.h().find(name);
    ASSERT_TRUE(o) << name;
    engine::Point p = centreOf(o);
    app.h().tap(p.x, p.y);
    app.h().advance(ms);
  }
  GameApp app;
};

TEST(SidePagesRoad, ParentsPagePrivacyAndMoreAppsByTouch) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch({.fakeAds = true});
  auto& links = testsupport::recordLinks(g.app);
  const auto& s = game::appSettings();
  // Taken before home is left, as the measure for the cards on return.
  const engine::Rect cards = app.h().find("cards")->contentBounds();

  road.tap("button-info");
  ASSERT_TRUE(app.reach("Scenes.scene-parents"));
  const struct {
    const char* tab;
    const char* spot;
  } spots[] = {{"info", "mail spot"}, {"heart", "rate spot"}, {"plus", "store spot"}, {"more", "mail spot"},
               {"more", "social spot"}};
  int panel = 0;
  for (const auto& spot : spots) {
    road.tap(std::string("tab ") + spot.tab);
    // The shown panel is found by looking, not taken from the tab, so the spot is sought where a
    // user would see it. This matters for "mail spot", which two panels have.
    for (int i = 1; i <= 4; ++i)
      if (app.h().find("parents panel " + std::to_string(i))->isVisible) panel = i;
    auto content = app.h().find("parents panel " + std::to_string(panel))->as<engine::Group>();
    engine::Point p = centreOf(content->findByName(spot.spot));
    app.h().tap(p.x, p.y);
  }
  road.tap("tab info");
  road.tap("consent button");
  // No answer is set on the recorder here, and the social app link is accepted at once, so the web
  // link does not follow it. The tap on the consent button adds no link.
  EXPECT_EQ(links.opened,
            (std::vector<std::string>{"mailto:hello@quorvel.example?subject=Hi%21&body=", s.links.appPageLink + "org.example.quorvel",
                                      s.links.makerSearchLink, "mailto:hello@quorvel.example?subject=Hi%21&body=",
                                      s.links.socialAppLink}));
  auto calls = app.fakeAds()->calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "doResetConsent"), calls.end());
  // The whole list is compared in order, so a tab switch or a consent tap that logged an event
  // would fail here.
  EXPECT_EQ(app.events("scene_enter"),
            (std::vector<std::string>{"Landing", "Parents Show", "Parents Mail Open", "Parents Rate Open",
                                      "Parents Store Page Open", "Parents Mail Open", "Parents Facebook Page Open"}));

  // The privacy policy, closed by its cross and then by the back key.
  road.tap("privacy link", 300);
  EXPECT_EQ(app.h().scenes().overlayName(), game::kPrivacyScene);
  app.h().screenshot("side_road_privacy");
  road.tap("privacy close", 300);
  EXPECT_EQ(app.h().scenes().overlayName(), "");
  road.tap("privacy link", 300);
  app.h().pressKey("back");
  app.h().advance(600);
  EXPECT_EQ(app.h().scenes().overlayName(), "");
  // The first back press closed the overlay and nothing more; the second one below is what leaves
  // the page.
  EXPECT_EQ(app.current(), "Scenes.scene-parents");
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  // Looked up afresh after the return. A scale left behind by the page or its overlay would show
  // as cards of another size.
  engine::Rect again = app.h().find("cards")->contentBounds();
  EXPECT_DOUBLE_EQ(again.width(), cards.width());
  EXPECT_DOUBLE_EQ(again.height(), cards.height());

  // More apps: a swipe, a tap on the second banner, the back button.
  road.tap("button-more-apps");
  ASSERT_TRUE(app.reach(game::kMoreAppsScene));
  // Cleared so that the list below holds banner links only. The swipe starts on the first banner,
  // and had it counted as a tap, that banner's link would stand ahead of the second's.
  links.opened.clear();
  engine::Point p = centreOf(app.h().find("banner " + s.moreAppsBanners[0].apk));
  app.h().drag(p, {p.x - 200, p.y});
  app.h().advance(600);
  road.tap("banner " + s.moreAppsBanners[1].apk, 600);
  EXPECT_EQ(links.opened, std::vector<std::string>{s.links.appPageLink + s.moreAppsBanners[1].apk});
  road.tap("back button");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_EQ(complaints(app.h().log()), std::vector<std::string>{});
}

TEST(SidePagesRoad, InfoSceneAndAChooserPickOfRussianThatTheLetterPickerShows) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch();
  testsupport::recordLinks(g.app);
  app.h().start(game::kInfoScene);
  // The pointer is used only while the scene is shown; nothing reads it after the tap on "info
  // home".
  auto* info = dynamic_cast<game::InfoScene*>(app.h().scenes().scene(game::kInfoScene));
  road.tap("info tab 3", 600);
  EXPECT_EQ(info->currentPage(), 3);
  road.tap("info next", 600);
  EXPECT_EQ(info->currentPage(), 4);
  // No time passes after this tap, so the drag begins in mid-jump. From page 4 the jump goes to 1
  // and the swipe one further, to 2; a swipe lost during the jump would leave page 1.
  road.tap("info tab 1", 0);
  app.h().drag({500, 250}, {200, 250});  // a swipe while the jump settles
  app.h().advance(600);
  EXPECT_EQ(info->currentPage(), 2);
  road.tap("info prev", 600);
  EXPECT_EQ(info->currentPage(), 1);
  road.tap("info home");
  ASSERT_TRUE(app.reach("Scenes.landing"));

  app.h().start(game::kLanguageChooserScene);
  auto russian = app.h().find("chooser Russian");
  // Each turn scrolls by 150 until the row's centre is at least 60 above the bottom edge, where a
  // tap can reach it. The position is read anew each time, after the 1500 wait has let the list
  // come to rest.
  while (centreOf(russian).y > app.h().visibleArea().height() - 60) {
    app.h().drag({100, 400}, {100, 250}, 10);
    app.h().advance(1500);
  }
  road.tap("chooser Russian");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  app.g().G_SLIDE_INDEX.reset();
  road.tap("card Scenes.Puzzle.main-menu");
  ASSERT_TRUE(app.reach(game::kPickerScene));
  // The id comes from the letter table, so the test does not depend on how the table names its
  // letters.
  const std::string zhe(game::letterIdFor(game::cyrillicLetters(), "Ж"));
  EXPECT_TRUE(app.h().find("letter " + zhe));
  // A Latin letter must be gone as well: the pick replaces the alphabet and does not add to it.
  EXPECT_FALSE(app.h().find("letter A"));
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

}  // namespace
