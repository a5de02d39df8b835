// The letter board on the headless harness: intro, dealing, dragging through real
// touches, completion, the solution and the dance; and leaving mid-way.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/testing/harness.h"
#include "engine/input/events.h"
#include "game/puzzle/letter_board.h"
#include "support/test_box.h"

namespace {

using engine::Point;

constexpr double kIntro = 6000;  // the pieces have landed by then

struct BoardTest : ::testing::Test {
  engine::Harness h{{.outputDir = QUORVEL_TEST_OUTPUT}};
  engine::Owner screen;
  std::vector<std::string> sounds;
  std::string dificulty = "easy";
  int completions = 0;
  std::shared_ptr<game::LetterBoard> board;

  void build(const std::string& id) {
    board = game::LetterBoard::construct(
        h.app(), h.stage(), id, {"13bed7", "139dd7", "1792c5"},
        {.playEffect = [this](const std::string& s) { sounds.push_back(s); },
         .dificulty = [this] { return dificulty; },
         .drawDance = [] { return game::Dance::Dance; },
         .owner = screen.token()});
    ASSERT_TRUE(board);
    board->onPuzzleComplete = [this] { ++completions; };
  }
  // A piece's centre on screen.
  Point centreOf(size_t i) const {
    const auto& g = *board->pieces()[i].group;
    return board->letterGroup()->localToContent(g.x + g.width() / 2, g.y + g.height() / 2);
  }
  // Drags piece i by (dx, dy) content units in a few moves; true if it snapped.
  bool dragBy(size_t i, double dx, double dy, bool release = true) {
    const Point from = centreOf(i);
    h.touchBegan(from.x, from.y);
    for (int s = 1; s <= 8; ++s) h.touchMoved(from.x + dx * s / 8, from.y + dy * s / 8);
    if (release) h.touchEnded(from.x + dx, from.y + dy);
    return board->pieces()[i].snapped;
  }
  // Letter-unit offset from where the piece stands to its slot: fingers move it 1:1.
  Point toSlot(size_t i) const {
    const auto& p = board->pieces()[i];
    return {p.end.x - p.group->x, p.end.y - p.group->y};
  }
};

TEST_F(BoardTest, EveryPieceDraggedHomeCompletesOnceAndTheLetterDances) {
  build("A");
  h.advance(kIntro);
  const auto& pieces = board->pieces();
  ASSERT_EQ(pieces.size(), 4u);
  for (const auto& p : pieces) {
    EXPECT_TRUE(p.landed);
    EXPECT_EQ(p.start.x, p.group->x);
  }
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "break"), sounds.end());
  h.screenshot("puzzle_board_scattered");

  for (size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(i);
    const Point d = toSlot(i);
    EXPECT_TRUE(dragBy(i, d.x, d.y));
    EXPECT_EQ(pieces[i].group->x, pieces[i].end.x);
    EXPECT_EQ(pieces[i].group->y, pieces[i].end.y);
    EXPECT_EQ(completions, i + 1 == pieces.size() ? 1 : 0);
  }
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "click"), 4);
  // A snapped piece ignores later touches.
  EXPECT_TRUE(dragBy(0, 200, 0));
  EXPECT_EQ(pieces[0].group->x, pieces[0].end.x);
  EXPECT_EQ(completions, 1);

  board->showSolution();
  h.advance(600);
  h.screenshot("puzzle_board_whole_letter");
  board->startAnimation();
  h.advance(1000 + 500 + 250 + 2000 + 1500);  // fade-in, letter out, lead-in, 1.5 s into the walk
  EXPECT_TRUE(board->face()->isAnimating);
  EXPECT_LT(board->face()->face->xScale, 0);  // walking back mirrored
  h.screenshot("puzzle_board_face_dancing");
  h.advance(4000);
  EXPECT_FALSE(board->face()->isAnimating);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "dance"), 1);
}

TEST_F(BoardTest, TouchesBeforeLandingDoNothing) {
  build("A");
  h.advance(4000);  // the whole letter shows; pieces still hidden on their slots
  const Point before{board->pieces()[0].group->x, board->pieces()[0].group->y};
  dragBy(0, 100, 100);
  EXPECT_EQ(board->pieces()[0].group->x, before.x);
  EXPECT_EQ(board->pieces()[0].group->y, before.y);
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "wrong") == sounds.end());
}

TEST_F(BoardTest, FlyingAndSnappedPiecesLetTouchesThrough) {
  auto below = testing_support::box(h.stage(), "below", 0, 0, 1024, 768);
  int touches = 0;
  below->addTouchListener([&](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) ++touches;
    return true;
  });
  build("A");
  h.advance(5300);  // the pieces are on their way to the columns
  ASSERT_FALSE(board->pieces()[0].landed);
  Point at = centreOf(0);
  h.tap(at.x, at.y);
  EXPECT_EQ(touches, 1);

  h.advance(kIntro - 5300);
  const Point d = toSlot(0);
  ASSERT_TRUE(dragBy(0, d.x, d.y));
  EXPECT_EQ(touches, 1);  // the drag itself stayed with the piece
  at = centreOf(0);
  h.tap(at.x, at.y);
  EXPECT_EQ(touches, 2);
}

TEST_F(BoardTest, QuickNameTapsPulseFromTheRestPoseAndNeverGrowTheLetter) {
  build("A");
  h.advance(kIntro);
  auto whole = h.find("whole letter");
  ASSERT_TRUE(whole);
  const double x = whole->x, y = whole->y, scale = whole->xScale;
  board->say_my_name();
  h.advance(450);
  EXPECT_NEAR(whole->xScale, 1.2 * scale, 1e-6);
  for (int i = 0; i < 6; ++i) {
    board->say_my_name();
    h.advance(150);
  }
  EXPECT_GT(whole->xScale, scale);  // the last pulse is under way
  h.advance(1000);
  EXPECT_DOUBLE_EQ(whole->xScale, scale);
  EXPECT_DOUBLE_EQ(whole->yScale, scale);
  EXPECT_DOUBLE_EQ(whole->x, x);
  EXPECT_DOUBLE_EQ(whole->y, y);
}

TEST_F(BoardTest, DropsReturnSilentlyOrWithWrongByTheDifficulty) {
  build("A");
  h.advance(kIntro);
  const struct {
    const char* level;
    double dx;
    bool wrong;
  } cases[] = {{"easy", 14, false}, {"easy", 15, true}, {"hard", 4, false}, {"hard", 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.dx));
    dificulty = c.level;
    sounds.clear();
    const auto& p = board->pieces()[1];
    // A move away from the slot, so it cannot snap.
    const double away = p.end.x < p.start.x ? c.dx : -c.dx;
    dragBy(1, away, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wrong"), c.wrong ? 1 : 0);
    if (!c.wrong) {
      EXPECT_EQ(p.group->x, p.start.x);  // back at once
    }
    h.advance(800);
    EXPECT_DOUBLE_EQ(p.group->x, p.start.x);
  }
}

TEST_F(BoardTest, ACaughtReturnDragsFromWhereThePieceIs) {
  build("A");
  h.advance(kIntro);
  const auto& p = board->pieces()[0];
  const double away = p.end.x < p.start.x ? 150 : -150;
  dragBy(0, away, 0);
  h.advance(50);
  const double midway = p.group->x;
  EXPECT_NE(midway, p.start.x);
  const Point at = centreOf(0);
  h.touchBegan(at.x, at.y);
  h.advance(1000);  // the spring would have ended by now
  EXPECT_DOUBLE_EQ(p.group->x, midway);
  h.touchEnded(at.x, at.y);
}

TEST_F(BoardTest, LeavingMidIntroCancelsEverything) {
  build("A");
  h.advance(2500);
  screen.endOwnership();
  board->group()->removeSelf();
  h.advance(8000);
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), "break") == sounds.end());
  EXPECT_EQ(h.app().service<engine::Tweens>().count(), 0u);
}

TEST_F(BoardTest, ALetterWithoutADescriptorLogsOneLine) {
  engine::LogCapture log;
  auto none = game::LetterBoard::construct(h.app(), h.stage(), "nowhere", {"13bed7", "139dd7", "1792c5"}, {});
  EXPECT_FALSE(none);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
