// The puzzle screen's edges: the wrap after the last letter, leaving mid-celebration,
// one colour per position in picker and puzzle, and a monkey over picker and puzzle.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/services/theme_config.h"
#include "support/game_app.h"

namespace {

using engine::Point;
using testsupport::GameApp;

// Null when the current lookup yields no scene or one of another type. The helpers below
// dereference it unchecked, so openLetter has to come first.
game::PuzzleScreen* screenOf(GameApp& app) {
  return dynamic_cast<game::PuzzleScreen*>(app.h().scenes().scene(game::kPuzzleScene));
}

// The alphabet is keyed by the position written as text, and the letter found there is mapped to
// its id. The screen is given both id and position, which have to name the same letter.
void openLetter(GameApp& app, int position) {
  auto& g = app.g();
  const std::string id(game::letterIdFor(g.letters_to_code, *g.localization->get(std::to_string(position))));
  g.Director->jumpToScene(game::kPuzzleScene, game::SceneParams{.selected_object = id, .selected_object_index = position});
  ASSERT_TRUE(app.reach(game::kPuzzleScene));
}

// Call this once the intro is over and the pieces lie scattered; the tests wait 6000 ms for that.
// The way to the slot is added to the finger's content point unscaled, which relies on a piece
// following the finger 1:1.
void solve(GameApp& app) {
  auto board = screenOf(app)->board();
  ASSERT_TRUE(board);
  for (const auto& p : board->pieces()) {
    const auto& g = *p.group;
    const Point from = board->letterGroup()->localToContent(g.x + g.width() / 2, g.y + g.height() / 2);
    app.h().drag(from, {from.x + p.end.x - g.x, from.y + p.end.y - g.y}, 6);
  }
  ASSERT_EQ(board->remainingPieces(), 0);
}

TEST(PuzzleScreen, NextAfterTheLastLetterOpensTheFirst) {
  GameApp app;
  auto& g = app.launch();
  const int last = g.localization->get_alphabet_count();
  openLetter(app, last);
  app.h().advance(6000);
  solve(app);
  // The celebration starts 1000 ms after the last snap. The button comes 15 s into it, but touches
  // stay blocked until 17 s, so the tap waits for 17.5 s.
  app.h().advance(1000 + 17500);
  ASSERT_TRUE(app.h().tapOn("next button"));
  // The puzzle scene is current before the tap as well, so its name alone proves nothing. The
  // overlay and the busy state must clear too before the new letter is looked up.
  ASSERT_TRUE(app.h().advanceUntil([&] {
    auto* s = screenOf(app);
    return app.current() == game::kPuzzleScene && s && s->board() && s->board() != nullptr &&
           app.h().scenes().overlayName().empty() && !app.h().scenes().busy();
  }));
  const std::string first(game::letterIdFor(g.letters_to_code, *g.localization->get("1")));
  auto whole = app.h().findAs<engine::Image>("whole letter");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->path(), "Assets/Quorvel/Puzzles/" + first + "/shadow.png");
}

TEST(PuzzleScreen, LeavingMidCelebrationLeavesNoWaitNoBlockerAndNoTween) {
  GameApp app;
  app.launch();
  openLetter(app, 3);
  app.h().advance(6000);
  solve(app);
  app.h().advance(1000 + 8000);  // mid-dance, the back key locked
  // The app is sent away (a notification, say) and the scene changed under the waits.
  app.g().backbutton->unlock();
  app.g().Director->jumpToScene(game::kPickerScene);
  ASSERT_TRUE(app.reach(game::kPickerScene));
  // From 8 s into the celebration this runs on to at least 18 s, past the moments when the next
  // button and the tap hint would appear. A wait that outlived the screen would show itself here.
  app.h().advance(10000);
  EXPECT_EQ(app.h().app().service<engine::Tweens>().count(), 0u);
  EXPECT_FALSE(app.h().find("next button"));
  // No blocker is left: the first letter still opens with a tap.
  auto& g = app.g();
  const std::string first(game::letterIdFor(g.letters_to_code, *g.localization->get("1")));
  // A leftover blocker would swallow this tap and the picker would stay open.
  ASSERT_TRUE(app.h().tapOn("letter " + first));
  EXPECT_TRUE(app.reach(game::kPuzzleScene));
}

TEST(PuzzleScreen, TheCheeringBookStandsByTheContentAreaOnAWideWindow) {
  GameApp app;
  app.launch({.windowWidth = 1600, .windowHeight = 768, .contentWidth = 1024, .contentHeight = 768});
  // Without a visible area wider than the content, both ways of placing the book would agree and
  // the test would prove nothing.
  ASSERT_GT(app.h().visibleArea().width(), 1500);
  openLetter(app, 2);
  app.h().advance(6000);
  solve(app);
  app.h().advance(1000 + 100);  // the cheer has begun
  const auto& board = *screenOf(app)->board()->group();
  std::vector<engine::ObjectPtr> books;
  for (size_t i = 0; i < board.numChildren(); ++i)
    if (board.child(i)->name == "book") books.push_back(board.child(i));
  ASSERT_EQ(books.size(), 1u);
  // The place is taken from the 1024 wide content, giving 153.6. Measured on the 1600 wide window
  // it would be 240.
  EXPECT_NEAR(books[0]->x, 0.15 * 1024, 1e-9);
  EXPECT_EQ(books[0]->y, 768);
}

TEST(PuzzleScreen, PickerAndPuzzleTintAPositionAlike) {
  GameApp app;
  auto& g = app.launch();
  const auto& theme = game::themeConfig(app.h().app());
  // One position from the picker's first page and one from its second, at five letters a page.
  for (int position : {1, 8}) {
    SCOPED_TRACE(position);
    g.Director->jumpToScene(game::kPickerScene);
    ASSERT_TRUE(app.reach(game::kPickerScene));
    const std::string id(game::letterIdFor(g.letters_to_code, *g.localization->get(std::to_string(position))));
    auto cell = std::dynamic_pointer_cast<engine::Group>(app.h().find("letter " + id));
    ASSERT_TRUE(cell);
    // Copied by value, since the next step leaves the picker whose cell holds it.
    const engine::Color picker = cell->child(1)->fill;
    openLetter(app, position);
    const engine::Color puzzle = app.h().find("whole letter")->fill;
    EXPECT_EQ(picker.r, puzzle.r);
    EXPECT_EQ(picker.g, puzzle.g);
    EXPECT_EQ(picker.b, puzzle.b);
    const std::string hex = theme.colorForPosition(position).base;
    // The first two hex digits are the red channel, 0 to 255, while a fill runs from 0 to 1. Half
    // a step of tolerance absorbs rounding.
    EXPECT_NEAR(puzzle.r * 255, std::stoi(hex.substr(0, 2), nullptr, 16), 0.5);
  }
}

TEST(PuzzleScreen, ALetterWithoutADescriptorLogsOneLineAndTheWayBackStillWorks) {
  GameApp app;
  app.launch();
  app.g().Director->jumpToScene(game::kPuzzleScene, game::SceneParams{.selected_object = "nowhere", .selected_object_index = 2});
  ASSERT_TRUE(app.reach(game::kPuzzleScene));
  // Long enough for the intro to have run its course, so a message repeated along the way would
  // raise the count above one.
  app.h().advance(8000);
  const auto& lines = app.h().log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("nowhere") != std::string::npos; }), 1);
  EXPECT_FALSE(app.h().find("letter board"));
  app.h().pressKey("back");
  EXPECT_TRUE(app.reach(game::kPickerScene));
}

TEST(PuzzleScreen, AMonkeyOverPickerAndPuzzleBreaksNothing) {
  for (const char* scene : {game::kPickerScene, game::kPuzzleScene}) {
    SCOPED_TRACE(scene);
    GameApp app;
    app.launch();
    app.g().Director->jumpToScene(scene, game::SceneParams{.selected_object = "B", .selected_object_index = 2});
    app.h().settle();
    // The fixed seed repeats the same actions on each run, so a failure can be reproduced.
    app.h().monkey({.actions = 150, .seed = 11});
    app.h().settle();
    EXPECT_FALSE(app.current().empty());
  }
}

}  // namespace
