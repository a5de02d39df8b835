// Every plain image of the shell, kit and puzzle exists at its base pixel size,
// with its "-hd" (2x) and, for backdrops, "-ipadhd" (4x) variants.
#include <gtest/gtest.h>

#include "tools/art_files.h"

using namespace art_test;

namespace {

enum Variants { Base = 1, Hd = 2, IpadHd = 4, BaseHd = Base | Hd, All = Base | Hd | IpadHd };

struct ImageSpec {
  const char* path;
  int w, h;  // base pixels: the drawn size rounded up
  int variants = BaseHd;
};

const ImageSpec kImages[] = {
    {"Assets/Interface/bg.png", 1124, 576, All},
    {"Assets/Interface/loading.png", 64, 64},
    {"Assets/Interface/checkmark.png", 22, 17},
    {"Assets/Interface/close.png", 40, 39},
    {"Assets/Interface/pointing-tip.png", 95, 46},
    {"Assets/Interface/check-on.png", 25, 25},
    {"Assets/Interface/check-off.png", 25, 25},
    {"Assets/Interface/settings.png", 55, 55},
    {"Assets/Quorvel/Interface/home-1.png", 110, 184},
    {"Assets/Quorvel/Interface/home-2.png", 110, 184},
    {"Assets/Quorvel/Interface/home-3.png", 110, 184},
    {"Assets/Quorvel/Interface/home-4.png", 110, 184},
    {"Assets/Quorvel/Interface/home-5.png", 110, 184},
    {"Assets/Quorvel/Book/Book.png", 174, 242},
    {"Assets/Quorvel/Book/EyeBrows.png", 87, 19},
    {"Assets/Images/UI/panel-pause.png", 228, 263},
    {"Assets/Images/star_empty.png", 59, 55},
    {"Assets/Images/star_full.png", 59, 55},
    {"Assets/Images/UI/btn-home-big.png", 55, 55},
    {"Assets/Images/UI/btn-replay-big.png", 55, 55},
    {"Assets/Images/UI/btn-play-big.png", 100, 100},
    {"Assets/Images/UI/btn-close.png", 40, 40},
    {"Assets/Quorvel/CartoonFace/eye.png", 190, 190},
    {"Assets/Quorvel/CartoonFace/iris-blue.png", 128, 128},
    {"Assets/Quorvel/CartoonFace/iris-brown.png", 128, 128},
    {"Assets/Quorvel/CartoonFace/iris-green.png", 128, 128},
    {"Assets/Quorvel/CartoonFace/iris-pink.png", 128, 128},
    {"Assets/Quorvel/CartoonFace/iris-yellow.png", 128, 128},
    {"Assets/Quorvel/CartoonFace/iris-blue2.png", 128, 128},
    {"Assets/Quorvel/CartoonFace/bottom-lid.png", 134, 45},
    {"Assets/Quorvel/CartoonFace/eyebrow1.png", 193, 77},
    {"Assets/Quorvel/CartoonFace/eyebrow2.png", 172, 50},
    {"Assets/Quorvel/CartoonFace/eyebrow3.png", 218, 108},
    {"Assets/Quorvel/CartoonFace/eyebrow4.png", 193, 77},
    {"Assets/Quorvel/CartoonFace/mouth/mouth1.png", 122, 44},
    {"Assets/Quorvel/CartoonFace/mouth/mouth2.png", 92, 34},
    {"Assets/Quorvel/CartoonFace/mouth/mouth3.png", 238, 90},
    {"Assets/Quorvel/CartoonFace/mouth/mouth4.png", 238, 106},
    {"Assets/Quorvel/CartoonFace/mouth/mouth5.png", 232, 124},
    {"Assets/Quorvel/CartoonFace/mouth/mouth6.png", 166, 80},
    {"Assets/Quorvel/CartoonFace/mouth/mouth7.png", 46, 60},
    {"Assets/Quorvel/CartoonFace/mouth/mouth8.png", 80, 36},
    {"Assets/Quorvel/CartoonFace/mouth/mouth9.png", 252, 144},
    {"Assets/Quorvel/CartoonFace/mouth/mouth10.png", 320, 198},
    {"Assets/Quorvel/CartoonFace/mouth/mouth11.png", 250, 224},
    {"Assets/Quorvel/CartoonFace/mouth/mouth12.png", 92, 48},
    {"Assets/Quorvel/CartoonFace/mustache-white.png", 310, 120},
    {"Assets/Quorvel/CartoonFace/mustache-black.png", 310, 120},
    {"Assets/Quorvel/CartoonFace/prop-glasses.png", 262, 138},
    {"Assets/Quorvel/CartoonFace/hand.png", 216, 256},
    {"Assets/Quorvel/CartoonFace/feet.png", 257, 299},
    {"Assets/Quorvel/baloons/baloon1.png", 85, 113},
    {"Assets/Quorvel/baloons/baloon2.png", 85, 113},
    {"Assets/Quorvel/baloons/baloon3.png", 85, 113},
    {"Assets/Quorvel/baloons/baloon4.png", 85, 113},
    {"Assets/Quorvel/baloons/baloon5.png", 85, 113},
    {"Assets/Quorvel/baloons/baloon6.png", 85, 113},
    {"common/Images/star.png", 32, 32},
    {"Assets/Images/star.png", 16, 16},
    {"Assets/Images/emptyX.png", 30, 30},
    {"Assets/Images/X.png", 30, 30},
    {"Assets/Images/fx/gradient_overlay.png", 320, 320},
    {"common/Images/fx/rays.png", 384, 384},
    {"common/Images/fx/smiley.png", 169, 168},
    {"Assets/Images/Fx/rays.png", 576, 576},
    {"Assets/Images/Fx/smiley.png", 169, 168},
    {"Assets/Images/foam.png", 40, 40},
    {"Assets/Images/Kids/swollen-streak.png", 60, 8},
    {"Assets/Images/Diagnosis/Cold/FeverDrop.png", 8, 14},
    {"Assets/Images/Diagnosis/Teeth/Tools/foam.png", 64, 64},
    {"Assets/Images/glitter.png", 64, 64},
    {"Assets/Images/CleanUp/glitter.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p1.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p2.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p3.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p4.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p5.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p6.png", 32, 32},
    {"Assets/Images/CleanUp/puffs/p7.png", 32, 32},
};

}  // namespace

TEST(ArtImages, EveryImageAndVariantHasItsSize) {
  for (const ImageSpec& spec : kImages) {
    SCOPED_TRACE(spec.path);
    for (auto [flag, suffix, scale] : {std::tuple{Base, "", 1}, {Hd, "-hd", 2}, {IpadHd, "-ipadhd", 4}}) {
      if (!(spec.variants & flag)) continue;
      auto size = pngSize(resourceRoot() / variant(spec.path, suffix));
      ASSERT_TRUE(size) << "missing " << variant(spec.path, suffix);
      EXPECT_EQ(*size, (Size{spec.w * scale, spec.h * scale})) << suffix;
    }
  }
}
