// The letter-slicing art: four animals at 135 x 135, the dark streak of a cut drawn with
// multiply, and the cut mask in all three variants, white above its middle line, black
// below and round its border.
#include <gtest/gtest.h>

#include "tools/art_files.h"

using namespace art_test;

namespace {

double luminance(const uint8_t* c) { return (0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]) / 255; }

TEST(ArtSlicing, FourOpaqueColourfulAnimalsWithTheirHdTwins) {
  for (int n = 1; n <= 4; ++n) {
    const std::string path = "Assets/Images/Animals/" + std::to_string(n) + ".png";
    SCOPED_TRACE(path);
    EXPECT_EQ(pngSize(resourceRoot() / path), (Size{135, 135}));
    EXPECT_EQ(pngSize(resourceRoot() / variant(path, "-hd")), (Size{270, 270}));
    Pixels p = loadPixels(resourceRoot() / path);
    ASSERT_EQ(p.w, 135);
    int opaque = 0, colourful = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        const uint8_t* c = p.at(x, y);
        if (c[3] < 200) continue;
        ++opaque;
        colourful += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 80;
      }
    EXPECT_GT(opaque, 135 * 135 / 2);      // a big shape, not a speck
    EXPECT_GT(colourful, opaque / 2);      // its own bright colours, never a tint's white
    EXPECT_EQ(p.at(67, 75)[3], 255);       // solid in the middle
  }
}

TEST(ArtSlicing, TheSliceMarkIsADarkStreakThatTapersToBothEnds) {
  const std::string path = "Assets/Images/slice.png";
  EXPECT_EQ(pngSize(resourceRoot() / path), (Size{150, 19}));
  EXPECT_EQ(pngSize(resourceRoot() / variant(path, "-hd")), (Size{300, 38}));
  Pixels p = loadPixels(resourceRoot() / path);
  ASSERT_EQ(p.w, 150);
  auto thickness = [&](int x) {
    int n = 0;
    for (int y = 0; y < p.h; ++y) n += p.at(x, y)[3] > 100;
    return n;
  };
  EXPECT_GE(thickness(70), 12);
  EXPECT_LE(thickness(3), 3);
  EXPECT_LE(thickness(146), 3);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.at(x, y)[3] > 60) {
        EXPECT_LT(luminance(p.at(x, y)), 0.35) << x << "," << y;
      }
}

TEST(ArtSlicing, TheCutMaskShowsTheUpperHalfInsideABlackBorderInEveryVariant) {
  struct Case {
    const char* suffix;
    int size;
  };
  for (const Case& c : {Case{"", 512}, Case{"-hd", 1024}, Case{"-ipadhd", 2048}}) {
    SCOPED_TRACE(c.suffix);
    Pixels p = loadPixels(resourceRoot() / variant("Assets/Images/Masks/cutmask.png", c.suffix));
    ASSERT_EQ(p.w, c.size);
    ASSERT_EQ(p.h, c.size);
    const int s = c.size, border = 4 * s / 512, mid = s / 2;
    auto lum = [&](int x, int y) { return luminance(p.at(x, y)); };
    for (int i = 0; i < s; i += s / 64) {
      EXPECT_LT(lum(i, border - 1), 0.05);      // top border
      EXPECT_LT(lum(border - 1, i), 0.05);      // left
      EXPECT_LT(lum(s - border, i), 0.05);      // right
      EXPECT_LT(lum(i, s - 1), 0.05);           // bottom
    }
    for (int x = s / 8; x < s - s / 8; x += s / 32) {
      EXPECT_GT(lum(x, s / 8), 0.95);           // white above the line
      EXPECT_GT(lum(x, mid - 2 * s / 512), 0.95);
      EXPECT_LT(lum(x, mid + 2 * s / 512), 0.05);  // black below
      EXPECT_LT(lum(x, s - s / 8), 0.05);
    }
    EXPECT_EQ(p.at(mid, mid - 4)[3], 255);  // opaque: luminance alone decides
  }
}

}  // namespace
