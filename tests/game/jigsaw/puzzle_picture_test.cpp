// The composed picture and its one cache file: layers where the picture puts them, the file
// written by the first request that allows it and drawn by every later one at its own size;
// a missing, deleted, unreadable or stale file made anew; requests without the cache never
// touching it; names that are not plain never reaching a path.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/save_image.h"
#include "engine/display/snapshot.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "game/jigsaw/puzzle_picture.h"
#include "game/services/theme_paths.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using testsupport::GameApp;

const game::JigsawPicture kBus{.name = "01", .x = "137", .y = "194"};

std::filesystem::path cacheFile() { return engine::pathFor("Quorvel_01.png", engine::BaseDir::Temporary); }

bool fromCache(const engine::ObjectPtr& o) { return std::dynamic_pointer_cast<engine::Image>(o) != nullptr; }

TEST(PuzzlePicture, LayersStandWhereThePictureSaysAndTheTopLayerOnlyWithTopx) {
  GameApp app({.bare = true});
  auto plain = game::composePicture(kBus);
  ASSERT_EQ(plain->numChildren(), 2u);  // whatever topy says, no topx: no top layer
  game::JigsawPicture topyOnly = kBus;
  topyOnly.topy = "20";
  EXPECT_EQ(game::composePicture(topyOnly)->numChildren(), 2u);
  const auto& object = plain->child(1);
  EXPECT_EQ(object->x, 137);
  EXPECT_EQ(object->y, 194);
  EXPECT_EQ(object->width(), 640);  // the object file's own size
  EXPECT_EQ(object->height(), 400);
  EXPECT_EQ(plain->child(0)->width(), 1024);

  engine::LogCapture log;
  game::JigsawPicture topped = kBus;
  topped.topx = "12.5";
  auto three = game::composePicture(topped);
  ASSERT_EQ(three->numChildren(), 3u);
  EXPECT_EQ(three->child(2)->x, 12.5);
  EXPECT_EQ(three->child(2)->y, 0);
  EXPECT_TRUE(log.contains(game::jigsawTopLayer("01")));  // the missing file, one line
}

TEST(PuzzlePicture, OneFileForEverySizeWrittenByTheFirstCachedRequestOnly) {
  GameApp app({.bare = true});
  ASSERT_FALSE(std::filesystem::exists(cacheFile()));
  // The chooser's thumbnail never reads or writes the file.
  auto thumb = game::pictureAt("Quorvel", kBus, 93, 70, game::PictureCache::Off);
  EXPECT_FALSE(fromCache(thumb));
  EXPECT_FALSE(std::filesystem::exists(cacheFile()));

  auto first = game::pictureAt("Quorvel", kBus, 535, 405, game::PictureCache::On);
  EXPECT_FALSE(fromCache(first));
  ASSERT_TRUE(std::filesystem::is_regular_file(cacheFile()));
  const auto written = std::filesystem::last_write_time(cacheFile());
  for (auto [w, h] : {std::pair{527.5, 397.5}, {535.0, 405.0}}) {
    auto later = game::pictureAt("Quorvel", kBus, w, h, game::PictureCache::On);
    EXPECT_TRUE(fromCache(later)) << w;
    EXPECT_EQ(later->width(), w);
    EXPECT_EQ(later->height(), h);
    EXPECT_EQ(later->anchorX, 0);
  }
  EXPECT_FALSE(fromCache(game::pictureAt("Quorvel", kBus, 93, 70, game::PictureCache::Off)));
  EXPECT_EQ(std::filesystem::last_write_time(cacheFile()), written);

  // A later run finds it too.
  app.launch({.bare = true});
  EXPECT_TRUE(fromCache(game::pictureAt("Quorvel", kBus, 535, 405, game::PictureCache::On)));
}

TEST(PuzzlePicture, TheCachedFileHoldsThePictureAtTheFirstSize) {
  GameApp app({.bare = true});
  auto first = game::pictureAt("Quorvel", kBus, 535, 405, game::PictureCache::On);
  const auto kept = testing_support::loadPng(cacheFile().string());
  const auto drawn = engine::renderPixels(*first, "first");
  ASSERT_TRUE(drawn);
  ASSERT_EQ(kept.width, drawn->width);
  ASSERT_EQ(kept.height, drawn->height);
  EXPECT_EQ(kept.width, 535);  // the bare bench draws one pixel a unit
  // The bus's red side, mid-picture, in both.
  const int x = int((137 + 200) * 535 / 1024.0), y = int((194 + 275) * 405 / 768.0);
  const auto k = kept.at(x, y);
  EXPECT_GT(k.r, 180);
  EXPECT_LT(k.g, 110);
  EXPECT_EQ(k.a, 255);
}

TEST(PuzzlePicture, AMissingUnreadableOrStaleFileIsMadeAnew) {
  GameApp app({.bare = true});
  const auto make = [] { return game::pictureAt("Quorvel", kBus, 535, 405, game::PictureCache::On); };
  make();
  const auto stamp = engine::pathFor("Quorvel_01.png.stamp", engine::BaseDir::Temporary);
  ASSERT_TRUE(std::filesystem::exists(stamp));
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* logged;  // a line naming the file, or nothing
  };
  const Case cases[] = {
      {"deleted", [] { std::filesystem::remove(cacheFile()); }, nullptr},
      {"corrupt", [] { engine::writeTextAtomically(cacheFile(), "not a picture"); }, "Quorvel_01.png"},
      {"stale", [&] { engine::writeTextAtomically(stamp, "made from yesterday's layers\n"); }, nullptr},
      {"unstamped", [&] { std::filesystem::remove(stamp); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    engine::LogCapture log;
    EXPECT_FALSE(fromCache(make()));
    EXPECT_EQ(testing_support::loadPng(cacheFile().string()).width, 535);  // written over, whole
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << (log.lines().empty() ? "" : log.lines()[0]);
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged));
    }
    EXPECT_TRUE(fromCache(make()));  // and read from then on
  }
}

TEST(PuzzlePicture, OnlyPlainNamesReachTheCacheFile) {
  EXPECT_EQ(game::pictureCacheName("Quorvel", "01"), "Quorvel_01.png");
  for (auto [theme, picture] : {std::pair{"../x", "01"}, {"Quorvel", "../../x"}, {"Quorvel", "a/b"}, {"", "01"},
                                 {"Quorvel", "01.png"}})
    EXPECT_EQ(game::pictureCacheName(theme, picture), std::nullopt) << theme << " " << picture;

  GameApp app({.bare = true});
  engine::LogCapture log;
  game::JigsawPicture odd = kBus;
  odd.name = "../01";
  EXPECT_FALSE(fromCache(game::pictureAt("Quorvel", odd, 535, 405, game::PictureCache::On)));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("not a plain name"));
  EXPECT_TRUE(engine::listDirectory(engine::temporaryDir()).empty());
}

}  // namespace
