// The play scene through real touches: the snap range and when a release or a move may
// place, the fly-back, the hint's time, the completion's count and timeline, the next
// picture, and leaving mid-burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/timers.h"
#include "engine/display/image.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/picture_list.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using engine::Point;
using testsupport::GameApp;

const game::JigsawPicture kBus{.name = "01", .x = "137", .y = "194"};

struct Play : ::testing::Test {
  GameApp app;
  game::Globals& g = app.launch();

  game::JigsawScene* scene() { return dynamic_cast<game::JigsawScene*>(app.h().scenes().scene(game::kJigsawScene)); }

  void open(const std::string& grid, bool autosnap = true, bool hint = true) {
    for (const auto& s : game::possibleSizes())
      if (s.label == grid) g.selected_size = s;
    g.config.autosnap = autosnap;
    g.config.hint = hint;
    // Through the pass-through, as the next picture goes: a scene never goes to itself.
    g.Director->jumpToScene(game::kJigsawPassScene, game::SceneParams{.selected_object_index = 1, .selected_object_data = kBus});
    ASSERT_TRUE(app.reach(game::kJigsawScene));
    ASSERT_TRUE(scene());
  }

  game::JigsawPiecePtr first() { return scene()->tray()->pieces().front(); }

  // Takes the piece from the tray (it grows about its centre) and returns the touch.
  Point grab(const game::JigsawPiecePtr& piece) {
    const auto& grid = scene()->board().grid;
    const Point at = piece->image->localToContent(grid.pw / 2, grid.ph / 2);
    app.h().touchBegan(at.x, at.y);
    return at;
  }
  // Where the touch must go for the piece's corner to stand (dx, dy) off its place, no
  // nearer than asked (a rounding below 25 would snap).
  static double axis(double mark, double start, double end, double d) {
    double at = start + end + d - mark;
    const double away = d >= 0 ? INFINITY : -INFINITY;
    while (std::abs(mark + at - start - end) < std::abs(d)) at = std::nextafter(at, away);
    return at;
  }
  Point offPlace(const game::JigsawPiecePtr& piece, Point from, double dx, double dy) {
    return {axis(piece->image->x, from.x, piece->end_x, dx), axis(piece->image->y, from.y, piece->end_y, dy)};
  }
  bool placed(const game::JigsawPiecePtr& piece) {
    return piece->image->parent() == scene()->board().piecesLayer.get() && piece->image->x == piece->end_x &&
           piece->image->y == piece->end_y;
  }
  // Every waiting piece to its place, the tray's gap closed between them.
  void solve(int leave = 0) {
    while (int(scene()->tray()->pieces().size()) > leave) {
      auto piece = first();
      const Point from = grab(piece);
      const Point to = offPlace(piece, from, 0, 0);
      app.h().touchMoved(to.x, to.y);
      app.h().touchEnded(to.x, to.y);
      ASSERT_TRUE(placed(piece));
      app.h().advance(600);
    }
  }
};

TEST_F(Play, TheSnapRangeIsStrictlyUnder25OnEachAxis) {
  struct Case {
    double dx, dy;
    bool autosnap, moveThere, placed;
  } cases[] = {
      {24.9, 24.9, true, true, true},   {25, 0, true, true, false},      {0, 25, true, true, false},
      {-24.9, 10, true, true, true},    {24.9, 24.9, false, true, true}, {25, 0, false, true, false},
      {0, -25, false, true, false},
  };
  for (const Case& c : cases) {
    open("3x3", c.autosnap);
    auto piece = first();
    const Point from = grab(piece);
    const Point to = offPlace(piece, from, c.dx, c.dy);
    app.h().touchMoved(to.x, to.y);
    app.h().touchEnded(to.x, to.y);
    EXPECT_EQ(placed(piece), c.placed) << c.dx << "," << c.dy << " autosnap " << c.autosnap;
    EXPECT_EQ(scene()->piecesLeft(), c.placed ? 8 : 9);
  }
}

TEST_F(Play, WithAutosnapOnlyAMovePlacesAndWithoutItOnlyARelease) {
  // Autosnap on: a release at the place that no move reported there misses.
  open("3x3", true);
  auto piece = first();
  Point from = grab(piece);
  app.h().touchEnded(from.x, from.y);
  EXPECT_FALSE(placed(piece));
  app.h().advance(600);
  // Autosnap off: dragging across the place does not place; releasing there does.
  open("3x3", false);
  piece = first();
  from = grab(piece);
  const Point over = offPlace(piece, from, 0, 0);
  app.h().touchMoved(over.x, over.y);
  EXPECT_NEAR(piece->image->x, piece->end_x, 1e-9);
  app.h().touchMoved(over.x + 100, over.y);
  EXPECT_FALSE(placed(piece));
  app.h().touchMoved(over.x + 1, over.y);
  app.h().touchEnded(over.x + 1, over.y);
  EXPECT_TRUE(placed(piece));
}

TEST_F(Play, AMissedPieceFliesBackIntoTheTrayAndItsShadowReturns) {
  open("3x3");
  auto piece = first();
  const double slotX = piece->oldx, slotY = piece->oldy;
  const Point from = grab(piece);
  EXPECT_EQ(piece->image->xScale, 1);
  app.h().touchMoved(from.x - 200, from.y);
  EXPECT_FALSE(piece->shadow->isVisible);
  app.h().touchEnded(from.x - 200, from.y);
  EXPECT_EQ(piece->image->parent(), scene()->tray()->content().get());
  EXPECT_EQ(app.plays("piece_missplace"), 1);
  app.h().advance(600);
  EXPECT_DOUBLE_EQ(piece->image->x, slotX);
  EXPECT_DOUBLE_EQ(piece->image->y, slotY);
  EXPECT_DOUBLE_EQ(piece->image->xScale, g.lscalex);
  EXPECT_TRUE(piece->shadow->isVisible);
  EXPECT_EQ(scene()->piecesLeft(), 9);
}

TEST_F(Play, TheHintBlinksOnlyAfterTwoSecondsHeldAndHidesAtANewDrag) {
  open("3x3");
  auto piece = first();
  const Point from = grab(piece);
  app.h().advance(1990);
  EXPECT_FALSE(piece->hint->image()->isVisible);
  app.h().advance(20);
  EXPECT_TRUE(piece->hint->image()->isVisible);
  EXPECT_EQ(scene()->blinkingHint(), piece->hint);
  app.h().touchEnded(from.x, from.y);
  EXPECT_FALSE(piece->hint->image()->isVisible);
  // Held again, then a second finger takes another piece: the blink goes at once.
  app.h().advance(600);
  grab(piece);
  app.h().advance(2100);
  ASSERT_TRUE(piece->hint->image()->isVisible);
  auto other = scene()->tray()->pieces()[1];
  const auto& grid = scene()->board().grid;
  const Point at = other->image->localToContent(grid.pw / 2, grid.ph / 2);
  app.h().touchBegan(at.x, at.y, 1);
  EXPECT_FALSE(piece->hint->image()->isVisible);
}

TEST_F(Play, TheHintOptionIsReadLive) {
  open("3x3", true, true);
  g.config.hint = false;
  grab(first());
  app.h().advance(2500);
  EXPECT_FALSE(first()->hint->image()->isVisible);
}

TEST_F(Play, TheCompletionStartsAfterTheLastPieceOfTheGrid) {
  for (auto [grid, count] : {std::pair{"3x3", 9}, std::pair{"5x4", 20}}) {
    open(grid);
    const int before = app.plays("piece_place");
    solve(1);
    EXPECT_EQ(scene()->piecesLeft(), 1) << grid;
    app.h().advance(2000);
    EXPECT_TRUE(g.Overlay->global_overlays().empty()) << grid;
    solve();
    EXPECT_EQ(scene()->piecesLeft(), 1) << grid;
    EXPECT_EQ(app.plays("piece_place") - before, count) << grid;
    EXPECT_EQ(scene()->finished(), nullptr);
  }
}

TEST_F(Play, AfterTheMascotTheFinishedPictureAndTheNextPictureComeInTurn) {
  open("3x3");
  solve();
  // The mascot runs its clip (a few seconds), then the blocker and the back key's swallow.
  const size_t stackBefore = g.backbutton->size();
  ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().size() == 1; }, 20000));
  EXPECT_EQ(g.backbutton->size(), stackBefore);
  app.h().pressKey("back");
  app.h().advance(100);
  EXPECT_EQ(app.current(), game::kJigsawScene);
  app.h().advance(5800);
  EXPECT_EQ(scene()->finished(), nullptr);
  app.h().advance(300);
  ASSERT_TRUE(scene()->finished());
  app.h().advance(1000);
  EXPECT_EQ(scene()->finished()->group()->alpha(), 1);
  EXPECT_FALSE(scene()->board().board->parent());
  app.h().advance(600);
  ASSERT_TRUE(scene()->nextPicture());
  const double right = scene()->finished()->group()->x + game::kBoardWidth;
  EXPECT_GT(scene()->nextPicture()->x, right);
  app.h().advance(3000);  // the blocker's 10 s are over
  EXPECT_TRUE(g.Overlay->global_overlays().empty());
}

// Once every piece is home the board is drawn into one picture in steps; the screen shows
// the same before and after (but for the stars, gone by then, and the mascot coming up),
// and the parts are let go.
TEST_F(Play, TheFinishedBoardBecomesOnePictureThatLooksTheSame) {
  open("4x3");
  solve(1);
  auto last = first();
  const Point from = grab(last);
  const Point to = offPlace(last, from, 0, 0);
  app.h().touchMoved(to.x, to.y);  // with autosnap the move places it
  app.h().touchEnded(to.x, to.y);
  app.h().advance(500);
  const auto before = testing_support::shoot(app.h(), "jigsaw/board-before-flattening");
  std::vector<engine::Rect> moving;  // the stars before, the mascot after
  const auto& layer = *scene()->board().piecesLayer;
  for (const auto& child : layer.children()) {
    bool part = child == scene()->board().outlines;
    for (const auto& piece : scene()->board().pieces) part = part || child == piece->image || child == piece->hint->image();
    if (!part) moving.push_back(child->contentBounds());
  }
  ASSERT_FALSE(moving.empty());
  ASSERT_FALSE(app.h().find("flat board"));
  ASSERT_TRUE(app.h().advanceUntil([&] { return !scene()->board().piecesLayer->parent(); }, 2000));
  const auto after = testing_support::shoot(app.h(), "jigsaw/board-flattened");
  ASSERT_TRUE(app.h().find("mascot"));
  moving.push_back(app.h().find("mascot")->contentBounds());
  ASSERT_TRUE(app.h().find("flat board"));
  EXPECT_FALSE(scene()->board().board->parent());  // the parts it was drawn from have gone
  ASSERT_EQ(before.pixels.width, after.pixels.width);
  const engine::Rect board = app.h().find("flat board")->contentBounds();
  int compared = 0, differing = 0;
  for (double y = board.yMin; y < board.yMax; ++y)
    for (double x = board.xMin; x < board.xMax; ++x) {
      const bool nearMoving = std::any_of(moving.begin(), moving.end(), [&](const engine::Rect& r) {
        return x > r.xMin - 2 && x < r.xMax + 2 && y > r.yMin - 2 && y < r.yMax + 2;
      });
      if (nearMoving) continue;
      ++compared;
      differing += !testing_support::near(before.at({x, y}), after.at({x, y}), 3);
    }
  EXPECT_GT(compared, 100000);
  EXPECT_LT(differing, compared / 1000) << differing << " of " << compared << " differ";
}

TEST_F(Play, TheNextPictureWrapsToTheFirst) {
  EXPECT_EQ(game::nextPictureIndex(1, 1), 1);
  EXPECT_EQ(game::nextPictureIndex(1, 3), 2);
  EXPECT_EQ(game::nextPictureIndex(3, 3), 1);
}

TEST_F(Play, LeavingMidBurstLeavesNoTimerOfTheScene) {
  open("3x3");
  auto piece = first();
  const Point from = grab(piece);
  const Point to = offPlace(piece, from, 0, 0);
  app.h().touchMoved(to.x, to.y);
  app.h().touchEnded(to.x, to.y);
  ASSERT_TRUE(placed(piece));
  app.h().frames(2);  // stars still being emitted
  const engine::OwnerToken owner = scene()->token();
  ASSERT_GT(app.h().app().service<engine::Timers>().countOwnedBy(owner), 0u);
  g.Director->jumpToScene(game::kJigsawPassScene, game::SceneParams{});
  app.h().frames(3);
  EXPECT_EQ(app.h().app().service<engine::Timers>().countOwnedBy(owner), 0u);
}

TEST_F(Play, ThePassThroughWithoutParamsOpensTheFirstPicture) {
  g.Director->jumpToScene(game::kJigsawPassScene);
  ASSERT_TRUE(app.reach(game::kJigsawScene));
  EXPECT_EQ(scene()->pictureIndex(), 1);
  EXPECT_EQ(scene()->piecesLeft(), game::gridGeometry(g.selected_size).columns * game::gridGeometry(g.selected_size).rows);
}

TEST_F(Play, TheBackButtonTheBackKeyAndAResumeEachLeadToTheChooser) {
  const std::function<void()> ways[] = {
      [&] { ASSERT_TRUE(app.h().tapOn("back button")); },
      [&] { app.h().pressKey("back"); },
      [&] {
        app.h().suspend();
        app.h().resume();
      },
  };
  for (const auto& leave : ways) {
    open("3x3");
    app.h().advance(500);  // the back key's busy window after the last run
    leave();
    EXPECT_TRUE(app.reach(game::kJigsawMenuScene));
  }
}

TEST_F(Play, TheBackKeyInEachPhaseBeforeTheBlockerLeadsToTheChooser) {
  const std::pair<const char*, std::function<void()>> phases[] = {
      {"holding a piece", [&] { grab(first()); }},
      {"hint blinking",
       [&] {
         grab(first());
         app.h().advance(2100);
       }},
      {"stars",
       [&] {
         auto piece = first();
         const Point from = grab(piece);
         const Point to = offPlace(piece, from, 0, 0);
         app.h().touchMoved(to.x, to.y);
         app.h().touchEnded(to.x, to.y);
         app.h().frames(2);
       }},
      {"mascot",
       [&] {
         solve();
         app.h().advance(1200);
       }},
  };
  for (const auto& [phase, reachIt] : phases) {
    open("3x3");
    app.h().advance(500);  // the back key's busy window after the last run
    reachIt();
    ASSERT_TRUE(g.Overlay->global_overlays().empty()) << phase;
    const engine::OwnerToken owner = scene()->token();
    app.h().pressKey("back");
    EXPECT_TRUE(app.reach(game::kJigsawMenuScene)) << phase;
    EXPECT_EQ(app.h().app().service<engine::Timers>().countOwnedBy(owner), 0u) << phase;
  }
}

TEST_F(Play, ARestoreDuringTheBlockerReachesTheChooserWhichAnswersOnceTheBlockerEnds) {
  open("3x3");
  solve();
  ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().size() == 1; }, 20000));
  app.h().suspend();
  app.h().resume();
  EXPECT_TRUE(app.reach(game::kJigsawMenuScene, 12000));
  ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().empty(); }, 10000));
  ASSERT_TRUE(app.h().tapOn("thumbnail 1"));
  EXPECT_TRUE(app.reach(game::kJigsawScene));
}

}  // namespace
