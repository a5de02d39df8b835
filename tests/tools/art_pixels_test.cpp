// What the game's drawing relies on inside the art: tinted images are light so the
// tint shows true, and the home card frames leave their window clear for the picture.
#include <gtest/gtest.h>

#include "tools/art_files.h"

using namespace art_test;

namespace {

struct Region {
  const char* file;
  const char* frame = nullptr;  // a frame of the sheet whose descriptor sits beside the file, or the whole image
};

// Area of a frame inside its sheet image, or the whole image.
bool area(const Region& r, const Pixels& p, int& x, int& y, int& w, int& h) {
  x = y = 0, w = p.w, h = p.h;
  if (!r.frame) return true;
  auto d = readJson(resourceRoot() / variant(r.file, "").replace_extension(".json"));
  if (!d) return false;
  for (const auto& f : (*d)["frames"])
    if (f["name"] == r.frame) {
      x = f["x"], y = f["y"], w = f["width"], h = f["height"];
      return true;
    }
  return false;
}

}  // namespace

TEST(ArtPixels, TintedArtIsWhiteOrLightGrey) {
  const Region tinted[] = {
      {"Assets/Fx/FX.png", "heart"},
      {"Assets/Fx/FX.png", "particle-circle"},
      {"Assets/Fx/FX.png", "particle-star-small"},
      {"Assets/Images/FX/FX.png", "particle-circle"},
      {"Assets/Images/FX/FX.png", "particle-star-small"},
      {"common/Images/star.png"},
      {"Assets/Images/star.png"},
      {"Assets/Images/glitter.png"},
      {"Assets/Quorvel/CartoonFace/bottom-lid.png"},
      {"Assets/Quorvel/CartoonFace/eyebrow1.png"},
      {"Assets/Quorvel/CartoonFace/eyebrow2.png"},
      {"Assets/Quorvel/CartoonFace/eyebrow3.png"},
      {"Assets/Quorvel/CartoonFace/eyebrow4.png"},
      {"Assets/Tuvenna/Games/Jumping/Jumping.png", "p-cloud1"},
      {"Assets/Tuvenna/Games/Jumping/Jumping.png", "p-cloud2"},
  };
  for (const Region& r : tinted) {
    SCOPED_TRACE(std::string(r.file) + " " + (r.frame ? r.frame : ""));
    Pixels p = loadPixels(resourceRoot() / r.file);
    ASSERT_GT(p.w, 0) << "unreadable";
    int x0, y0, w, h;
    ASSERT_TRUE(area(r, p, x0, y0, w, h));
    int opaque = 0, dark = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* c = p.at(x, y);
        if (c[3] < 128) continue;
        ++opaque;
        const double luminance = (0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]) / 255;
        dark += luminance < 0.8;
      }
    EXPECT_GT(opaque, 0) << "nothing drawn";
    EXPECT_EQ(dark, 0) << "pixels darker than light grey would tint dull";
  }
}

// The frame is drawn centred over a 109.2 x 183.75 picture: its middle must be clear, its rim drawn.
TEST(ArtPixels, HomeCardFramesLeaveTheirWindowClear) {
  Pixels sheet = loadPixels(resourceRoot() / "Assets/Interface/ui.png");
  ASSERT_GT(sheet.w, 0);
  for (const char* name : {"home-1", "home-2", "home-3", "home-4"}) {
    SCOPED_TRACE(name);
    int fx, fy, w, h;
    ASSERT_TRUE(area({"Assets/Interface/ui.png", name}, sheet, fx, fy, w, h));
    ASSERT_EQ(w, 120);
    ASSERT_EQ(h, 191);
    // The picture spans x 5.4..114.6 and y 3.6..187.4; its corners may sit under the frame's rounding.
    int covered = 0;
    for (int y = 4; y < 187; ++y)
      for (int x = 6; x < 114; ++x) {
        const bool corner = (x < 17 || x >= 103) && (y < 15 || y >= 176);
        if (!corner && sheet.at(fx + x, fy + y)[3] > 32) ++covered;
      }
    EXPECT_EQ(covered, 0) << "frame pixels over the picture";
    for (auto [x, y] : {std::pair{2, 95}, {117, 95}, {60, 1}, {60, 189}})
      EXPECT_GT(sheet.at(fx + x, fy + y)[3], 200) << "rim missing at " << x << "," << y;
  }
}
