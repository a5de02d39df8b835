// The picture puzzle board on the small fixture picture and on the letter "O2": one wood
// colour, the crack and the scatter, the stretched drag, snaps with their star showers,
// the release rules, the named whole picture, the resume and removal without clean().
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/audio/fake_backend.h"
#include "engine/core/color.h"
#include "engine/display/image.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/textures.h"
#include "game/kit/characters/mascot_piece.h"
#include "game/puzzle/picture_board.h"
#include "game/puzzle/wood_image.h"
#include "support/game_app.h"
#include "support/picture_fixture.h"
#include "support/test_box.h"

namespace {

using engine::Point;
using game::PictureBoard;
using testsupport::GameApp;

constexpr double kScattered = PictureBoard::kBreakMs + PictureBoard::kFlightMs + 50;

class PictureBoardTest : public ::testing::Test {
 protected:
  void launch(const std::string& leaveOut = {}) {
    const std::string resources = testsupport::pictureResources(app.dir() / "resources", leaveOut);
    app.launch({.bare = true, .resourceDir = resources});
  }
  void build(const std::string& id) {
    board = PictureBoard::construct(app.stage(), id);
    ASSERT_TRUE(board);
    board->onPuzzleComplete.connect(owner, [this] { ++completions; });
  }
  const PictureBoard::Piece& piece(const std::string& name) const {
    for (const auto& p : board->pieces())
      if (p.name == name) return p;
    throw std::runtime_error("no piece " + name);
  }
  Point centreOf(const PictureBoard::Piece& p) const {
    return board->picture->localToContent(p.group->x + p.w / 2, p.group->y + p.h / 2);
  }
  // Finger (content) units that move a piece by d picture units: (3.5 − 0.5) per unit.
  static double finger(double d) { return d / 3; }
  // A touch on the piece (brought to the top, so no other takes it) moved by (dx, dy).
  void touchAndMove(const PictureBoard::Piece& p, double dx, double dy) {
    board->picture->toFront(p.group.get());
    const Point from = centreOf(p);
    began = from;
    app.h().touchBegan(from.x, from.y);
    app.h().touchMoved(from.x + dx, from.y + dy);
  }
  int stars() const {
    int n = 0;
    for (size_t i = 0; i < board->numChildren(); ++i)
      if (auto g = std::dynamic_pointer_cast<engine::Group>(board->child(i)); g && g->name == "star shower")
        n += int(g->numChildren());
    return n;
  }
  int playsOf(const std::string& file) {
    int n = 0;
    for (const auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find(file) != std::string::npos;
    return n;
  }

  GameApp app;
  engine::Owner owner;
  std::shared_ptr<PictureBoard> board;
  Point began;  // where the last touchAndMove began
  int completions = 0;
};

bool sameColor(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool holdsSnapshot(const engine::Group& g) {
  for (size_t i = 0; i < g.numChildren(); ++i) {
    auto child = g.child(i);
    if (std::dynamic_pointer_cast<engine::Snapshot>(child)) return true;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(child); group && holdsSnapshot(*group)) return true;
  }
  return false;
}

TEST_F(PictureBoardTest, BuildsThePictureInOneWoodColourAndScattersAfterTheCrack) {
  launch();
  build("pic");
  auto& g = app.g();
  ASSERT_EQ(board->pieces().size(), 3u);
  EXPECT_EQ(board->pieces()[0].name, "a");
  EXPECT_EQ(board->pieces()[2].name, "c");
  EXPECT_NE(std::find(g.colors.begin(), g.colors.end(), board->boardColor()), g.colors.end());
  for (const auto& p : board->pieces()) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.woodColor, board->boardColor());
    // The wood image: twice the art's own size, the art at 1 and 2 centred, the pattern
    // at (−2w, −2h) in the board colour, "srcIn".
    auto texture = app.h().app().service<engine::Textures>().image(p.source);
    ASSERT_TRUE(texture);
    const double w = texture->width(), h = texture->height();
    EXPECT_EQ(p.color->width(), 2 * w);
    EXPECT_EQ(p.color->height(), 2 * h);
    EXPECT_EQ(p.color->anchorX, 0);
    engine::Group& canvas = p.color->group();
    ASSERT_EQ(canvas.numChildren(), 3u);
    auto small = std::dynamic_pointer_cast<engine::Image>(canvas.child(0));
    auto large = std::dynamic_pointer_cast<engine::Image>(canvas.child(1));
    auto wood = std::dynamic_pointer_cast<engine::Image>(canvas.child(2));
    ASSERT_TRUE(small && large && wood);
    EXPECT_EQ(large->width(), 2 * small->width());
    EXPECT_EQ(small->anchorX, 0.5);
    EXPECT_EQ(wood->path(), game::kWoodPattern);
    EXPECT_EQ(wood->x, -2 * w);
    EXPECT_EQ(wood->y, -2 * h);
    EXPECT_EQ(wood->blendMode, engine::BlendMode::SrcIn);
    EXPECT_TRUE(sameColor(wood->fill, *engine::colorFromHex(board->boardColor())));
    // The drop shadow: black, multiplied, 0.2, at (5, 6), behind the wood.
    EXPECT_EQ(p.group->child(0), p.shadow);
    EXPECT_EQ(p.shadow->x, 5);
    EXPECT_EQ(p.shadow->y, 6);
    EXPECT_DOUBLE_EQ(p.shadow->alpha(), 0.2);
  }
  // Outline and solution are not wood.
  EXPECT_FALSE(holdsSnapshot(*board->outline));
  EXPECT_FALSE(holdsSnapshot(*board->solution));
  EXPECT_TRUE(board->outline->isVisible);
  EXPECT_DOUBLE_EQ(board->outline->alpha(), 0.6);

  // The picture space's height fills the content, 30 up, centred.
  EXPECT_DOUBLE_EQ(board->picture->xScale, 768.0 / 1536);
  EXPECT_EQ(board->picture->y, -30);
  EXPECT_DOUBLE_EQ(board->picture->x, 0);

  app.h().advance(PictureBoard::kBreakMs - 20);
  EXPECT_FALSE(board->solution->isVisible);  // the pieces on their slots make the picture
  EXPECT_EQ(app.plays("break"), 0);
  for (const auto& p : board->pieces()) EXPECT_EQ(Point(p.group->x, p.group->y), p.end) << p.name;
  app.h().advance(40);
  EXPECT_EQ(app.plays("break"), 1);
  EXPECT_FALSE(board->solution->isVisible);
  app.h().advance(PictureBoard::kFlightMs);
  EXPECT_EQ(Point(piece("a").group->x, piece("a").group->y), Point(300.5, -20));
  EXPECT_EQ(Point(piece("b").group->x, piece("b").group->y), piece("b").end);

  // Each wood image is rendered once, at its first draw, and stays the same one after.
  const auto first = piece("a").color;
  app.h().screenshot("picture_board_scattered");
  EXPECT_FALSE(first->needsRender());
  auto texture = first->texture();
  ASSERT_TRUE(texture);
  app.h().advance(1000);
  app.h().screenshot("picture_board_scattered_later");
  EXPECT_EQ(piece("a").color, first);
  EXPECT_EQ(first->texture(), texture);
}

TEST_F(PictureBoardTest, TheFingerIsStretchedSnapsThrowStarsAndTheLastCompletesOnce) {
  launch();
  build("pic");
  app.h().advance(kScattered);
  const auto& a = piece("a");
  // 10 finger units move a piece 30 picture units on a board scaled 0.5.
  touchAndMove(a, 10, -5);
  EXPECT_DOUBLE_EQ(a.group->x, 300.5 + 30);
  EXPECT_DOUBLE_EQ(a.group->y, -20 - 15);
  EXPECT_FALSE(a.snapped);
  // On to 39 picture units short of the slot: a snap.
  const Point from = began;
  app.h().touchMoved(from.x + finger(a.end.x - 39 - a.start.x), from.y + finger(a.end.y - 39 - a.start.y));
  ASSERT_TRUE(a.snapped);
  EXPECT_EQ(Point(a.group->x, a.group->y), a.end);
  EXPECT_EQ(app.plays("click"), 1);
  // Ten bursts of three stars, 10 ms apart.
  // Ten bursts of three stars, 10 ms apart (a timer fires at most once a frame).
  app.h().frames(1);
  const int early = stars();
  EXPECT_LT(early, 30);
  EXPECT_EQ(early % 3, 0);
  app.h().advance(200);
  EXPECT_EQ(stars(), 30);
  app.h().touchEnded(from.x, from.y);
  EXPECT_EQ(app.plays("wrong"), 0);
  EXPECT_EQ(completions, 0);

  // A piece without a start place stands on its slot and snaps the moment it moves.
  touchAndMove(piece("b"), 1, 0);
  EXPECT_TRUE(piece("b").snapped);
  app.h().touchEnded(0, 0);
  EXPECT_EQ(completions, 0);
  touchAndMove(piece("c"), 0, 1);
  app.h().touchEnded(0, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(board->finished());
  EXPECT_EQ(app.plays("click"), 3);
  // Snapped pieces take no more touches: nothing snaps or completes again.
  touchAndMove(piece("c"), 50, 50);
  app.h().touchEnded(0, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(app.plays("click"), 3);
  app.h().advance(2000);
  EXPECT_EQ(stars(), 0);  // every shower went with its last star
}

TEST_F(PictureBoardTest, ReleasesFollowTheLetterBoardsRules) {
  struct Case {
    const char* dificulty;
    double moved;  // picture units to the right of the start
    bool wrong;
  } cases[] = {{"easy", 0, false}, {"easy", 14, false}, {"easy", 21, true}, {"hard", 3, false}, {"hard", 9, true}};
  launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dificulty) + " " + std::to_string(c.moved));
    if (board) board->removeSelf();
    app.g().dificulty = c.dificulty;
    build("pic");
    app.h().advance(kScattered);
    const auto& a = piece("a");
    const int wrongBefore = app.plays("wrong");
    const Point from = centreOf(a);
    app.h().touchBegan(from.x, from.y);
    app.h().touchMoved(from.x + finger(c.moved), from.y);
    app.h().touchEnded(from.x + finger(c.moved), from.y);
    EXPECT_EQ(app.plays("wrong") - wrongBefore, c.wrong ? 1 : 0);
    if (c.wrong) {
      EXPECT_NE(a.group->x, a.start.x);
      app.h().advance(PictureBoard::kReturnMs / 2);
      EXPECT_NE(a.group->x, a.start.x);  // springing back
      app.h().advance(PictureBoard::kReturnMs / 2 + 20);
    }
    EXPECT_EQ(Point(a.group->x, a.group->y), a.start);
  }
}

TEST_F(PictureBoardTest, APieceCaughtInFlightStopsWhereItIs) {
  launch();
  build("pic");
  app.h().advance(PictureBoard::kBreakMs + 200);
  const auto& a = piece("a");
  const Point mid{a.group->x, a.group->y};
  ASSERT_NE(mid, a.end);
  ASSERT_NE(mid, a.start);
  const Point at = centreOf(a);
  app.h().touchBegan(at.x, at.y);
  app.h().advance(1000);
  EXPECT_EQ(Point(a.group->x, a.group->y), mid);
  // Dragged on from there.
  app.h().touchMoved(at.x + 10, at.y);
  EXPECT_DOUBLE_EQ(a.group->x, mid.x + 30);
}

TEST_F(PictureBoardTest, SayingTheNameBlocksTouchesLowersTheMusicAndPulsesOnce) {
  launch();
  auto& g = app.g();
  g.sound_controls->play_music("music.mp3");
  app.h().advance(5100);
  auto below = testing_support::box(app.stage(), "below", 0, 0, 1024, 768);
  int touches = 0;
  below->addTouchListener([&](engine::TouchEvent& e) {
    touches += e.phase == engine::TouchPhase::Began;
    return true;
  });
  build("O2");  // the letter form: a plain whole picture
  ASSERT_TRUE(board->solutionImage);
  EXPECT_FALSE(board->solutionRig);
  app.h().advance(kScattered);
  board->showSolution();
  board->say_my_name();
  const double scale = board->solutionImage->xScale;
  app.h().advance(100);
  board->say_my_name();  // its pulse comes while the first runs: not restarted
  app.h().tap(5, 5);
  EXPECT_EQ(touches, 0);
  app.h().advance(PictureBoard::kNameSoundMs - 100 + PictureBoard::kPulseMs - 10);
  EXPECT_GT(board->solutionImage->xScale, 1.05 * scale);
  EXPECT_TRUE(board->isShaking());
  int sounds = 0;
  for (int n = 1; n <= 18; ++n) sounds += playsOf("sounds/Sounds/" + std::to_string(n) + ".mp3");
  EXPECT_EQ(sounds, 2);
  double most = 0;
  for (int i = 0; i < 30; ++i) {
    app.h().advance(10);
    most = std::max(most, board->solutionImage->xScale.get());
  }
  EXPECT_LE(most, 1.1 * scale + 1e-9);
  EXPECT_FALSE(board->isShaking());
  EXPECT_DOUBLE_EQ(board->solutionImage->xScale, scale);
  app.h().advance(1000);  // the blocker is gone; the music stays low
  app.h().tap(5, 5);
  EXPECT_EQ(touches, 1);
  EXPECT_NEAR(app.audio()->channel(1).volume, game::SoundControls::kLowMusic, 1e-6);
}

TEST_F(PictureBoardTest, ARiggedSolutionPlaysItsAnimationAndAMissingRigFallsBackToTheImage) {
  launch();
  build("pic");
  ASSERT_TRUE(board->solutionRig);
  EXPECT_FALSE(board->solutionImage);
  board->say_my_name();
  app.h().advance(PictureBoard::kNameSoundMs + 20);
  EXPECT_TRUE(board->solutionRig->isAnimationActive());
  board->clean();
  board->removeSelf();
  board.reset();

  launch("Assets/Quorvel/Puzzles/pic/Animation");
  build("pic");
  EXPECT_FALSE(board->solutionRig);
  ASSERT_TRUE(board->solutionImage);
  EXPECT_EQ(board->solutionImage->path(), "Assets/Quorvel/Puzzles/pic/Solution.png");
  EXPECT_EQ(board->solutionImage->anchorX, 0.5);
}

TEST_F(PictureBoardTest, AResumeRemakesTheWoodOnlyOffAppleInHardBeforeTheEnd) {
  struct Case {
    bool apple;
    const char* dificulty;
    bool finished;
    bool remade;
  } cases[] = {{false, "hard", false, true},
               {true, "hard", false, false},
               {false, "easy", false, false},
               {false, "hard", true, false}};
  launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.apple) + c.dificulty + std::to_string(c.finished));
    if (board) board->removeSelf();
    auto& g = app.g();
    g.device.isApple = c.apple;
    g.dificulty = c.dificulty;
    build("pic");
    app.h().advance(kScattered);
    if (c.finished) {
      for (const char* name : {"b", "c"}) {
        touchAndMove(piece(name), 1, 0);
        app.h().touchEnded(0, 0);
      }
      const auto& a = piece("a");
      touchAndMove(a, finger(a.end.x - a.group->x), finger(a.end.y - a.group->y));
      app.h().touchEnded(0, 0);
      ASSERT_TRUE(board->finished());
    }
    std::vector<std::shared_ptr<engine::Snapshot>> before;
    for (const auto& p : board->pieces()) before.push_back(p.color);
    app.h().suspend();
    app.h().resume();
    for (size_t i = 0; i < before.size(); ++i) {
      const auto& p = board->pieces()[i];
      EXPECT_EQ(p.color != before[i], c.remade) << p.name;
      EXPECT_EQ(p.group->indexOf(p.color.get()), 1) << p.name;  // in the old one's place, over the shadow
      EXPECT_EQ(p.woodColor, board->boardColor());
      if (c.remade) {
        EXPECT_TRUE(before[i]->removed());
      }
    }
  }
}

TEST_F(PictureBoardTest, RemovedWithoutCleanItLeavesNothingRunning) {
  launch();
  auto& g = app.g();
  g.dificulty = "hard";
  build("pic");
  app.h().advance(PictureBoard::kBreakMs + 100);  // pieces in flight
  const auto& b = piece("b");
  touchAndMove(b, 1, 0);  // a snap: a star shower starts
  const engine::OwnerToken token = board->token();
  board->removeSelf();
  EXPECT_FALSE(token.alive());
  EXPECT_EQ(engine::tweens().countOwnedBy(token), 0u);
  EXPECT_EQ(engine::timers().countOwnedBy(token), 0u);
  app.h().suspend();
  app.h().resume();  // the resume listener went with the board
  app.h().advance(2000);
  EXPECT_EQ(engine::tweens().count(), 0u);
  EXPECT_EQ(app.logged("error"), 0);
}

TEST_F(PictureBoardTest, TheLetterFormDrawsOutlineAndSolutionFromTheSilhouette) {
  launch();
  build("O2");
  const auto& d = board->descriptor();
  EXPECT_TRUE(d.letterForm);
  ASSERT_EQ(board->pieces().size(), 4u);  // "original" is no piece
  for (const auto& p : board->pieces()) EXPECT_NE(p.name, "original");
  EXPECT_EQ(board->solutionImage->path(), "Assets/Quorvel/Puzzles/O2/shadow.png");
  EXPECT_EQ(d.outline().image, "Assets/Quorvel/Puzzles/O2/shadow.png");
  EXPECT_EQ(d.outline().entry.x, d.solution().entry.x);
  // The letter's own start places, as written.
  app.h().advance(kScattered);
  EXPECT_EQ(Point(piece("2").group->x, piece("2").group->y), Point(-0.5, 153));
  for (const auto& p : board->pieces()) {
    touchAndMove(p, finger(p.end.x - p.group->x), finger(p.end.y - p.group->y));
    app.h().touchEnded(0, 0);
  }
  EXPECT_EQ(completions, 1);
  board->showSolution();
  app.h().advance(600);
  EXPECT_DOUBLE_EQ(board->solution->alpha(), 1);
  EXPECT_DOUBLE_EQ(board->outline->alpha(), 0);
  app.h().screenshot("picture_board_solved");
}

TEST_F(PictureBoardTest, AMissingPictureOrPieceImageIsOneLineAndNoCrash) {
  launch("Assets/Quorvel/Puzzles/pic/b.png");
  build("pic");
  EXPECT_EQ(board->pieces().size(), 2u);
  EXPECT_EQ(board->remaining(), 2);
  EXPECT_FALSE(PictureBoard::construct(app.stage(), "nothing-here"));
  EXPECT_FALSE(PictureBoard::construct(app.stage(), "../O2"));
  app.h().advance(kScattered);
}

}  // namespace
