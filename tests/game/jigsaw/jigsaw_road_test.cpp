// The jigsaw end to end in the whole app, through real touches as a child plays it: the
// chooser, the options (5x4, border off, autosnap on or off), the picture, every piece
// pulled from the bottom of the tray (scrolled up when it is out of sight) to its place,
// the completion on the stepped clock, the next picture, and the back button to the
// chooser's page, through the advert break when one is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/display/image.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/jigsaw/options_dialog.h"
#include "game/jigsaw/piece_tray.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"
#include "support/game_app.h"

namespace {

using engine::Point;
using testsupport::GameApp;

struct Child {
  GameApp& app;
  int scrolls = 0;  // drags on the tray's strip

  game::JigsawScene* scene() { return dynamic_cast<game::JigsawScene*>(app.h().scenes().scene(game::kJigsawScene)); }
  Point centreOf(const engine::DisplayObject& o) {
    const engine::Rect b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }

  // Scrolls the tray by a slow drag on its strip, right of the pieces, until the piece's
  // centre lies inside the tray's clip area.
  bool bringIntoSight(const game::JigsawPiecePtr& piece) {
    auto& tray = *scene()->tray();
    const Point top = tray.group()->localToContent(130, game::PieceTray::kClipTop);
    const double bottom = game::actualContent().yMax;
    for (int tries = 0; tries < 10; ++tries) {
      const double y = centreOf(*piece->image).y;
      if (y > top.y + 20 && y < bottom - 20) return true;
      const double by = std::clamp((top.y + bottom) / 2 - y, -250.0, 250.0);
      const double from = by < 0 ? bottom - 40 : top.y + 40;
      app.h().touchBegan(top.x, from);
      ++scrolls;
      for (int k = 1; k <= 20; ++k) {
        app.h().frames(1);
        app.h().touchMoved(top.x, from + by * k / 20);
      }
      app.h().advance(300);  // slower than a flick: the content stays where the finger left it
      app.h().touchEnded(top.x, from + by);
      app.h().advance(100);
    }
    return false;
  }

  // The bottom piece of the tray, pulled out and carried to its place in steps; with
  // autosnap it is in as the finger arrives, without it only once the finger lifts.
  void placeLast(bool autosnap) {
    auto piece = scene()->tray()->pieces().back();
    ASSERT_TRUE(bringIntoSight(piece));
    const auto& grid = scene()->board().grid;
    const Point from = piece->image->localToContent(grid.pw / 2, grid.ph / 2);
    app.h().touchBegan(from.x, from.y);
    ASSERT_EQ(piece->image->parent(), scene()->board().piecesLayer.get());
    const Point to{from.x + piece->end_x - piece->image->x, from.y + piece->end_y - piece->image->y};
    for (int k = 1; k <= 8; ++k) {
      app.h().frames(1);
      app.h().touchMoved(from.x + (to.x - from.x) * k / 8, from.y + (to.y - from.y) * k / 8);
    }
    EXPECT_EQ(placed(piece), autosnap);
    app.h().touchEnded(to.x, to.y);
    ASSERT_TRUE(placed(piece)) << piece->row << "," << piece->column;
    app.h().advance(600);
  }
  bool placed(const game::JigsawPiecePtr& piece) {
    const auto& waiting = scene()->tray()->pieces();
    return std::find(waiting.begin(), waiting.end(), piece) == waiting.end() && piece->image->x == piece->end_x &&
           piece->image->y == piece->end_y;
  }
  // The channel that plays a file whose path holds `part`, 0 when none does.
  int channelPlaying(const std::string& part) {
    for (int c = 1; c <= engine::AudioBackend::kChannels; ++c)
      if (app.audio()->channel(c).path.find(part) != std::string::npos) return c;
    return 0;
  }
};

TEST(JigsawRoad, TheChooserTheOptionsEveryPieceTheCompletionTheNextPictureAndBack) {
  for (bool autosnap : {true, false})
    for (bool ads : {false, true}) {
      SCOPED_TRACE(std::string(autosnap ? "autosnap" : "no autosnap") + (ads ? ", an advert ready" : ", no advert"));
      GameApp app;
      auto& g = app.launch({.fakeAds = ads});
      Child child{app};
      g.Director->jumpToScene(game::kJigsawMenuScene);
      ASSERT_TRUE(app.reach(game::kJigsawMenuScene));

      ASSERT_TRUE(app.h().tapOn("options button"));
      ASSERT_TRUE(app.h().findAs<game::OptionsDialog>("jigsaw options"));
      ASSERT_TRUE(app.h().tapOn("size 5x4"));
      ASSERT_TRUE(app.h().tapOn("row border"));
      if (!autosnap) {
        ASSERT_TRUE(app.h().tapOn("row autosnap"));
      }
      ASSERT_TRUE(app.h().tapOn("options close"));
      EXPECT_EQ(g.config.autosnap, autosnap);

      ASSERT_TRUE(app.h().tapOn("thumbnail 1"));
      ASSERT_TRUE(app.reach(game::kJigsawScene));
      auto* scene = child.scene();
      ASSERT_TRUE(scene);
      ASSERT_EQ(scene->tray()->pieces().size(), 20u);
      for (const auto& piece : scene->board().pieces) EXPECT_FALSE(piece->proxy->isVisible);  // border off
      app.h().advance(500);

      const int places = app.plays("piece_place");
      while (!scene->tray()->pieces().empty()) {
        child.placeLast(autosnap);
        if (HasFatalFailure()) return;
      }
      EXPECT_EQ(app.plays("piece_place") - places, 20);
      EXPECT_GT(child.scrolls, 0);  // twenty pieces do not fit: the bottom ones were scrolled up
      EXPECT_EQ(app.plays("piece_missplace"), 0);
      EXPECT_EQ(scene->piecesLeft(), 1);

      // The completion: the mascot, a cheer and after it the applause, the finished picture,
      // the next button.
      ASSERT_TRUE(app.h().advanceUntil([&] { return child.channelPlaying("/cheer/") != 0; }, 10000));
      EXPECT_EQ(app.plays("aplause"), 0);
      app.audio()->finish(child.channelPlaying("/cheer/"));
      app.h().frames(2);
      EXPECT_EQ(app.plays("aplause"), 1);
      ASSERT_TRUE(app.h().advanceUntil([&] { return scene->nextPicture() != nullptr; }, 20000));
      EXPECT_TRUE(scene->finished());
      // The button answers once the completion's input blocker has gone.
      ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().empty(); }, 12000));
      ASSERT_TRUE(app.h().tapOn("next button"));
      ASSERT_TRUE(app.h().advanceUntil([&] { return child.scene() != scene; }, 15000));
      ASSERT_TRUE(app.reach(game::kJigsawScene, 15000));
      scene = child.scene();
      ASSERT_TRUE(scene);
      EXPECT_EQ(scene->pictureIndex(), 1);  // one picture: the same, with new edges
      EXPECT_EQ(scene->tray()->pieces().size(), 20u);
      EXPECT_FALSE(scene->finished());

      // Back to the chooser, on the picture's page; the advert break first when one is ready.
      app.h().advance(500);
      ASSERT_TRUE(app.h().tapOn("back button"));
      app.h().frames(2);
      EXPECT_EQ(app.h().scenes().overlayName() == game::kAdvertBreakScene, ads);
      ASSERT_TRUE(app.reach(game::kJigsawMenuScene, 15000));
      EXPECT_TRUE(app.h().find("thumbnail 1"));
      if (ads) {
        const auto& calls = app.fakeAds()->calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "showInterstitial"), calls.end());
      }
      app.h().pressKey("back");
      EXPECT_TRUE(app.reach("Scenes.landing"));
    }
}

TEST(JigsawRoad, Screenshots) {
  for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    GameApp app;
    auto& g = app.launch({.windowWidth = w, .windowHeight = h});
    Child child{app};
    g.Director->jumpToScene(game::kJigsawMenuScene);
    ASSERT_TRUE(app.reach(game::kJigsawMenuScene));
    app.h().advance(500);
    EXPECT_TRUE(app.h().screenshot("jigsaw/chooser-" + size));
    ASSERT_TRUE(app.h().tapOn("options button"));
    ASSERT_TRUE(app.h().tapOn("size 4x3"));
    app.h().advance(500);
    EXPECT_TRUE(app.h().screenshot("jigsaw/options-" + size));
    ASSERT_TRUE(app.h().tapOn("options close"));
    ASSERT_TRUE(app.h().tapOn("thumbnail 1"));
    ASSERT_TRUE(app.reach(game::kJigsawScene));
    auto* scene = child.scene();
    ASSERT_TRUE(scene);
    app.h().advance(500);
    // A piece held over the board past two seconds: its place blinks.
    const auto& grid = scene->board().grid;
    auto held = scene->tray()->pieces().front();
    const Point from = held->image->localToContent(grid.pw / 2, grid.ph / 2);
    app.h().touchBegan(from.x, from.y);
    for (int k = 1; k <= 10; ++k) {
      app.h().frames(1);
      app.h().touchMoved(from.x - 40 * k, from.y + 10 * k);
    }
    app.h().advance(2400);
    EXPECT_TRUE(scene->blinkingHint());
    EXPECT_TRUE(app.h().screenshot("jigsaw/held-piece-and-hint-" + size));
    app.h().touchEnded(from.x - 400, from.y + 100);
    app.h().advance(600);
    while (scene->tray()->pieces().size() > 1) {
      child.placeLast(true);
      if (HasFatalFailure()) return;
    }
    auto last = scene->tray()->pieces().back();
    const Point at = last->image->localToContent(grid.pw / 2, grid.ph / 2);
    app.h().touchBegan(at.x, at.y);
    const Point to{at.x + last->end_x - last->image->x, at.y + last->end_y - last->image->y};
    app.h().touchMoved(to.x, to.y);
    app.h().touchEnded(to.x, to.y);
    app.h().advance(150);
    EXPECT_TRUE(app.h().screenshot("jigsaw/stars-" + size));
    app.h().advance(game::JigsawScene::kMascotMs + 1200);
    EXPECT_TRUE(app.h().screenshot("jigsaw/mascot-" + size));
    ASSERT_TRUE(app.h().advanceUntil([&] { return g.Overlay->global_overlays().size() == 1; }, 20000));
    app.h().advance(2000);
    EXPECT_TRUE(app.h().screenshot("jigsaw/balloons-" + size));
    ASSERT_TRUE(app.h().advanceUntil([&] { return scene->nextPicture() != nullptr; }, 20000));
    app.h().advance(1000);
    EXPECT_TRUE(app.h().screenshot("jigsaw/finished-picture-" + size));
  }
}

}  // namespace
