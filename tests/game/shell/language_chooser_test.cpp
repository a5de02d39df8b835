// The two-column language chooser: five entries on the left and the rest 225 further
// right; the tick beside the current language, hidden when none matches; a pick changes
// every game's alphabet, is saved, logs nothing and slides up to where it came from; the
// close button and the back key.
#include <gtest/gtest.h>

#include "engine/display/text.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "engine/widget/scroll_view.h"
#include "game/shell/language_chooser.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

// Opens the chooser directly through the scene harness, with the scene to return to given as a
// parameter, and then acts on it by real touches and key presses. The fixture's launch starts the
// game and opens the page in one go, while open alone serves tests that must change something
// first or visit twice. Picks go through a helper that scrolls the row into reach before tapping.
// The results are read from the shared globals, the saved preferences and the scene reached.
engine::Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class ChooserTest : public ::testing::Test {
 protected:
  game::Globals& launch(std::optional<std::string> comingFrom = {}) {
    auto& g = app.launch({.fakeAds = true});
    open(comingFrom);
    return g;
  }
  // With no comingFrom the chooser gets an empty coming_from, and the way back then leads to the
  // home scene.
  void open(std::optional<std::string> comingFrom = {}) {
    app.h().start(game::kLanguageChooserScene, {.params = game::SceneParams{.coming_from = comingFrom}});
  }
  engine::ObjectPtr label(const std::string& name) { return app.h().find("chooser " + name); }
  // Brings a row into view with a real drag of the list, then taps it.
  void pick(const std::string& name) {
    auto row = label(name);
    ASSERT_TRUE(row);
    const double bottom = app.h().visibleArea().height() - 60;
    // One drag moves the list by a limited amount, so it repeats until the row's centre is at
    // least 60 above the bottom edge. The pause lets the scrolling come to rest before the row is
    // measured again.
    while (centreOf(row).y > bottom) {
      app.h().drag({100, 400}, {100, 250}, 10);
      app.h().advance(1500);
    }
    // Measured after the scrolling, because the row's place on the screen has changed since it was
    // found.
    engine::Point p = centreOf(row);
    app.h().tap(p.x, p.y);
  }

  GameApp app;
};

TEST_F(ChooserTest, FiveEntriesOnTheLeftAndEveryLaterOneInTheRightColumn) {
  auto& g = launch();
  const auto& list = g.localization->the_lang_list();
  // More than ten entries put at least six in the right column, which shows that it runs on past
  // five rows instead of starting a third column.
  ASSERT_GT(list.size(), 10u);
  const double W = app.h().visibleArea().width(), H = app.h().visibleArea().height();
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i].name);
    auto row = label(list[i].name);
    ASSERT_TRUE(row);
    const bool left = i < 5;
    // Rows count from 0 again in the right column: entry 7 is row 2 there, at x = W / 2 - 50 + 225
    // and y = H / 2 + 90.
    const double row0 = left ? double(i) : double(i - 5);
    EXPECT_DOUBLE_EQ(row->x, W / 2 + 25 - 75 + (left ? 0 : 225));
    EXPECT_DOUBLE_EQ(row->y, H / 2 + 45 * row0);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(row)->text(), list[i].value);
  }
  auto tick = app.h().find("chooser tick");
  EXPECT_TRUE(tick->isVisible);
  EXPECT_DOUBLE_EQ(tick->x, label("English")->x - 15);
  EXPECT_DOUBLE_EQ(tick->y, label("English")->y);
  // The close button stands 10 from the left and the bottom.
  engine::Rect close = app.h().find("chooser close")->contentBounds();
  EXPECT_DOUBLE_EQ(close.xMin, 10);
  EXPECT_DOUBLE_EQ(close.yMax, H - 10);
}

TEST_F(ChooserTest, WithNoMatchingLanguageTheTickIsHidden) {
  auto& g = app.launch();
  // Set between launch and open, because the tick is looked up right after the page opens. The
  // fixture's own launch would open the page too early.
  g.language = "Klingon";
  open();
  EXPECT_FALSE(app.h().find("chooser tick")->isVisible);
}

TEST_F(ChooserTest, APickOfRussianChangesEveryGamesAlphabetAndSlidesUpToWhereItCameFrom) {
  struct Case {
    std::optional<std::string> comingFrom;
    const char* back;
  } cases[] = {{{}, "Scenes.landing"}, {"Scenes.Soup.Soup", "Scenes.Soup.Soup"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back);
    auto& g = launch(c.comingFrom);
    // Taken once the chooser is open and compared after the return: the way back must leave the
    // navigator's record as it was.
    const std::string previous = g.Director->previousScene;
    const int clicks = app.plays("buttons-click");
    pick("Russian");
    app.h().frames(2);
    EXPECT_TRUE(app.h().scenes().transitioning());
    ASSERT_TRUE(app.reach(c.back));
    EXPECT_EQ(app.plays("buttons-click"), clicks + 1);
    EXPECT_EQ(g.language, "Russian");
    EXPECT_EQ(g.language_name, "Русский");
    // Comparing the data pointers shows that the letters are the shared Cyrillic table itself and
    // not another one with equal contents.
    EXPECT_EQ(g.letters_to_code.data(), game::cyrillicLetters().data());
    // This is the Cyrillic letter, which looks like the Latin A expected in the English test below
    // but is a different character.
    EXPECT_EQ(g.localization->get("1"), "А");
    EXPECT_EQ(g.preference->getValue("language"), engine::JsonValue("Russian"));
    EXPECT_EQ(g.preference->getValue("language_name"), engine::JsonValue("Русский"));
    EXPECT_EQ(g.Director->previousScene, previous);
    auto events = app.events("scene_enter");
    // Other scene_enter events may be present, such as the one for home, so only this name is
    // counted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Language Russian Selected"), 0);
  }
}

TEST_F(ChooserTest, PickingTheCurrentLanguageSavesItAgain) {
  auto& g = launch();
  // Spoils the stored value alone, while the running game stays in English. The later check can
  // then pass only if the pick writes the preference again.
  g.preference->save({{"language", "nothing"}});
  pick("English");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_EQ(g.preference->getValue("language"), engine::JsonValue("English"));
  EXPECT_EQ(g.localization->get("1"), "A");
}

TEST_F(ChooserTest, TheCloseButtonReturnsAndTheBackKeyGoesHomeWithOneMoveNeverAQuit) {
  auto& g = launch("Scenes.Soup.Soup");
  ASSERT_TRUE(app.h().tapOn("chooser close"));
  ASSERT_TRUE(app.reach("Scenes.Soup.Soup"));
  EXPECT_EQ(g.language, "English");
  // Opened from the same game as before, so that the back key reaching home shows it takes no
  // notice of coming_from, unlike the close button.
  open("Scenes.Soup.Soup");
  app.h().pressKey("back");
  app.h().frames(2);
  EXPECT_TRUE(app.h().scenes().transitioning());
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_FALSE(app.h().app().quitRequested());
  EXPECT_EQ(g.backbutton->size(), 0u);
}

}  // namespace
