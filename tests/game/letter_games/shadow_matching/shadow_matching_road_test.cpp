// Shadow matching end to end on the headless harness, through real touches: the chooser,
// a short swipe on the thumbnail that opens nothing, a tap that opens slide 1; every piece
// dragged onto its silhouette (its place from the slide table), one let go short of it;
// the celebration on the stepped clock; the next button to slide 1 again and the back
// button to the chooser. At 4:3 and at 16:9.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "game/kit/characters/mascot_celebration.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/shadow_matching/shadow_matching_scene.h"
#include "game/letter_games/shadow_matching/slide_chooser_scene.h"
#include "game/services/leave_game.h"
#include "game/services/theme_config.h"
#include "shadow_road.h"
#include "support/game_app.h"

namespace {

using game::ShadowMatchingScene;
using game::SlidePlay;
using shadowtest::Road;

TEST(ShadowMatchingRoad, ChooserEveryPieceTheCelebrationTheNextSlideAndBackAtTwoScreenShapes) {
  const struct {
    int w, h;
    const char* tag;
  } screens[] = {{1024, 768, "4x3"}, {1280, 720, "16x9"}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.tag);
    Road road;
    auto& app = road.app;
    auto& g = app.launch({.fakeAds = true, .windowWidth = screen.w, .windowHeight = screen.h});
    g.Director->animateBottomTo(game::kShadowChooserScene);
    ASSERT_TRUE(app.reach(game::kShadowChooserScene));
    ASSERT_EQ(road.chooser()->pages().size(), 1u);
    app.h().screenshot(std::string("shadow_chooser_") + screen.tag);

    // A 25-unit swipe on the thumbnail opens nothing; a tap opens slide 1 and logs it.
    const engine::Rect thumb = road.chooser()->pages()[0]->contentBounds();
    const engine::Point mid{(thumb.xMin + thumb.xMax) / 2, (thumb.yMin + thumb.yMax) / 2};
    app.h().drag(mid, {mid.x + 25, mid.y}, 5);
    app.h().advance(1000);
    EXPECT_EQ(app.current(), game::kShadowChooserScene);
    EXPECT_TRUE(road.slideEvents().empty());
    app.h().tap(mid.x, mid.y);
    ASSERT_TRUE(app.reach(game::kShadowScene));
    EXPECT_EQ(road.slideEvents(), std::vector<std::string>{"Shadow Slide Selected 1"});
    auto* scene = road.scene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->slideNumber(), 1);
    const auto firstOrder = scene->play()->order();
    ASSERT_EQ(firstOrder.size(), 3u);

    double placedAt = 0;
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      road.waitForPiece();
      ASSERT_EQ(scene->play()->currentItem(), n);
      const game::ShadowSlideItem item = road.current();
      // The panel rests on the side away from the silhouette (its centre, slide units, against
      // half the screen's width), partly past the screen's edge.
      const engine::Rect panel = scene->play()->panel()->contentBounds();
      const engine::Rect shown = game::actualContent();
      const bool silhouetteLeft = item.centreX() < shown.width() / 2;
      EXPECT_EQ(panel.xMax > shown.xMax, silhouetteLeft);
      EXPECT_EQ(panel.xMin < shown.xMin, !silhouetteLeft);
      const auto piece = scene->play()->piece();
      EXPECT_TRUE(piece->isVisible);
      // Fitted by its width first: 112 across (all three are wider than that), whatever its height.
      EXPECT_NEAR(piece->contentBounds().width(), 112 * scene->fit().scale, 0.5);
      auto silhouette = scene->slide()->silhouette(item.key);
      EXPECT_NEAR(silhouette->alpha(), 0.6, 1e-9);
      if (n == 1) app.h().screenshot(std::string("shadow_piece_in_panel_") + screen.tag);

      if (n == 1) {
        // Let go halfway: "wrong", and back into the panel.
        const int wrongs = app.plays("wrong");
        const engine::Point start = road.pieceOnScreen();
        const double restX = piece->x, restY = piece->y;
        const engine::Point half = road.fingerFor((piece->x + item.centreX()) / 2, (piece->y + item.centreY()) / 2);
        app.h().drag(start, half, 6);
        EXPECT_EQ(app.plays("wrong"), wrongs + 1);
        EXPECT_EQ(scene->play()->state(), SlidePlay::State::Waiting);
        app.h().advance(800);
        EXPECT_NEAR(piece->x, restX, 0.5);
        EXPECT_NEAR(piece->y, restY, 0.5);
        EXPECT_TRUE(silhouette->isVisible);
        // Left waiting, the silhouette pulses (5 s after its fade-in).
        EXPECT_EQ(silhouette->xScale, 1);
        ASSERT_TRUE(app.h().advanceUntil([&] { return silhouette->anchorX == 0.5; }, 6000));
        app.h().advance(900);
        EXPECT_GT(silhouette->xScale, 1.1);
        app.h().screenshot(std::string("shadow_pulsing_silhouette_") + screen.tag);
      }

      // Dragged onto its place, it snaps before the finger lifts.
      const int clicks = app.plays("click"), sounds = road.played("sounds/Sounds/");
      const engine::Point start = road.pieceOnScreen(), end = road.fingerFor(item.centreX(), item.centreY());
      app.h().touchBegan(start.x, start.y);
      for (int i = 1; i <= 8; ++i)
        app.h().touchMoved(start.x + (end.x - start.x) * i / 8, start.y + (end.y - start.y) * i / 8);
      EXPECT_EQ(scene->play()->state(), SlidePlay::State::Placed);
      placedAt = app.h().now();
      EXPECT_EQ(piece->x, item.centreX());
      EXPECT_EQ(piece->y, item.centreY());
      EXPECT_EQ(piece->xScale, 1);
      EXPECT_FALSE(silhouette->isVisible);
      EXPECT_EQ(app.plays("click"), clicks + 1);
      EXPECT_EQ(road.played("sounds/Sounds/"), sounds + 1);
      EXPECT_TRUE(app.h().find("placing stars"));
      app.h().touchEnded(end.x, end.y);
      // The placed piece pulses at 1000 ms and stays; the mascot comes only at 1600.
      app.h().advance(1150);
      EXPECT_GT(piece->xScale, 1.1);
      EXPECT_FALSE(scene->mascot());
      app.h().advance(600);
      EXPECT_NEAR(piece->xScale, 1, 1e-3);
    }

    // The celebration, with A the moment the mascot has slid away.
    const double T = placedAt;
    ASSERT_TRUE(scene->mascot());
    double A = 0;
    engine::Owner listener;
    scene->mascot()->onAnimationSeqFinished.connect(listener, [&] { A = app.h().now(); });
    app.h().pressKey("back");  // switched off from the celebration's start
    app.h().advance(600);
    EXPECT_EQ(app.current(), game::kShadowScene);
    ASSERT_TRUE(road.after(T + 3300));
    EXPECT_EQ(A, 0);
    app.h().screenshot(std::string("shadow_mascot_celebrates_") + screen.tag);
    ASSERT_TRUE(app.h().advanceUntil([&] { return A > 0; }, 20000));
    // The cheer (a name of the language's list), or the applause without one.
    auto cheered = [&] { return app.plays("aplause") + road.played("/cheer/"); };
    const int before = cheered();
    EXPECT_TRUE(road.after(A + 350));
    EXPECT_EQ(cheered(), before);
    EXPECT_TRUE(road.after(A + 450));
    EXPECT_GT(cheered(), before);
    EXPECT_TRUE(road.after(A + 1350));
    EXPECT_FALSE(scene->screenLocked());
    EXPECT_FALSE(app.h().find("balloons"));
    EXPECT_TRUE(road.after(A + 1450));
    EXPECT_TRUE(scene->screenLocked());
    EXPECT_TRUE(app.h().find("balloons"));
    // The lock takes the back button's touches.
    app.h().tapOn("back button");
    EXPECT_TRUE(road.after(A + 6850));
    EXPECT_EQ(app.current(), game::kShadowScene);
    EXPECT_TRUE(scene->screenLocked());
    EXPECT_FALSE(app.h().find("next button"));
    EXPECT_TRUE(road.after(A + 6950));
    EXPECT_FALSE(scene->screenLocked());
    ASSERT_TRUE(app.h().find("next button"));
    app.h().advance(1200);

    // The next button: slide 1 again (the theme's only one), its items in a new order.
    ASSERT_TRUE(app.h().tapOn("next button"));
    ASSERT_TRUE(app.h().advanceUntil([&] { return app.current() == game::kTransitionScene; }, 3000));
    ASSERT_TRUE(app.reach(game::kShadowScene));
    scene = road.scene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->slideNumber(), 1);
    auto order = scene->play()->order();
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(road.slideEvents().size(), 1u);  // no chooser on the way

    // The back button: the chooser on that slide's page.
    app.h().advance(500);
    ASSERT_TRUE(app.h().tapOn("back button"));
    ASSERT_TRUE(app.reach(game::kShadowChooserScene));
    EXPECT_EQ(road.chooser()->slider()->currentPage(), 1);
    EXPECT_EQ(app.logged("shadow matching"), 0);
  }
}

}  // namespace
