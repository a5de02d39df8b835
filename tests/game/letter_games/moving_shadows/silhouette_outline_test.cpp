// The outline cache in the temporary folder: written once per letter, whole, reused as it
// is; a broken file is rendered again; a failed save still leaves the picture in memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "engine/store/folders.h"
#include "game/letter_games/moving_shadows/glowing_silhouette.h"
#include "game/letter_games/moving_shadows/silhouette_outline.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using testing_support::Rgba;
using testsupport::GameApp;

// A screen whose pixels do not fall on whole units, as most devices' do.
GameApp::Launch oddScale() { return {.contentWidth = 710.4, .contentHeight = 547, .bare = true}; }

std::filesystem::path outlineFile(const std::string& id) {
  return engine::pathFor("shadow_outline_" + id + ".png", engine::BaseDir::Temporary);
}

TEST(SilhouetteOutline, OnlyLettersAndDigitsNameAFile) {
  EXPECT_EQ(game::outlineFileName("A"), "shadow_outline_A.png");
  EXPECT_EQ(game::outlineFileName("N3"), "shadow_outline_N3.png");
  EXPECT_EQ(game::outlineFileName("47"), "shadow_outline_47.png");
  for (const char* id : {"", "../A", "A/B", "A.png", "A-1", "Ь", "A B"}) EXPECT_EQ(game::outlineFileName(id), std::nullopt) << id;
}

TEST(SilhouetteOutline, IsTheLetterInOpaqueWhiteFittedIntoItsSquareWithoutASeam) {
  GameApp app(oddScale());
  const game::OutlinePicture picture = game::letterOutline("T", 1.25);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(picture.rendered);  // this run's picture, as the silhouettes draw it
  auto& screen = app.h().app().service<engine::Screen>();
  const double ppu = screen.displayScale();
  {
    auto night = engine::RectShape::construct(&app.stage(), 0, 0, 710.4, 547);
    night->anchorX = night->anchorY = 0;
    night->fill = {0, 0, 0, 1};
    const double w = picture.texture->width(), h = picture.texture->height();
    auto shown = engine::Image::construct(&app.stage(), picture.texture, 2 * w, 2 * h, picture.region);
    shown->anchorX = shown->anchorY = 0;
    const auto p = testing_support::screenshot(screen, "moving_shadows_outline");
    // Beside the stem, along the bottom and right edges, nothing but the night.
    for (auto [fx, fy] : {std::pair{0.05, 0.998}, {0.2, 0.998}, {0.998, 0.6}, {0.998, 0.95}})
      EXPECT_LT(p.at(int(fx * 2 * w * ppu), int(fy * 2 * h * ppu)).r, 20) << fx << "," << fy;
    EXPECT_GT(p.at(int(0.5 * 2 * w * ppu), int(0.6 * 2 * h * ppu)).r, 235);  // the stem
    night->removeSelf();
    shown->removeSelf();
  }
  const auto p = testing_support::loadPng(outlineFile("T").string());
  ASSERT_GT(p.width, 0);
  EXPECT_NEAR(std::max(p.width, p.height), 250 * ppu, 1.5);  // 200 x globalScale on the longer side
  const Rgba white{255, 255, 255, 255}, clear{0, 0, 0, 0};
  const int w = p.width, h = p.height;
  EXPECT_TRUE(testing_support::near(p.at(3, 3), white));          // the bar
  EXPECT_TRUE(testing_support::near(p.at(w / 2, h / 2), white));  // the stem
  // Beside the stem the square is empty to its very edges: no plate left along them.
  for (auto [x, y] : {std::pair{0, h - 1}, {w - 1, h - 1}, {w - 1, h / 2}, {0, h / 2}, {w / 4, h - 1}})
    EXPECT_EQ(p.at(x, y).a, clear.a) << x << "," << y;
}

TEST(SilhouetteOutline, IsWrittenByTheFirstSilhouetteAndOnlyReadAfter) {
  GameApp app({.bare = true});
  const auto file = outlineFile("B");
  ASSERT_FALSE(std::filesystem::exists(file));
  auto first = game::SilhouetteArt::make("B", 1.25);
  ASSERT_TRUE(first);
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  const auto written = std::filesystem::last_write_time(file);
  // Whatever the file holds is what the later silhouettes draw, at the silhouette's size.
  ASSERT_TRUE(testing_support::writeSolidPng(file.string(), 7, 9, {255, 255, 255, 255}));
  const auto replaced = std::filesystem::last_write_time(file);
  for (int i = 0; i < 3; ++i) {
    auto later = game::SilhouetteArt::make("B", 1.25);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->outline.texture->pixelWidth(), 7);
    EXPECT_EQ(later->outline.size.x, first->outline.size.x);
  }
  EXPECT_EQ(std::filesystem::last_write_time(file), replaced);
  EXPECT_NE(replaced, written);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(SilhouetteOutline, AFileThatWillNotDecodeIsRenderedAgainAndReplaced) {
  GameApp app({.bare = true});
  ASSERT_TRUE(game::SilhouetteArt::make("C", 1.25));
  const auto file = outlineFile("C");
  const auto whole = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, 60);  // the app was killed mid-write by an older version
  engine::LogCapture log;
  auto art = game::SilhouetteArt::make("C", 1.25);
  ASSERT_TRUE(art);
  ASSERT_TRUE(art->body.texture);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("shadow_outline_C.png"));
  EXPECT_EQ(std::filesystem::file_size(file), whole);
  EXPECT_GT(testing_support::loadPng(file.string()).width, 0);
}

TEST(SilhouetteOutline, AFailedSaveLogsOneLineAndThePictureInMemoryServes) {
  GameApp app({.bare = true});
  std::filesystem::create_directories(outlineFile("D"));  // nothing can be written under that name
  engine::LogCapture log;
  auto art = game::SilhouetteArt::make("D", 1.25);
  ASSERT_TRUE(art);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("shadow_outline_D.png"));
  ASSERT_TRUE(art->body.texture);
  ASSERT_TRUE(art->glow.texture);
  EXPECT_EQ(art->pictures[0].size.x, art->size.x + 2 * game::SilhouetteArt::kPadX);  // glowing all the same
  const auto dir = outlineFile("D").parent_path();
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
}

}  // namespace
