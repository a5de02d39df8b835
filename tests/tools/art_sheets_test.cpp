// Every sprite sheet of the shell, kit and puzzle: frames in their mandated
// numbers and sizes, inside the sheet image, with exactly doubled "-hd" twins.
#include <gtest/gtest.h>

#include "tools/art_files.h"

using namespace art_test;

namespace {

struct FrameSpec {
  const char* name;
  int w, h;  // untrimmed size
};

struct SheetSpec {
  const char* path;  // descriptor path without ".json"
  std::vector<FrameSpec> frames;  // in number order, frame 1 first
};

const std::vector<SheetSpec>& sheets() {
  static const std::vector<SheetSpec> all = {
      {"Assets/Interface/ui",
       {{"button-back", 42, 42}, {"button-home", 42, 42}, {"button-info", 42, 42},
        {"button-language", 120, 41}, {"button-like", 42, 42}, {"button-more-apps", 123, 35},
        {"button-music-off", 42, 42}, {"button-music-on", 42, 42}, {"button-next", 42, 42},
        {"button-pagination-left", 22, 27}, {"button-pagination-off", 14, 14},
        {"button-pagination-on", 14, 14}, {"button-pagination-right", 22, 27}, {"home-1", 120, 191},
        {"home-2", 120, 191}, {"home-3", 120, 191}, {"home-4", 120, 191}, {"shadow-panel", 52, 52}}},
  };
  return all;
}

Size untrimmed(const nlohmann::json& f) {
  if (f.contains("sourceWidth")) return {f["sourceWidth"].get<int>(), f["sourceHeight"].get<int>()};
  return {f["width"].get<int>(), f["height"].get<int>()};
}

}  // namespace

TEST(ArtSheets, FramesHoldTheirNumbersAndSizesAndFitTheSheet) {
  for (const SheetSpec& spec : sheets()) {
    SCOPED_TRACE(spec.path);
    auto d = readJson(resourceRoot() / (std::string(spec.path) + ".json"));
    ASSERT_TRUE(d) << "missing or unreadable descriptor";
    auto image = pngSize(resourceRoot() / (std::string(spec.path) + ".png"));
    ASSERT_TRUE(image) << "missing sheet image";
    EXPECT_EQ(*image, (Size{(*d)["sheetContentWidth"].get<int>(), (*d)["sheetContentHeight"].get<int>()}));
    const auto& frames = (*d)["frames"];
    ASSERT_EQ(frames.size(), spec.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      const auto& f = frames[i];
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      EXPECT_EQ(f["name"], spec.frames[i].name);
      EXPECT_EQ(untrimmed(f), (Size{spec.frames[i].w, spec.frames[i].h}));
      const int trimKeys = f.contains("sourceX") + f.contains("sourceY") + f.contains("sourceWidth") +
                           f.contains("sourceHeight");
      EXPECT_TRUE(trimKeys == 0 || trimKeys == 4) << "trim fields come together or not at all";
      const int x = f["x"], y = f["y"], w = f["width"], h = f["height"];
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= image->w && y + h <= image->h) << "rectangle outside the sheet";
    }
  }
}

TEST(ArtSheets, NamesSortByteWiseWithTheirExtension) {
  for (const SheetSpec& spec : sheets()) {
    SCOPED_TRACE(spec.path);
    for (size_t i = 1; i < spec.frames.size(); ++i)
      EXPECT_LT(std::string(spec.frames[i - 1].name) + ".png", std::string(spec.frames[i].name) + ".png");
  }
}

TEST(ArtSheets, HdTwinsDoubleEveryRectangle) {
  for (const SheetSpec& spec : sheets()) {
    SCOPED_TRACE(spec.path);
    auto base = readJson(resourceRoot() / (std::string(spec.path) + ".json"));
    auto hd = readJson(resourceRoot() / (std::string(spec.path) + "-hd.json"));
    auto hdImage = pngSize(resourceRoot() / (std::string(spec.path) + "-hd.png"));
    ASSERT_TRUE(base && hd && hdImage);
    EXPECT_EQ((*hd)["sheetContentWidth"], 2 * (*base)["sheetContentWidth"].get<int>());
    EXPECT_EQ((*hd)["sheetContentHeight"], 2 * (*base)["sheetContentHeight"].get<int>());
    EXPECT_EQ(*hdImage, (Size{(*hd)["sheetContentWidth"].get<int>(), (*hd)["sheetContentHeight"].get<int>()}));
    ASSERT_EQ((*hd)["frames"].size(), (*base)["frames"].size());
    for (size_t i = 0; i < (*base)["frames"].size(); ++i) {
      const auto& b = (*base)["frames"][i];
      const auto& h = (*hd)["frames"][i];
      EXPECT_EQ(h["name"], b["name"]);
      for (const char* key : {"x", "y", "width", "height", "sourceX", "sourceY", "sourceWidth", "sourceHeight"}) {
        ASSERT_EQ(h.contains(key), b.contains(key)) << key;
        if (b.contains(key)) {
          EXPECT_EQ(h[key], 2 * b[key].get<int>()) << b["name"] << " " << key;
        }
      }
    }
  }
}
