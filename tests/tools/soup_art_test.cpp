// The letter soup's pictures: each at its base size with its variants, the soup dark
// enough behind the pale yellow letters, the spoon's mask white over the wet scoop where
// the spoon puts it, and the thought cloud whole inside its picture.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/art_files.h"

using namespace art_test;

namespace {

struct SoupImage {
  const char* path;
  int w, h;  // base pixels: the drawn size rounded up
  bool hd = true;
};

const SoupImage kSoupImages[] = {
    {"Assets/Quorvel/Soup/soup.png", 683, 600},
    {"Assets/Quorvel/Soup/soupbubble.png", 22, 17},
    {"Assets/Quorvel/Soup/spoon.png", 376, 109},
    {"Assets/Quorvel/Soup/spoon-dipped.png", 376, 109},
    // Drawn at a quarter: 432 by 120 units, centred 150 units left of the scoop.
    {"Assets/Quorvel/Soup/spoon-mask.png", 1728, 480, false},
    {"Assets/Quorvel/Soup/dialog-bubble.png", 62, 46},
    {"Assets/Quorvel/Soup/dialog.png", 237, 187},
};

double linear(uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(const uint8_t* c) { return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]); }

}  // namespace

TEST(SoupArt, EveryPictureHasItsBaseSizeAndVariants) {
  for (const SoupImage& i : kSoupImages) {
    SCOPED_TRACE(i.path);
    EXPECT_EQ(pngSize(resourceRoot() / i.path), (Size{i.w, i.h}));
    auto hd = pngSize(resourceRoot() / variant(i.path, "-hd"));
    if (i.hd)
      EXPECT_EQ(hd, (Size{2 * i.w, 2 * i.h}));
    else
      EXPECT_FALSE(hd);
  }
}

TEST(SoupArt, TheSoupUnderTheLettersSetsOffTheirPaleYellow) {
  Pixels p = loadPixels(resourceRoot() / "Assets/Quorvel/Soup/soup.png");
  ASSERT_GT(p.w, 0);
  const uint8_t yellow[3] = {0xff, 0xd0, 0x67};
  const double letter = luminance(yellow);
  // Where the letters float: the spots reach 208 across and 202 up and down, the letters
  // some 25 beyond.
  int inside = 0, clear = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const double dx = (x + 0.5 - p.w / 2.0) / 235, dy = (y + 0.5 - p.h / 2.0) / 228;
      if (dx * dx + dy * dy > 1) continue;
      const uint8_t* c = p.at(x, y);
      ASSERT_EQ(c[3], 255) << x << "," << y;
      ++inside;
      clear += (letter + 0.05) / (luminance(c) + 0.05) >= 3;
    }
  EXPECT_GT(double(clear) / inside, 0.98);
}

TEST(SoupArt, TheSpoonMaskIsWhiteOverTheScoopWhereTheSpoonPutsItAndBlackAtItsBorder) {
  Pixels p = loadPixels(resourceRoot() / "Assets/Quorvel/Soup/spoon-mask.png");
  ASSERT_EQ(p.w, 1728);
  // A unit of the spoon is four mask pixels; the mask's centre stands 150 units left of
  // the scoop's centre, so the scoop's centre is 600 pixels right of the mask's.
  auto at = [&](double ux, double uy) { return p.at(int(p.w / 2 + (ux + 150) * 4), int(p.h / 2 + uy * 4)); };
  for (auto [ux, uy] : {std::pair{0.0, 0.0}, {-30.0, 0.0}, {30.0, 0.0}, {0.0, -30.0}, {0.0, 30.0}})
    EXPECT_GT(at(ux, uy)[0], 240) << ux << "," << uy;
  // Beyond the scoop (the handle starts some 50 right of its centre) nothing shows.
  EXPECT_LT(at(70, 0)[0], 10);
  EXPECT_LT(at(-70, 0)[0], 10);
  // Slid 50 further left, the right part of the scoop is no longer covered.
  EXPECT_LT(at(45 + 50, 0)[0], 10);
  for (int x = 0; x < p.w; ++x)
    for (int y : {0, 1, 2, 3, p.h - 4, p.h - 3, p.h - 2, p.h - 1}) ASSERT_LT(p.at(x, y)[0], 4) << x << "," << y;
  for (int y = 0; y < p.h; ++y)
    for (int x : {0, 3, p.w - 4, p.w - 1}) ASSERT_LT(p.at(x, y)[0], 4) << x << "," << y;
}

TEST(SoupArt, TheThoughtCloudIsWholeInsideItsPictureAndWhiteWhereTheLetterStands) {
  for (const char* file : {"Assets/Quorvel/Soup/dialog.png", "Assets/Quorvel/Soup/dialog-bubble.png"}) {
    SCOPED_TRACE(file);
    Pixels p = loadPixels(resourceRoot() / file);
    ASSERT_GT(p.w, 0);
    for (int x = 0; x < p.w; ++x)
      for (int y : {0, p.h - 1}) ASSERT_EQ(p.at(x, y)[3], 0) << x << "," << y;
    for (int y = 0; y < p.h; ++y)
      for (int x : {0, p.w - 1}) ASSERT_EQ(p.at(x, y)[3], 0) << x << "," << y;
    const uint8_t* middle = p.at(p.w / 2, p.h / 2);
    EXPECT_EQ(middle[3], 255);
    EXPECT_GT(luminance(middle), 0.95);
  }
}
