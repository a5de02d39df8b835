// The tray through real touches on its strip: slots and shadows, centred content that
// does not scroll, clamped drags, the flick at 199 ms and none at 200, a touch from
// elsewhere sliding over it, the closing of a gap, and a piece put back on top.
#include <gtest/gtest.h>

#include "engine/display/image.h"
#include "game/jigsaw/board_bench.h"
#include "game/services/globals.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

const game::JigsawPicture kBus{.name = "01", .x = "137", .y = "194"};

struct Tray : ::testing::Test {
  GameApp app{{.bare = true}};
  game::Globals& g = app.g();
  engine::GroupPtr view = engine::Group::construct(&app.stage());
  game::JigsawBoardBench bench;
  game::PieceTray* tray = nullptr;

  void build(const std::string& label, double height = 768) {
    for (const auto& s : game::possibleSizes())
      if (s.label == label) g.selected_size = s;
    bench.build(*view, kBus, {0, 0, 1024, height});
    tray = bench.tray().get();
    app.h().advance(20);
  }
  // A point on the strip that no piece covers: right of the pieces, below the clip's top.
  static constexpr double kX = 1024 - 148 + 130, kY = 400;
  static constexpr double kFrame = 1000.0 / 60;
};

TEST_F(Tray, SlotsStandOneUnderTheOtherOverTheirShadows) {
  build("4x4");
  const auto& pieces = tray->pieces();
  ASSERT_EQ(pieces.size(), 16u);
  const double sh = 130 * 0.45;
  EXPECT_NEAR(tray->slotHeight(), sh, 1e-9);
  const auto& content = *tray->content();
  for (size_t k = 0; k < pieces.size(); ++k) {
    EXPECT_EQ(pieces[k]->index, int(k) + 1);
    EXPECT_EQ(pieces[k]->image->x, 15);
    EXPECT_NEAR(pieces[k]->image->y, double(k) * sh, 1e-9);
    EXPECT_NEAR(pieces[k]->shadow->y, double(k) * sh, 1e-9);
    EXPECT_EQ(pieces[k]->shadow->x, 0);
    EXPECT_EQ(pieces[k]->shadow->blendMode, engine::BlendMode::Multiply);
    // Every shadow lies below every piece.
    EXPECT_LT(content.indexOf(pieces[k]->shadow.get()), int(pieces.size()));
    EXPECT_GE(content.indexOf(pieces[k]->image.get()), int(pieces.size()));
  }
  EXPECT_NEAR(tray->contentHeight(), 15 * sh + 110, 1e-9);
}

TEST_F(Tray, ContentThatFitsIsCentredWithoutTrackOrHandleAndDoesNotScroll) {
  build("3x3");  // nine slots of 59.15: 583.2 high with the last shadow
  EXPECT_FALSE(tray->track()->isVisible);
  EXPECT_FALSE(tray->handle()->isVisible);
  const double centred = (768 - tray->contentHeight()) / 2;
  EXPECT_NEAR(tray->offset(), centred, 1e-9);
  app.h().drag({kX, kY}, {kX, kY - 200}, 10);
  app.h().advance(1000);
  EXPECT_NEAR(tray->offset(), centred, 1e-9);
}

TEST_F(Tray, DragsAreClampedAtBothEndsAndTheHandleFollows) {
  build("5x4");  // twenty slots of 65: 1345 high
  ASSERT_TRUE(tray->track()->isVisible);
  const double range = tray->contentHeight() - 768;
  app.h().drag({kX, kY}, {kX, kY + 150}, 10);  // down, past the top
  app.h().advance(800);
  EXPECT_EQ(tray->offset(), 0);
  EXPECT_EQ(tray->handle()->y, 8);
  for (int i = 0; i < 4; ++i) {
    app.h().touchBegan(kX, 700);
    app.h().advance(300);
    app.h().touchMoved(kX, 100);
    app.h().advance(300);
    app.h().touchEnded(kX, 100);
    app.h().advance(20);
  }
  EXPECT_NEAR(tray->offset(), -range, 1e-9);
  EXPECT_NEAR(tray->handle()->y, 768 - 42 - 7, 1e-9);
}

TEST_F(Tray, AReleaseWithin200MsFlicksThreeTimesAsFar) {
  struct Case {
    double releaseMs, expected;
  };
  for (const Case c : {Case{199, -120}, Case{200, -30}}) {
    SCOPED_TRACE(c.releaseMs);
    build("5x4");
    ASSERT_EQ(tray->offset(), 0);
    app.h().touchBegan(kX, kY);
    app.h().advance(100);
    app.h().touchMoved(kX, kY - 30);
    app.h().advance(c.releaseMs - 100 - 2 * kFrame);  // each touch takes a frame of its own
    app.h().touchEnded(kX, kY - 30);
    app.h().advance(1000);
    EXPECT_NEAR(tray->offset(), c.expected, 1e-6);
  }
}

TEST_F(Tray, ATouchFromElsewhereSlidingOverTheStripScrollsNothing) {
  build("5x4");
  app.h().drag({kX, kY}, {kX - 700, kY - 100}, 10);  // ends off the strip, over the board
  app.h().advance(1000);
  const double before = tray->offset();
  app.h().touchBegan(300, 300);
  app.h().touchMoved(kX, 300);
  app.h().touchMoved(kX, 100);
  app.h().touchEnded(kX, 100);
  app.h().advance(1000);
  EXPECT_EQ(tray->offset(), before);
}

TEST_F(Tray, RemovingAPieceClosesItsGapAndTheLastMovesNothing) {
  build("3x3");
  auto pieces = tray->pieces();
  const double sh = tray->slotHeight();
  pieces[8]->image->removeSelf();
  tray->removePiece(9);
  app.h().advance(600);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(pieces[size_t(k)]->image->y, k * sh, 1e-9);
  pieces[2]->image->removeSelf();
  tray->removePiece(3);
  app.h().advance(250);
  EXPECT_GT(pieces[3]->image->y, 2 * sh - 0.01);
  app.h().advance(260);  // within 500 ms
  ASSERT_EQ(tray->pieces().size(), 7u);
  for (int k = 3; k < 8; ++k) {
    EXPECT_EQ(pieces[size_t(k)]->index, k);
    EXPECT_NEAR(pieces[size_t(k)]->image->y, (k - 1) * sh, 1e-9);
    EXPECT_NEAR(pieces[size_t(k)]->shadow->y, (k - 1) * sh, 1e-9);
    EXPECT_NEAR(pieces[size_t(k)]->oldy, (k - 1) * sh, 1e-9);
    EXPECT_EQ(tray->pieces()[size_t(k - 1)], pieces[size_t(k)]);
  }
}

TEST_F(Tray, APiecePutBackLandsOnTopOfTheContent) {
  build("4x3");
  const auto piece = tray->pieces()[4];
  view->insert(piece->image);
  tray->putBack(piece);
  EXPECT_EQ(tray->content()->child(tray->content()->numChildren() - 1), piece->image);
}

}  // namespace
