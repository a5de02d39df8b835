// The jigsaw's picture files as the game lays them out: the object at its exact natural size
// with clean alpha, its wheels on the background's road where the picture places it, the
// background and the thumbnail at their sizes (and variants), the thumbnail showing both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/art_files.h"

using namespace art_test;

namespace {

const std::string kPuzzles = "Assets/Quorvel/Jigsaw/Puzzles/";
constexpr int kObjectX = 137, kObjectY = 194;  // where the picture places the object

TEST(JigsawPictures, EveryFileDecodesAtItsSizeInEachVariant) {
  const struct {
    std::string path;
    int w, h;
    std::vector<std::pair<const char*, int>> variants;
  } files[] = {
      {kPuzzles + "01.png", 640, 400, {{"", 1}, {"-hd", 2}}},
      {kPuzzles + "01_bg.jpg", 1024, 768, {{"", 1}, {"-hd", 2}, {"-ipadhd", 4}}},
      {"Assets/Quorvel/Jigsaw/Thumbs/01.jpeg", 283, 212, {{"", 1}, {"-hd", 2}}},
  };
  for (const auto& f : files)
    for (auto [suffix, scale] : f.variants) {
      const auto file = resourceRoot() / variant(f.path, suffix);
      SCOPED_TRACE(file.string());
      const Pixels p = loadPixels(file);
      EXPECT_EQ(p.w, f.w * scale);
      EXPECT_EQ(p.h, f.h * scale);
    }
}

bool isRoad(const uint8_t* px) {  // the tarmac: a calm grey, neither sky, grass nor kerb
  const int hi = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
  return hi - lo < 30 && hi > 100 && hi < 180;
}

TEST(JigsawPictures, TheBusHasCleanAlphaAndStandsOnTheRoad) {
  const Pixels bus = loadPixels(resourceRoot() / (kPuzzles + "01.png"));
  const Pixels bg = loadPixels(resourceRoot() / (kPuzzles + "01_bg.jpg"));
  ASSERT_EQ(bus.w, 640);
  ASSERT_EQ(bg.w, 1024);
  int partial = 0, opaque = 0, lowest = -1;
  for (int y = 0; y < bus.h; ++y)
    for (int x = 0; x < bus.w; ++x) {
      const int a = bus.at(x, y)[3];
      opaque += a == 255;
      partial += a > 0 && a < 255;
      if (a == 255) lowest = std::max(lowest, y);
    }
  for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 399}, {639, 399}}) EXPECT_EQ(bus.at(x, y)[3], 0) << x << "," << y;
  EXPECT_GT(opaque, bus.w * bus.h / 2) << "a big, solid figure";
  EXPECT_LT(partial, opaque / 50) << "soft only along its edges";

  // Where the tyres touch down, the background below is road.
  int onRoad = 0, touching = 0;
  for (int x = 0; x < bus.w; ++x)
    if (bus.at(x, lowest)[3] == 255) {
      ++touching;
      onRoad += isRoad(bg.at(kObjectX + x, kObjectY + lowest + 3));
    }
  ASSERT_GT(touching, 0);
  EXPECT_EQ(onRoad, touching);
  EXPECT_LE(kObjectY + lowest, 768);
}

TEST(JigsawPictures, TheThumbnailIsTheComposedPicture) {
  const Pixels thumb = loadPixels(resourceRoot() / "Assets/Quorvel/Jigsaw/Thumbs/01.jpeg");
  const Pixels bus = loadPixels(resourceRoot() / (kPuzzles + "01.png"));
  const Pixels bg = loadPixels(resourceRoot() / (kPuzzles + "01_bg.jpg"));
  ASSERT_EQ(thumb.w, 283);
  ASSERT_FALSE(bus.rgba.empty());
  ASSERT_FALSE(bg.rgba.empty());
  // Spots of the picture, each within the object or clear of it: the thumbnail shows what
  // the composed picture shows there.
  int spots = 0, matching = 0;
  for (int ty = 10; ty < thumb.h - 10; ty += 23)
    for (int tx = 10; tx < thumb.w - 10; tx += 23) {
      const int px = int((tx + 0.5) * 1024 / 283), py = int((ty + 0.5) * 768 / 212);
      const int bx = px - kObjectX, by = py - kObjectY;
      const bool inBus = bx >= 0 && by >= 0 && bx < bus.w && by < bus.h;
      const uint8_t* want = inBus ? bus.at(bx, by) : bg.at(px, py);
      if (inBus && want[3] != 255) continue;  // an edge or a gap of the object
      const uint8_t* got = thumb.at(tx, ty);
      int diff = 0;
      for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(int(got[c]) - int(want[c])));
      ++spots;
      matching += diff < 60;
    }
  // Thin outlines blur away when shrunk: nearly every spot, not each, matches closely.
  EXPECT_GT(spots, 80);
  EXPECT_GE(matching, spots * 9 / 10);
}

}  // namespace
