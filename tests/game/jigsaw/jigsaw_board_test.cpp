// The board as the play scene builds it: the globals it writes, where the layers and the
// pieces stand, the solved board against the picture on every grid, the options read at
// build time, the hint's blink, and missing art.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/save_image.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/screen.h"
#include "game/jigsaw/board_bench.h"
#include "game/jigsaw/puzzle_picture.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"
#include "support/pixels.h"

namespace {

using testsupport::GameApp;

const game::JigsawPicture kBus{.name = "01", .x = "137", .y = "194"};

void selectGrid(game::Globals& g, const std::string& label) {
  for (const auto& s : game::possibleSizes())
    if (s.label == label) g.selected_size = s;
}

struct Board : ::testing::Test {
  GameApp app{{.bare = true}};
  game::Globals& g = app.g();
  engine::GroupPtr view = engine::Group::construct(&app.stage());
  game::JigsawBoardBench bench;

  void build(const std::string& label) {
    selectGrid(g, label);
    bench.build(*view, kBus, {0, 0, 1024, 768});
  }
};

TEST_F(Board, WritesItsGlobalsAndPlacesEveryPieceOverItsCell) {
  build("3x3");
  EXPECT_EQ(g.lscalex, 0.35);
  build("5x4");
  EXPECT_EQ(g.lscalex, 0.5);  // rewritten by the next board
  EXPECT_EQ(g.loffsetx, 160.5);
  EXPECT_EQ(g.yoffset, 161.5);
  const auto& b = bench.board();
  EXPECT_EQ(b.board->x, 170.5);
  EXPECT_EQ(b.board->y, 161.5);
  EXPECT_NEAR(b.piecesLayer->x, 160.5 + 17.5 - 32.5 / 2, 1e-9);
  EXPECT_NEAR(b.piecesLayer->y, 37.5 - 32.5 / 2, 1e-9);
  ASSERT_EQ(b.pieces.size(), 20u);
  // Waiting in the tray at its scale: 68.25 x 65.
  for (const auto& p : b.pieces) {
    EXPECT_NEAR(p->image->width() * p->image->xScale, 68.25, 1e-9);
    EXPECT_NEAR(p->image->height() * p->image->yScale, 65, 1e-9);
  }
  for (const auto& p : b.pieces) {
    EXPECT_NEAR(p->end_x, 104 * (p->column - 1), 1e-9);
    EXPECT_NEAR(p->end_y, 97.5 * (p->row - 1) + 161.5 - 30, 1e-9);
    // On the screen the piece's cell, n/2 inside its corner, is the board's cell.
    const double cellX = b.piecesLayer->x + p->end_x + 32.5 / 2, cellY = b.piecesLayer->y + p->end_y + 32.5 / 2;
    EXPECT_NEAR(cellX, b.board->x + 7.5 + 104 * (p->column - 1), 1e-9);
    EXPECT_NEAR(cellY, b.board->y + 7.5 + 97.5 * (p->row - 1), 1e-9);
    EXPECT_EQ(p->proxy->x, p->end_x);
    EXPECT_EQ(p->proxy->y, p->end_y);
    EXPECT_EQ(p->hint->image()->x, p->end_x);
  }
  // The scene's list runs row by row, left to right.
  EXPECT_EQ(b.pieces[6]->row, 2);
  EXPECT_EQ(b.pieces[6]->column, 2);
  // Bottom to top: outlines, then the hints in the pieces' order.
  EXPECT_EQ(b.piecesLayer->child(0), b.outlines);
  EXPECT_EQ(b.piecesLayer->child(1), b.pieces[0]->hint->image());
}

// Solved, the interior shows the picture at 535 x 405 where the frame shows it: a piece a
// few pixels off, or a seam, stands out against the same picture shifted by that much.
TEST_F(Board, SolvedOnEveryGridItShowsThePictureWithoutSeamOrOffset) {
  auto& screen = app.h().app().service<engine::Screen>();
  for (const char* label : {"3x3", "4x3", "4x4", "5x4"}) {
    SCOPED_TRACE(label);
    build(label);
    bench.solve();
    app.h().advance(600);
    const auto shot = testing_support::screenshot(screen, std::string("jigsaw_solved_") + label);
    ASSERT_GT(shot.width, 0);
    auto plain = game::pictureAt("Quorvel", kBus, 535, 405, game::PictureCache::Off);
    const auto truth = engine::renderPixels(*plain, "picture");
    ASSERT_TRUE(truth);
    const int bx = int(bench.board().board->x), by = int(bench.board().board->y);
    // Away from the seams, where the tabs, the bevel and the rim lie, the pixels are the
    // picture's own but for the smoothing of a drawing at a fraction of a pixel; the same
    // picture two pixels over is clearly not.
    const game::GridGeometry& grid = bench.board().grid;
    auto wrong = [&](int shift) {
      double off = 0;
      int n = 0;
      for (int y = 9; y < 396; ++y)
        for (int x = 9; x < 526; ++x) {
          const double cx = std::fmod(x - 7.5, grid.cw), cy = std::fmod(y - 7.5, grid.ch);
          if (std::min(cx, grid.cw - cx) < grid.n / 2 + 12 || std::min(cy, grid.ch - cy) < grid.n / 2 + 12) continue;
          const auto s = shot.at(bx + x, by + y);
          const uint8_t* t = &truth->rgba[(size_t(y) * truth->width + size_t(x + shift)) * 4];
          off += std::abs(s.r - t[0]) + std::abs(s.g - t[1]) + std::abs(s.b - t[2]);
          ++n;
        }
      return off / (3.0 * n);  // per channel
    };
    const double exact = wrong(0), shifted = wrong(2);
    EXPECT_LT(exact, 4) << "shifted by 2: " << shifted;
    EXPECT_GT(shifted, 2 * exact);
  }
}

TEST_F(Board, OptionsAreReadAtBuildTime) {
  g.config.overlay = false;
  g.config.border = false;
  build("4x3");
  const auto guide = std::dynamic_pointer_cast<engine::Snapshot>(bench.board().board->findByName("guide"));
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->group().numChildren(), 0u);
  for (const auto& p : bench.board().pieces) {
    EXPECT_FALSE(p->proxy->isVisible);
    EXPECT_EQ(p->proxy->blendMode, engine::BlendMode::Add);
    EXPECT_EQ(p->proxy->alpha(), 0.5);
  }
  g.config.overlay = g.config.border = true;
  bench.board().pieces[0]->proxy->isVisible = true;
  build("4x3");
  const auto again = std::dynamic_pointer_cast<engine::Snapshot>(bench.board().board->findByName("guide"));
  EXPECT_EQ(again->alpha(), 0.2);
  for (const auto& p : bench.board().pieces) EXPECT_TRUE(p->proxy->isVisible);
}

TEST_F(Board, AHintBlinksEndlesslyOnlyWhileTheOptionAllowsAndHidesWhereItStands) {
  build("3x3");
  const auto& hint = bench.board().pieces[0]->hint;
  const auto& image = hint->image();
  EXPECT_FALSE(image->isVisible);
  EXPECT_EQ(image->blendMode, engine::BlendMode::Multiply);
  EXPECT_NEAR(image->fill.get().r, 0.5, 1e-6);
  EXPECT_EQ(image->fill.get().g, 0);
  EXPECT_NEAR(image->fill.get().a, 0.5, 1e-6);
  g.config.hint = false;
  hint->blink(g.config);
  EXPECT_FALSE(image->isVisible);
  g.config.hint = true;
  hint->blink(g.config);
  EXPECT_TRUE(image->isVisible);
  EXPECT_EQ(image->alpha(), 0);
  const double at[] = {1000, 2000, 3000, 4000, 5000};
  const double want[] = {0.5, 0, 0.5, 0, 0.5};
  double t = 0;
  for (size_t i = 0; i < std::size(at); ++i) {
    app.h().advance(at[i] - t + (i == 0 ? 20 : 0));
    t = at[i] + (i == 0 ? 20 : 0);
    EXPECT_NEAR(image->alpha(), want[i], 0.03) << at[i];
  }
  app.h().advance(500);  // half-way down
  const double left = image->alpha();
  hint->hide();
  EXPECT_FALSE(image->isVisible);
  app.h().advance(1500);
  EXPECT_EQ(image->alpha(), left);
  hint->blink(g.config);
  EXPECT_EQ(image->alpha(), 0);
}

TEST_F(Board, MissingArtIsToldOnceAndTheBoardStillBuilds) {
  engine::LogCapture log;
  game::JigsawPicture lost{.name = "99", .x = "0", .y = "0"};
  selectGrid(g, "4x4");
  bench.build(*view, lost, {0, 0, 1024, 768});
  EXPECT_EQ(bench.board().pieces.size(), 16u);
  EXPECT_EQ(log.lines().size(), 2u);  // the background and the object, once each
  EXPECT_TRUE(log.contains("99_bg.jpg"));
}

// Without the frame's panel, the top-left corner's shapes and the top-right corner's
// shadings: a line for each file the board asks for, and every piece still made.
TEST(BoardArt, MissingShapesShadingsOrPanelAreToldOnceEachAndTheBoardStillBuilds) {
  GameApp app;
  testsupport::ResourceChanges gone{{"Assets/jigsaw/panel.png", std::nullopt}};
  for (const char* suffix : {"", "-hd"})
    for (int a : {1, -1})
      for (int b : {1, -1}) {
        const std::string tl = "puzzle_0_" + std::to_string(a) + "_" + std::to_string(b) + "_0" + suffix + ".png";
        const std::string tr = "puzzle_0_0_" + std::to_string(a) + "_" + std::to_string(b) + suffix + ".png";
        gone["Assets/jigsaw/pieces/4x4/" + tl] = std::nullopt;
        gone["Assets/jigsaw/effect/4x4/" + tr] = std::nullopt;
      }
  auto& g = app.launch({.bare = true, .resourceDir = testsupport::mirrorResources(app.dir() / "resources", gone)});
  selectGrid(g, "4x4");
  auto view = engine::Group::construct(&app.stage());
  game::JigsawBoardBench bench;
  engine::LogCapture log;
  bench.build(*view, kBus, {0, 0, 1024, 768});
  app.h().advance(100);
  EXPECT_EQ(bench.board().pieces.size(), 16u);
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("panel.png"));
  EXPECT_TRUE(log.contains("pieces/4x4/" + bench.board().pieces[0]->file));
  EXPECT_TRUE(log.contains("effect/4x4/" + bench.board().pieces[3]->file));
}

}  // namespace
