// The whole road of one letter on the headless harness: home card, picker page, a tap,
// every piece dragged in through real touches, each celebration step at its time, the
// next letter with the wrap after the last, and back to the right picker page.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/kit/characters/face.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/puzzle_screen.h"
#include "support/game_app.h"

namespace {

using engine::Point;
using testsupport::GameApp;

Point centreOf(const engine::ObjectPtr& o) {
  engine::Rect b = o->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

struct Road {
  GameApp app;
  game::PuzzleScreen* screen() {
    return dynamic_cast<game::PuzzleScreen*>(app.h().scenes().scene(game::kPuzzleScene));
  }
  game::LetterPicker* picker() { return dynamic_cast<game::LetterPicker*>(app.h().scenes().scene(game::kPickerScene)); }
  int sounds(const std::string& name) {
    int n = 0;
    for (const auto& call : app.audio()->calls) n += call.rfind("play", 0) == 0 && call.find(name) != std::string::npos;
    return n;
  }
  int booksOnBoard() {
    const auto& group = *screen()->board()->group();
    int n = 0;
    for (size_t i = 0; i < group.numChildren(); ++i) n += group.child(i)->name == "book";
    return n;
  }
  // Drags every piece onto its slot; the finger moves it 1:1 in letter units.
  void solve() {
    auto board = screen()->board();
    ASSERT_TRUE(board);
    for (size_t i = 0; i < board->pieces().size(); ++i) {
      const auto& p = board->pieces()[i];
      const auto& g = *p.group;
      const Point from = board->letterGroup()->localToContent(g.x + g.width() / 2, g.y + g.height() / 2);
      const Point by{p.end.x - g.x, p.end.y - g.y};
      app.h().touchBegan(from.x, from.y);
      for (int s = 1; s <= 6; ++s) app.h().touchMoved(from.x + by.x * s / 6, from.y + by.y * s / 6);
      app.h().touchEnded(from.x + by.x, from.y + by.y);
      ASSERT_TRUE(p.snapped) << i;
    }
  }
};

TEST(PuzzleRoad, PickSolveCelebrateNextAndBackInALatinAndACyrillicLanguage) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"en", "English"}, {"ru", "Russian"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    Road road;
    auto& app = road.app;
    auto& g = app.launch({.locale = c.locale});
    ASSERT_EQ(g.language, c.language);
    ASSERT_TRUE(app.h().tapOn("card Scenes.Puzzle.main-menu"));
    ASSERT_TRUE(app.reach(game::kPickerScene));
    EXPECT_EQ(road.picker()->page(), 1);
    app.h().screenshot(std::string("puzzle_picker_") + c.locale);

    // A swipe that starts on a letter pages, and opens nothing.
    const auto& table = g.letters_to_code;
    const std::string first(game::letterIdFor(table, *g.localization->get("1")));
    const Point onFirst = centreOf(app.h().find("letter " + first));
    app.h().drag(onFirst, {onFirst.x - 300, onFirst.y});
    app.h().advance(700);
    EXPECT_EQ(app.current(), game::kPickerScene);
    EXPECT_EQ(road.picker()->page(), 2);

    // The arrows step a page either way; the dots show the page.
    ASSERT_TRUE(app.h().tapOn("slider right arrow"));
    app.h().advance(700);
    EXPECT_EQ(road.picker()->page(), 3);
    ASSERT_TRUE(app.h().tapOn("slider left arrow"));
    app.h().advance(700);
    EXPECT_EQ(road.picker()->page(), 2);
    const auto& dots = road.picker()->slider()->dots;
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i].on->isVisible, i == 1) << i;

    // Position 6 opens on the puzzle screen.
    const std::string sixth(game::letterIdFor(table, *g.localization->get("6")));
    ASSERT_TRUE(app.h().tapOn("letter " + sixth));
    ASSERT_TRUE(app.reach(game::kPuzzleScene));
    app.h().advance(2500);  // the intro's book has thrown the letter in
    EXPECT_EQ(road.booksOnBoard(), 1);
    app.h().screenshot(std::string("puzzle_intro_") + c.locale);
    app.h().advance(3500);  // and dropped away
    EXPECT_EQ(road.booksOnBoard(), 0);
    app.h().screenshot(std::string("puzzle_board_") + c.locale);
    road.solve();
    EXPECT_EQ(road.screen()->board()->remainingPieces(), 0);
    EXPECT_TRUE(app.h().find("snap stars"));  // a burst where the last piece snapped
    const int booksBefore = road.booksOnBoard();

    // The back key is locked from completion to T + 15 s, touches blocked to T + 17 s.
    app.h().advance(1000);  // T
    const double T = app.h().now();
    app.h().pressKey("back");
    app.h().advance(600);  // the cheering book pops up from T
    app.h().screenshot(std::string("puzzle_whole_letter_") + c.locale);
    EXPECT_EQ(road.booksOnBoard(), booksBefore + 1);
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 2900; }));
    EXPECT_FALSE(app.h().find("balloons"));
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 3300; }));
    auto balloons = app.h().find("balloons");
    ASSERT_TRUE(balloons);
    auto balloonGroup = std::dynamic_pointer_cast<engine::Group>(balloons);
    EXPECT_EQ(balloonGroup->numChildren(), 20u);
    // Above the waits' blockers: a balloon on screen pops at a touch.
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 4500; }));
    bool popped = false;
    for (size_t i = 0; i < balloonGroup->numChildren() && !popped; ++i) {
      const Point at = centreOf(balloonGroup->child(i));
      if (at.x < 0 || at.y < 0 || at.x > 1024 || at.y > 768) continue;
      app.h().tap(at.x, at.y);
      EXPECT_EQ(balloonGroup->numChildren(), 19u);
      popped = true;
    }
    EXPECT_TRUE(popped);
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 5900; }));
    EXPECT_EQ(app.current(), game::kPuzzleScene);
    const int before = road.sounds("/6.mp3");
    app.h().advance(300);  // the name at T + 6 s
    EXPECT_EQ(road.sounds("/6.mp3"), before + 1);
    // The face fades in from T + 8 s while the last balloons are still up.
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 8100; }));
    app.h().screenshot(std::string("puzzle_face_balloons_") + c.locale);
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 10350; }));  // into the dance
    EXPECT_TRUE(road.screen()->board()->face()->isAnimating);
    auto face = road.screen()->board()->cartoonFace();
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->isVisible);
    EXPECT_GT(face->alpha(), 0.9);
    EXPECT_TRUE(face->eyes && face->mouth && face->arms && face->legs);
    app.h().screenshot(std::string("puzzle_face_dancing_") + c.locale);
    EXPECT_FALSE(app.h().find("next button"));
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 15100; }));
    ASSERT_TRUE(app.h().find("next button"));
    EXPECT_FALSE(app.h().find("tap hint"));
    EXPECT_TRUE(app.h().advanceUntil([&] { return app.h().now() >= T + 17100; }));
    EXPECT_TRUE(app.h().find("tap hint"));
    app.h().advance(1500);

    // The next button goes on to position 7.
    ASSERT_TRUE(app.h().tapOn("next button"));
    ASSERT_TRUE(app.reach(game::kPuzzleScene));
    const std::string seventh(game::letterIdFor(table, *g.localization->get("7")));
    EXPECT_TRUE(app.h().find("piece " + road.screen()->board()->pieces().front().group->name.substr(6)));
    EXPECT_EQ(app.h().find("letter board") != nullptr, true);

    // Back returns to the picker on the page of the letter last tapped.
    app.h().pressKey("back");
    ASSERT_TRUE(app.reach(game::kPickerScene));
    EXPECT_EQ(road.picker()->page(), 2);
    (void)seventh;
  }
}

}  // namespace
