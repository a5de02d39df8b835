// Every plain image of the shell, kit, puzzle and letter games exists at its base pixel size,
// with its "-hd" (2x) and, for backdrops, "-ipadhd" (4x) variants.
#include <gtest/gtest.h>

#include "tools/art_files.h"

using namespace art_test;

namespace {

// Each variant has its own bit, so one int can hold any mix: BaseHd is 3 and All is 7. A further
// variant needs the next free bit, 8, as well as its own entry in the loop that pairs flags with
// suffixes and scales.
enum Variants { Base = 1, Hd = 2, IpadHd = 4, BaseHd = Base | Hd, All = Base | Hd | IpadHd };

// One row of the table below. It stays a plain aggregate so that rows can be written as bare
// braces; only the base size is stored, and the sizes of the larger variants are worked out from
// it in the test.
struct ImageSpec {
  const char* path;
  // A bg.png row of 1124 x 576 therefore also demands 2248 x 1152 for "-hd" and 4496 x 2304 for
  // "-ipadhd".
  int w, h;  // base pixels: the drawn size rounded up
  // Used by rows that give only a path and a size, which makes the "-hd" twin mandatory for them.
  // A picture with a single file has to say Base, and a backdrop has to say All.
  int variants = BaseHd;
};

// Paths are relative to resourceRoot() and must match the files letter for letter: "Images/fx" and
// "Images/Fx" both occur and are different folders on a case-sensitive file system. Equal file
// names in different folders may differ in size, as rays.png does with 384 and 576. Rows are
// checked one by one, so their order carries no meaning.
const ImageSpec kImages[] = {
    {"Assets/Interface/bg.png", 1124, 576, All},
    {"Assets/Interface/loading.png", 64, 64},
    {"Assets/Interface/checkmark.png", 22, 17},
    {"Assets/Interface/close.png", 40, 39},
    {"Assets/Interface/pointing-tip.png", 95, 46},
    {"Assets/Interface/check-on.png", 25, 25},
    {"Assets/Interface/check-off.png", 25, 25},
    {"Assets/Interface/settings.png", 55, 55},
    {"Assets/Interface/box-bottom.png", 121, 149},
    {"Assets/Interface/box-top.png", 121, 151},
    {"Assets/Interface/shadow-panel.png", 280, 280},
    {"Assets/Interface/scroll-base.png", 148, 384},
    {"Assets/Interface/slider-bg.png", 8, 256},
    {"Assets/Interface/scroll-handle.png", 7, 42},
    {"Assets/Interface/jigsaw-shadow.png", 110, 110},
    {"Assets/jigsaw/panel.png", 535, 405},
    {"Assets/jigsaw/panel-end.png", 535, 405},
    {"Assets/jigsaw/Common/star.png", 32, 32},
    {"Assets/jigsaw/Common/thumb-clip.png", 521, 391, Base},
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
    {"common/Images/parents/logo.png", 185, 77},
    {"common/Images/parents/slidebg.png", 219, 45},
    {"common/Images/parents/info.png", 33, 33},
    {"common/Images/parents/info-on.png", 33, 33},
    {"common/Images/parents/heart.png", 33, 33},
    {"common/Images/parents/heart-on.png", 33, 33},
    {"common/Images/parents/plus.png", 33, 33},
    {"common/Images/parents/plus-on.png", 33, 33},
    {"common/Images/parents/more.png", 33, 33},
    {"common/Images/parents/more-on.png", 33, 33},
    {"common/Images/parents/btnback.png", 45, 45},
    {"common/Images/parents/kids.png", 528, 239},
    {"common/Images/parents/ManageConsent.png", 148, 25},
    {"common/Images/parents/review.png", 458, 179},
    {"common/Images/parents/store.png", 538, 199},
    {"common/Images/parents/connect.png", 488, 175},
    {"common/Images/close.png", 42, 42},
    {"common/Images/check.png", 19, 18},
    {"common/Images/parents/prev.png", 25, 25},
    {"common/Images/parents/next.png", 25, 25},
    {"common/Images/parents/pg-inactive.png", 12, 12},
    {"common/Images/parents/pg-active.png", 12, 12},
    {"common/Images/moreapps/banner1.png", 615, 300},
    {"common/Images/moreapps/banner2.png", 615, 300},
    {"common/Images/scene-info/main-bg.png", 1124, 576, All},
    {"common/Images/scene-info/logo.png", 121, 53},
    {"common/Images/scene-info/button-bg.png", 25, 25},
    {"common/Images/scene-info/btn-moreapps.png", 20, 18},
    {"common/Images/scene-info/btn-rate.png", 21, 20},
    {"common/Images/scene-info/btn-info.png", 5, 18},
    {"common/Images/scene-info/btn-connect.png", 22, 20},
    {"common/Images/scene-info/arrow-next.png", 15, 23},
    {"common/Images/scene-info/arrow-prev.png", 15, 23},
    {"common/Images/scene-info/button-home.png", 41, 36},
    {"common/Images/scene-info/review.png", 252, 190},
    {"common/Images/scene-info/about.png", 322, 225},
    {"common/Images/scene-info/connect.png", 251, 145},
    {"common/Images/scene-info/appdata/banner1.png", 205, 100},
    {"common/Images/scene-info/appdata/banner2.png", 205, 100},
    {"common/Images/scene-info/appdata/banner3.png", 205, 100},
    {"common/Images/scene-info/appdata/banner4.png", 205, 100},
    {"common/Images/scene-info/appdata/banner5.png", 205, 100},
    {"common/Images/scene-info/appdata/banner6.png", 205, 100},
    {"common/Images/scene-info/appdata/banner7.png", 205, 100},
    {"common/Images/V2/parental-panel.png", 250, 315},
    {"common/Images/V2/parental-title.png", 213, 37},
    {"common/Images/V2/close.png", 36, 37},
    {"common/Images/V2/parental-number.png", 49, 50},
    {"common/Images/parent-gate/parent_lock.png", 538, 366},
    {"common/Images/parent-gate/pl_close.png", 42, 42},
    {"common/Images/parent-gate/answer-button.png", 92, 60},
    {"common/Images/parent-gate/button_error.png", 44, 44},
    {"common/Images/V2/Parents/panel.png", 501, 350},
    {"common/Images/V2/Parents/aboutUs.png", 424, 239},
    {"common/Images/V2/Parents/like-art.png", 174, 219},
    {"common/Images/V2/Parents/likeOrReview.png", 179, 118},
    {"common/Images/V2/Parents/contact-image.png", 329, 132},
    {"common/Images/V2/Parents/mail.png", 160, 68},
    {"common/Images/V2/Parents/fb.png", 173, 70},
    {"common/Images/V2/Parents/buttons/info-on.png", 34, 34},
    {"common/Images/V2/Parents/buttons/info-off.png", 34, 34},
    {"common/Images/V2/Parents/buttons/heart-on.png", 34, 34},
    {"common/Images/V2/Parents/buttons/heart-off.png", 34, 34},
    {"common/Images/V2/Parents/buttons/like-on.png", 34, 34},
    {"common/Images/V2/Parents/buttons/like-off.png", 34, 34},
    {"common/Images/V2/more-apps.png", 107, 46},
    {"common/Images/V2/icons/app1.png", 132, 132},
    {"common/Images/V2/icons/app2.png", 132, 132},
    {"common/Images/V2/icons/app3.png", 132, 132},
    {"common/Images/V2/icons/app4.png", 132, 132},
    {"common/Images/V2/icons/app5.png", 132, 132},
    {"common/Images/V2/icons/app6.png", 132, 132},
    {"common/Images/V2/MoreApps/icon-frame.png", 144, 145},
    {"common/Images/V2/loading-white.png", 39, 40},
    {"common/Images/V2/MoreApps/splat.png", 1024, 20},
    {"common/Images/V2/MoreApps/spat-top.png", 230, 100},
    {"common/Images/V2/MoreApps/spat-bottom.png", 230, 100},
    {"common/Images/V2/MoreApps/fig1.png", 68, 73},
    {"common/Images/V2/MoreApps/fig2.png", 86, 92},
    {"common/Images/V2/MoreApps/fig3.png", 64, 64},
    {"common/Images/V2/MoreApps/btn-back.png", 43, 43},
    {"common/Images/V2/MoreApps/pg-inactive.png", 13, 15},
    {"common/Images/V2/MoreApps/pg-active.png", 13, 15},
    {"common/Images/V2/MoreApps/btn-prev.png", 42, 48},
    {"common/Images/V2/MoreApps/btn-next.png", 42, 48},
    {"Assets/Quorvel/diff.png", 497, 255},
    {"Assets/wood-pattern.png", 2048, 2048, Base},
    {"Assets/Tuvenna/Games/Jumping/background.png", 2400, 576, Base},
    {"Assets/Tuvenna/Games/Jumping/stars-pattern.png", 128, 128},
    {"Assets/Tuvenna/Games/Jumping/stars-pattern1.png", 256, 256},
    {"Assets/Tuvenna/Games/Running/road-node.png", 512, 512},
    {"Assets/Tuvenna/Games/Running/gradient.png", 32, 512},
    {"Assets/Tuvenna/Games/Running/background-pattern.png", 512, 512},
    {"Assets/Tuvenna/Games/Feeding/Background.png", 2048, 768, All},
    {"Assets/Tuvenna/Games/Feeding/brush.png", 32, 32, Base},
};

}  // namespace

// Walks the table and, for each row, first measures the variants its flags ask for and then
// decodes the base file. Wrong sizes are collected over the whole table, but a missing file ends
// the test at once, so the rows after it go unchecked in that run.
TEST(ArtImages, EveryImageAndVariantHasItsSize) {
  for (const ImageSpec& expected : kImages) {
    // Adds the path to every failure inside this pass; the size checks print only the suffix,
    // which would not tell which picture is meant.
    SCOPED_TRACE(expected.path);
    // Flag, file suffix and scale belong together in one entry. At least one entry has to spell
    // out std::tuple, because the bare braces give the compiler no element type to deduce.
    for (auto [flag, suffix, scale] : {std::tuple{Base, "", 1}, {Hd, "-hd", 2}, {IpadHd, "-ipadhd", 4}}) {
      // thumb-clip.png has variants 1, and 1 & 2 is 0, so its "-hd" file is never looked for. The
      // check goes one way only: a file that exists without its flag is not reported.
      if (!(expected.variants & flag)) continue;
      auto size = pngSize(resourceRoot() / variant(expected.path, suffix));
      // Has to be an ASSERT, since the next line dereferences size.
      ASSERT_TRUE(size) << "missing " << variant(expected.path, suffix);
      // Larger variants are exact multiples of the rounded base size: pointing-tip.png is 95 x 46,
      // so its twin must be 190 x 92, and 189 would fail. The parentheses round Size{...} keep the
      // macro from splitting its arguments at the comma.
      EXPECT_EQ(*size, (Size{expected.w * scale, expected.h * scale})) << suffix;
    }
    // The header alone can lie: the engine's loader must decode the whole file.
    Pixels base = loadPixels(resourceRoot() / expected.path);
    // Sits outside the variant loop, so the base file is decoded once for every row whatever its
    // flags. The larger variants are only measured through pngSize and not decoded here.
    EXPECT_EQ((Size{base.w, base.h}), (Size{expected.w, expected.h})) << "not decodable";
  }
}

// The clock's pie mask ships as a JPEG: a white disc of radius 150 on black, centred.
TEST(ArtImages, ThePieMaskIsAJpegDiscOnBlack) {
  const auto file = resourceRoot() / "Assets/Tuvenna/Games/Feeding/mask.jpg";
  // Binary mode keeps the bytes as they are on disk; text mode may translate some of them on
  // Windows.
  std::ifstream in(file, std::ios::binary);
  // Zeroed first, so that a missing or one-byte file leaves zeros behind and fails the comparisons
  // below instead of comparing uninitialised memory.
  unsigned char magic[2] = {};
  in.read(reinterpret_cast<char*>(magic), 2);
  // A JPEG stream opens with the bytes FF D8. Checking them catches a picture of another format
  // saved under the .jpg name, which a loader that goes by content could still decode.
  EXPECT_EQ(magic[0], 0xff);
  EXPECT_EQ(magic[1], 0xd8);
  Pixels m = loadPixels(file);
  // Must hold before any pixel is read, because the sample points below are fixed coordinates that
  // reach x = 318 and would fall outside a smaller image.
  ASSERT_EQ((Size{m.w, m.h}), (Size{320, 320}));
  // With the centre at 160,160 and a radius of 150, the points at 300,160 and 160,20 lie 140 from
  // the centre and must be white. The point at 318,160 lies 158 away and must be black, as must
  // the two near the corners, about 220 away. All keep at least 8 pixels from the rim, where the
  // edge is blurred.
  for (auto [x, y, white] : {std::tuple{160, 160, true}, {160 + 140, 160, true}, {160, 160 - 140, true},
                             {160 + 158, 160, false}, {4, 4, false}, {315, 315, false}}) {
    // Only the first channel is compared, which is enough to tell white from black.
    const int v = m.at(x, y)[0];
    // JPEG compression is lossy, so the limits leave room on both sides: above 230 counts as white
    // and below 25 as black, instead of exactly 255 and 0.
    if (white)
      EXPECT_GT(v, 230) << x << "," << y;
    else
      EXPECT_LT(v, 25) << x << "," << y;
  }
}

// If the page is missing, the stream yields nothing, the string stays empty and both searches
// fail, so no separate check for the file is needed.
TEST(ArtImages, PrivacyPageShipsAtTheRoot) {
  std::ifstream in(resourceRoot() / "Privacy.htm");
  // The extra parentheses round the first argument are required: without them the line would
  // declare a function named page. The stream buffer iterators copy every character, white space
  // included.
  std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The tag is left open on purpose of the match, so that attributes such as a lang setting may
  // follow it. The search is case-sensitive.
  EXPECT_NE(page.find("<html"), std::string::npos);
  // The closing tag shows that the page was not cut off before its end.
  EXPECT_NE(page.find("</html>"), std::string::npos);
}
