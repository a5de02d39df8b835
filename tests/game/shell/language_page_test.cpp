// The language page: row labels, the current row marked and scrolled into view, a tap
// picks and a drag scrolls, the pick changes the alphabet and survives a restart, and
// where the close button, a pick and the back key lead.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/scene_manager.h"
#include "engine/widget/scroll_view.h"
#include "game/shell/language_page.h"
#include "support/art_match.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Opens the page from the home footer's language button.
void openPage(GameApp& app) {
  ASSERT_TRUE(app.h().tapOn("language label"));
  app.h().settle();
  ASSERT_EQ(app.current(), "Scenes.scene-languages");
}

std::shared_ptr<engine::ScrollView> list(GameApp& app) { return app.h().findAs<engine::ScrollView>("language list"); }

TEST(HomeLanguage, RowLabelsJoinBothNamesUnlessTheyAgree) {
  struct Case {
    const char *name, *value, *label;
  } cases[] = {{"German", "Deutsch", "German (Deutsch)"},
               {"English", "English", "English (International)"},
               {"English(UK)", "English(UK)", "English(UK)"},
               {"Russian", "Русский", "Russian (Русский)"}};
  for (const auto& c : cases) EXPECT_EQ(game::languageRowLabel({c.name, c.value}), c.label);
}

TEST(HomeLanguage, PickingRussianGivesTheCyrillicAlphabetAndSurvivesARestart) {
  GameApp app;
  app.launch({.fakeAds = true});
  openPage(app);
  auto row = app.h().find("row Russian");
  ASSERT_TRUE(row);
  // The row may lie below the view: bring it up first.
  list(app)->scrollTo(row->y - 100);
  app.h().frames(1);
  engine::Point p = centreOf(row);
  app.h().tap(p.x, p.y);
  app.h().settle();
  auto& g = app.g();
  EXPECT_EQ(app.current(), "Scenes.landing");  // back to where the page was opened from
  EXPECT_EQ(g.language, "Russian");
  EXPECT_EQ(g.letters_to_code.data(), game::cyrillicLetters().data());
  EXPECT_EQ(g.localization->get_alphabet_count(), 33);
  EXPECT_EQ(g.localization->get("1"), "А");
  EXPECT_EQ(app.events("scene_enter").back(), "Landing");
  auto picks = app.events("scene_enter");
  EXPECT_NE(std::find(picks.begin(), picks.end(), "Language Russian Selected"), picks.end());

  auto& again = app.launch({.locale = "en"});
  EXPECT_EQ(again.language, "Russian");
  EXPECT_EQ(again.language_name, "Русский");
  EXPECT_EQ(again.letters_to_code.data(), game::cyrillicLetters().data());
  EXPECT_EQ(again.localization->get_alphabet_count(), 33);
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST(HomeLanguage, ADragOfMoreThanTenUnitsScrollsAndPicksNothingWhileATapPicksAtOnce) {
  struct Case {
    double dy;
    bool scrolls;
  } cases[] = {{-11, false}, {11, false}, {-60, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dy);
    GameApp app;
    app.launch();
    openPage(app);
    auto scroll = list(app);
    auto row = app.h().find("row French");
    ASSERT_TRUE(scroll && row);
    scroll->scrollTo(row->y - 100);
    app.h().frames(1);
    double before = scroll->scrollY();
    engine::Point p = centreOf(row);
    app.h().drag(p, {p.x, p.y + c.dy}, 20);
    app.h().advance(1000);
    EXPECT_EQ(app.current(), "Scenes.scene-languages");
    EXPECT_EQ(app.g().language, "English");
    if (c.scrolls) {
      EXPECT_GT(scroll->scrollY(), before + 20);
    }

    p = centreOf(row);
    app.h().tap(p.x, p.y);
    app.h().settle();
    EXPECT_EQ(app.g().language, "French");
    EXPECT_EQ(app.current(), "Scenes.landing");
  }
}

TEST(HomeLanguage, TheCurrentRowIsMarkedAndScrolledIntoViewWithinTheListsEnd) {
  GameApp app;
  auto& g = app.launch();
  const auto& languages = g.localization->the_lang_list();
  ASSERT_GT(languages.size(), 12u);
  struct Case {
    std::string language;
  } cases[] = {{languages.front().name}, {languages[languages.size() / 2].name}, {languages.back().name}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    game::setLanguage(app.g(), *app.g().localization->entryFor(c.language), game::SaveChoice::DontSave);
    openPage(app);
    auto scroll = list(app);
    auto row = app.h().find("row " + c.language);
    auto mark = app.h().find("checkmark");
    ASSERT_TRUE(scroll && row && mark);
    EXPECT_NEAR(scroll->scrollY(), std::clamp(row->y - 110, 0.0, scroll->maxScroll()), 1e-6);
    EXPECT_NEAR(centreOf(mark).y, centreOf(row).y, 0.5);
    EXPECT_NEAR(centreOf(mark).x, 15, 0.5);
    // The list ends 70 units below its last row.
    EXPECT_NEAR(scroll->maxScroll(), double(languages.size()) * 60 + 71 - scroll->height(), 1e-6);
    app.h().tapOn("close");
    app.h().settle();
    ASSERT_EQ(app.current(), "Scenes.landing");
  }
}

TEST(HomeLanguage, AnUnknownCurrentLanguageMarksNoRowAndLeavesTheListAtItsTop) {
  GameApp app;
  auto& g = app.launch();
  g.language = "Klingon";
  openPage(app);
  EXPECT_EQ(list(app)->scrollY(), 0);
  auto mark = app.h().find("checkmark");
  EXPECT_NEAR(mark->x, 0, 1e-9);
  EXPECT_NEAR(mark->y, 0, 1e-9);
}

// A language list far longer than any real one: the page shows its first rows, says so
// once, and a row still picks its own language.
TEST(HomeLanguage, AnAbsurdlyLongListIsCutWithOneLine) {
  GameApp app;
  auto& g = app.launch();
  testsupport::ScratchDir speech;
  std::filesystem::create_directories(speech / "Assets/Quorvel/sounds/Speech");
  {
    std::ofstream plist(speech / "Assets/Quorvel/sounds/Speech/languages.plist");
    plist << "<plist><dict>";
    for (int i = 0; i < 5000; ++i) plist << "<key>Lang" << i << "</key><string>Language " << i << "</string>";
    plist << "</dict></plist>";
  }
  g.localization = std::make_unique<game::Localization>(speech.path());
  g.language = "Lang3";
  const size_t before = app.h().log().lines().size();
  g.Director->animateBottomTo("Scenes.scene-languages");
  app.h().settle();
  ASSERT_EQ(app.current(), "Scenes.scene-languages");
  ASSERT_EQ(app.h().log().lines().size(), before + 1);
  EXPECT_NE(app.h().log().lines().back().find("holds 5000 languages; showing the first 500"), std::string::npos);
  EXPECT_TRUE(app.h().find("row Lang499"));
  EXPECT_FALSE(app.h().find("row Lang500"));
  auto row = app.h().find("row Lang4");
  ASSERT_TRUE(row);
  engine::Point p = centreOf(row);
  app.h().tap(p.x, p.y);
  app.h().settle();
  EXPECT_EQ(g.language, "Lang4");
}

TEST(HomeLanguage, CloseReturnsWhereThePageCameFromAndTheBackKeyGoesHome) {
  GameApp app;
  auto& g = app.launch();
  // Opened from a game: close returns there sliding down; back goes home sliding up.
  g.Director->animateBottomTo("Scenes.Soup.Soup");
  app.h().settle();
  g.Director->animateTopTo("Scenes.scene-languages");
  app.h().settle();
  ASSERT_TRUE(app.h().tapOn("close"));
  app.h().settle();
  EXPECT_EQ(app.current(), "Scenes.Soup.Soup");

  g.Director->animateTopTo("Scenes.scene-languages");
  app.h().settle();
  app.h().pressKey("back");
  app.h().settle();
  EXPECT_EQ(app.current(), "Scenes.landing");
  EXPECT_EQ(g.language, "English");
}

TEST(HomeLanguage, Screenshot) {
  using namespace testing_support;
  GameApp app;
  app.launch();
  openPage(app);
  const Shot shot = shoot(app.h(), "home_language_page");
  ASSERT_FALSE(shot.empty());
  // The close button and the (thin) mark from their files.
  for (auto [name, points] : {std::pair{"close", 200}, std::pair{"checkmark", 10}}) {
    SCOPED_TRACE(name);
    auto image = app.h().findAs<engine::Image>(name);
    ASSERT_TRUE(image);
    const ArtMatch m = matchArt(shot, {fileLayer(*image)});
    EXPECT_GE(m.compared, points) << m;
    EXPECT_GT(m.share(), 0.9) << m;
  }
  // The current row lit over the dimmed backdrop, by a tenth of white: brighter than the
  // strip just above the list.
  auto current = app.h().find("row English");
  ASSERT_TRUE(current);
  const engine::Rect row = current->contentBounds();
  const double x = row.xMin + 0.75 * row.width();  // right of the label, left of the close button
  const Rgba lit = shot.at({x, row.yMin + 3}), above = shot.at({x, row.yMin - 3});
  for (int channel : {lit.r - above.r, lit.g - above.g, lit.b - above.b}) EXPECT_GT(channel, 10) << lit << above;
  // The labels of the rows on the screen, in white.
  int labels = 0;
  for (const auto& entry : app.g().localization->the_lang_list()) {
    auto r = app.h().findAs<engine::Group>("row " + entry.name);
    ASSERT_TRUE(r);
    const engine::Rect text = r->child(2)->contentBounds();
    if (text.yMax > shot.area.yMax) continue;
    SCOPED_TRACE(entry.name);
    ++labels;
    EXPECT_GT(shot.share(text, {255, 255, 255, 255}, 30), 0.1);
  }
  EXPECT_GE(labels, 7);
}

}  // namespace
