/*
 * Checks how a suffix is put into a picture's file name, and which of the files present is chosen
 * for a display scale. Both functions work on plain strings, and the table says which files exist,
 * so nothing is read from disk.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/gfx/variants.h"

using namespace engine;

namespace {

TEST(Variants, SuffixGoesBeforeTheExtension) {
  EXPECT_EQ(withSuffix("Assets/ui.png", "-hd"), "Assets/ui-hd.png");
  EXPECT_EQ(withSuffix("a.b/Background.jpg", "-ipadhd"), "a.b/Background-ipadhd.jpg");
  EXPECT_EQ(withSuffix("a.b/noext", "-hd"), "a.b/noext-hd");
  EXPECT_EQ(withSuffix("x.png", ""), "x.png");
}

TEST(Variants, PicksByDisplayScaleAndFallsBackToTheNextLowerFile) {
  struct Case {
    double scale;
    std::set<std::string> files;
    std::string path;
    double ppu;
  };
  const std::set<std::string> all = {"i.png", "i-hd.png", "i-ipadhd.png"};
  const Case cases[] = {
      {1.0, all, "i.png", 1},
      {1.29, all, "i.png", 1},
      {1.3, all, "i-hd.png", 2},
      {1.69, all, "i-hd.png", 2},
      {1.7, all, "i-ipadhd.png", 4},
      {3.0, {"i.png", "i-hd.png"}, "i-hd.png", 2},  // no 4x: the 2x
      {3.0, {"i.png"}, "i.png", 1},                   // only the base
      {1.5, {"i.png", "i-ipadhd.png"}, "i.png", 1},   // never a higher variant than asked
      {1.0, {"i-hd.png"}, "", 1},                     // nothing at or below: missing
      {2.0, {}, "", 1},
  };
  for (const Case& c : cases) {
    // The callback answers in place of the disk: a path exists when the row's set holds it.
    VariantChoice v = chooseVariant("i.png", c.scale, [&](const std::string& p) { return c.files.count(p) > 0; });
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " -> " << c.path);
    EXPECT_EQ(v.path, c.path);
    // An empty path means no file was found, and then the row's ppu is not compared.
    if (!c.path.empty()) {
      EXPECT_EQ(v.pixelsPerUnit, c.ppu);
    }
  }
}

}  // namespace
