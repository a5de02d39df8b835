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
