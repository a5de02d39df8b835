// Every sprite sheet of the shell, kit, puzzle and pony games: frames in their
// mandated numbers and sizes, inside the sheet image, with exactly doubled "-hd" twins.
#include <gtest/gtest.h>

#include "tools/art_files.h"

using namespace art_test;

namespace {

// One expected frame. The name is compared with the descriptor's "name" field and carries no file
// extension; the test for the sort order appends ".png" itself.
struct FrameSpec {
  const char* name;
  int w, h;  // untrimmed size
};

// One expected sheet. The tests append ".json", ".png", "-hd.json" and "-hd.png" to the path, so a
// single row stands for four files that must all exist.
struct SheetSpec {
  const char* path;  // descriptor path without ".json"
  // The position is part of the contract: entry i is frame i + 1. Putting a frame in the middle
  // renumbers all frames after it, and with them every sprite that picks its picture by number.
  std::vector<FrameSpec> frames;  // in number order, frame 1 first
};

// The table shared by the tests for sizes, for name order and for the "-hd" twins. A new row is
// therefore held to all three: right sizes, names in byte order and a doubled twin.
const std::vector<SheetSpec>& sheets() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // the returned reference stays valid for every test.
  static const std::vector<SheetSpec> all = {
      {"Assets/Interface/ui",
       {{"button-back", 42, 42}, {"button-home", 42, 42}, {"button-info", 42, 42},
        {"button-language", 120, 41}, {"button-like", 42, 42}, {"button-more-apps", 123, 35},
        {"button-music-off", 42, 42}, {"button-music-on", 42, 42}, {"button-next", 42, 42},
        {"button-pagination-left", 22, 27}, {"button-pagination-off", 14, 14},
        {"button-pagination-on", 14, 14}, {"button-pagination-right", 22, 27}, {"home-1", 120, 191},
        {"home-2", 120, 191}, {"home-3", 120, 191}, {"home-4", 120, 191}, {"shadow-panel", 52, 52}}},
      {"Assets/Interface/GameDialogs",
       {{"Completed", 171, 34}, {"Paused", 112, 27}, {"btn-play", 59, 61}, {"btn-replay", 59, 61},
        {"btn-tomenu", 59, 61}, {"completedBg", 295, 267}, {"pausedbg", 295, 152}, {"star-empty", 85, 79},
        {"star-full", 81, 75}}},
      {"Assets/Fx/FX",
       {{"ex1", 75, 74}, {"ex2", 107, 103}, {"ex3", 140, 140}, {"ex4", 162, 161}, {"ex5", 177, 175},
        {"ex6", 180, 173}, {"ex7", 179, 176}, {"heart", 18, 18}, {"particle-circle", 34, 34},
        {"particle-cloud", 59, 40}, {"particle-star-small", 54, 57}, {"particle-star", 60, 60}}},
      {"Assets/Images/FX/FX",
       {{"particle-circle", 34, 34}, {"particle-cloud", 59, 40}, {"particle-star-small", 54, 57},
        {"particle-star", 60, 60}}},
      {"Assets/Tuvenna/Games/Fx/FX",
       {{"ex1", 96, 96}, {"ex2", 96, 96}, {"ex3", 96, 96}, {"ex4", 96, 96}, {"ex5", 96, 96}, {"ex6", 96, 96},
        {"ex7", 96, 96}, {"heart", 24, 22}, {"particle-circle", 34, 34}, {"particle-star-small", 40, 42}}},
      {"Assets/Tuvenna/Games/Cleaning/Cleaning",
       {{"Unicorn", 372, 368}, {"bar-base", 240, 28}, {"bar-blow", 46, 46}, {"bar-progress", 237, 25},
        {"bar-rain", 46, 46}, {"bar-sponge", 46, 46}, {"bar-sun", 46, 46}, {"bar-target", 34, 36},
        {"blow-eff", 160, 44}, {"blow-p1", 44, 32}, {"blow-p2", 44, 32}, {"blow-p3", 44, 32}, {"blow", 96, 80},
        {"bubble", 32, 32}, {"foam1", 44, 38}, {"foam2", 44, 38}, {"foam3", 44, 38}, {"foam4", 44, 38},
        {"foam5", 44, 38}, {"foam6", 44, 38}, {"foam7", 44, 38}, {"foam8", 44, 38}, {"foam9", 44, 38},
        {"leaf-001", 36, 36}, {"leaf-002", 36, 36}, {"leaf-003", 36, 36}, {"leaf-004", 36, 36},
        {"leaf-005", 36, 36}, {"leaf-006", 36, 36}, {"leaf-007", 36, 36}, {"leaf-008", 36, 36},
        {"leaf-009", 36, 36}, {"rain-drop1", 16, 22}, {"rain-drop2", 13, 18}, {"rain", 140, 92},
        {"sponge", 84, 62}, {"stain1", 46, 46}, {"stain2", 52, 52}, {"stain3", 40, 40}, {"stain4", 56, 56},
        {"stain5", 44, 44}, {"stain6", 50, 50}, {"stain7", 42, 42}, {"stain8", 54, 54},
        {"sun-lumiska", 152, 152}, {"sun", 92, 92}, {"uacc1", 104, 126}, {"uacc2", 96, 64},
        {"uacc3", 104, 62}}},
      {"Assets/Tuvenna/Games/Jumping/Jumping",
       {{"baloons", 100, 110}, {"bar-base", 260, 26}, {"bar-progress", 257, 24}, {"bar-target", 24, 34},
        {"bar-unicorn", 44, 44}, {"end-unicorn", 110, 120}, {"life-empty", 36, 32}, {"life-full", 36, 32},
        {"one_jump", 110, 90}, {"p-baloon1", 100, 60}, {"p-baloon2", 100, 60}, {"p-baloon3", 100, 60},
        {"p-cloud1", 100, 60}, {"p-cloud2", 100, 60}, {"p-rainbow", 100, 60}, {"two_jumps", 110, 90},
        {"z-pony-1", 100, 100}, {"z-pony-2", 100, 100}}},
      {"Assets/Tuvenna/Games/Running/Running",
       {{"btn-down", 110, 90}, {"btn-up", 110, 90}, {"end-princess", 100, 140}, {"finishline", 48, 310},
        {"obs-Log", 110, 56}, {"obs-Stones", 100, 64}, {"progress-bg", 300, 28}, {"progress-end", 24, 36},
        {"progress-fg", 294, 24}, {"progress-unicorn", 50, 50}, {"star-glow", 96, 96}, {"star", 56, 56},
        {"u-spare1", 2, 2}, {"u-spare2", 2, 2}, {"u-spare3", 2, 2}, {"z-pony-01", 130, 110},
        {"z-pony-02", 130, 110}, {"z-pony-03", 130, 110}, {"z-pony-04", 130, 110}, {"z-pony-05", 130, 110},
        {"z-pony-06", 130, 110}, {"z-pony-07", 130, 110}, {"z-pony-08", 130, 110}, {"z-pony-09", 130, 110},
        {"z-pony-10", 130, 110}, {"z-pony-11", 130, 110}, {"z-pony-12", 130, 110}, {"z-pony-13", 130, 110},
        {"z-pony-14", 130, 110}, {"z-pony-15", 130, 110}}},
      // The chef on 10 to 14, the eyes on 17 to 19 and the mouths on 26 to 32: the
      // game's sprites address them by number.
      {"Assets/Tuvenna/Games/Feeding/Feeding",
       {{"bar-base", 260, 26}, {"bar-progress", 257, 24}, {"bar-target", 24, 34}, {"bf1", 96, 72},
        {"bf2", 96, 72}, {"bf3", 96, 72}, {"bf4", 96, 72}, {"bf5", 96, 72}, {"bf6", 96, 72},
        {"chef-a", 140, 180}, {"chef-b", 140, 180}, {"chef-c", 140, 180}, {"chef-d", 140, 180},
        {"chef-e", 140, 180}, {"clock-arrow", 10, 44}, {"clock-base", 100, 100}, {"eye-a", 28, 32},
        {"eye-b", 28, 32}, {"eye-c", 28, 32}, {"f1", 64, 56}, {"f2", 64, 56}, {"f3", 64, 56}, {"f4", 64, 56},
        {"f5", 64, 56}, {"f6", 64, 56}, {"mouth-a", 48, 30}, {"mouth-b", 48, 30}, {"mouth-c", 48, 30},
        {"mouth-d", 48, 30}, {"mouth-e", 48, 30}, {"mouth-f", 48, 30}, {"mouth-g", 48, 30},
        {"plate", 90, 25}, {"progress-chef", 44, 44}, {"progress-star", 40, 40}, {"table", 460, 260},
        {"topLight", 320, 160}, {"u-body", 150, 120}, {"u-head", 170, 180}}},
      {"Assets/Quorvel/Book/mouth",
       {{"aei", 150, 85}, {"bigSmile", 150, 85}, {"bmp", 150, 85}, {"cdgnkstxyz", 150, 85},
        {"ch-j-sh", 150, 85}, {"default-1", 150, 85}, {"fv", 150, 85}, {"l", 150, 85},
        {"lightSmile", 150, 85}, {"o", 150, 85}, {"r", 150, 85}, {"th", 150, 85}, {"uqw", 150, 85}}},
  };
  return all;
}

// Gives the size of a frame before trimming. A trimmed frame records it in sourceWidth and
// sourceHeight, while width and height then cover only the part kept in the sheet; without those
// fields nothing was cut away and the rectangle itself is the full size.
Size untrimmed(const nlohmann::json& f) {
  if (f.contains("sourceWidth")) return {f["sourceWidth"].get<int>(), f["sourceHeight"].get<int>()};
  return {f["width"].get<int>(), f["height"].get<int>()};
}

}  // namespace

TEST(ArtSheets, FramesHoldTheirNumbersAndSizesAndFitTheSheet) {
  for (const SheetSpec& expected : sheets()) {
    SCOPED_TRACE(expected.path);
    auto d = readJson(resourceRoot() / (std::string(expected.path) + ".json"));
    // The descriptor is dereferenced from here on, so a failed read has to stop the test. That
    // also leaves the remaining sheets unchecked in this run.
    ASSERT_TRUE(d) << "missing or unreadable descriptor";
    auto image = pngSize(resourceRoot() / (std::string(expected.path) + ".png"));
    ASSERT_TRUE(image) << "missing sheet image";
    // The descriptor's idea of the sheet must agree with the real image, otherwise rectangles that
    // fit one could miss the other.
    EXPECT_EQ(*image, (Size{(*d)["sheetContentWidth"].get<int>(), (*d)["sheetContentHeight"].get<int>()}));
    const auto& frames = (*d)["frames"];
    // Both lists are walked with the same index below, so unequal lengths must end the test before
    // an entry past the end is read.
    ASSERT_EQ(frames.size(), expected.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      const auto& f = frames[i];
      // Counts from 1, as the game's frame numbers do, so a failure names the number a sprite
      // would use.
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      EXPECT_EQ(f["name"], expected.frames[i].name);
      EXPECT_EQ(untrimmed(f), (Size{expected.frames[i].w, expected.frames[i].h}));
      // Each contains() adds 0 or 1, so the sum tells how many of the four fields are present. Any
      // count from 1 to 3 is a half-written trim record and fails.
      const int trimKeys = f.contains("sourceX") + f.contains("sourceY") + f.contains("sourceWidth") +
                           f.contains("sourceHeight");
      EXPECT_TRUE(trimKeys == 0 || trimKeys == 4) << "trim fields come together or not at all";
      // The rectangle as stored in the sheet, which for a trimmed frame is smaller than the size
      // checked above.
      const int x = f["x"], y = f["y"], w = f["width"], h = f["height"];
      // The right and bottom edges are exclusive, so a frame may end exactly at the border. Mouth
      // frame 3 starts at x = 306 and is 150 wide, ending at 456 within a sheet of 458.
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= image->w && y + h <= image->h) << "rectangle outside the sheet";
      if (trimKeys == 4) {
        // sourceX and sourceY say where the kept part sits inside the full frame. Art 30 wide kept
        // at offset 6 of a frame 42 wide ends at 36 and fits; at offset 14 it would end at 44 and
        // fail.
        const int sx = f["sourceX"], sy = f["sourceY"], sw = f["sourceWidth"], sh = f["sourceHeight"];
        EXPECT_TRUE(sx >= 0 && sy >= 0 && sx + w <= sw && sy + h <= sh) << "trimmed art outside its frame";
      }
      // Comparing only with earlier frames visits each pair once and never a frame with itself.
      for (size_t j = 0; j < i; ++j) {
        const auto& o = frames[j];
        // Two rectangles are apart when one ends at or before the start of the other on either
        // axis. Sharing an edge is allowed, because the end coordinate is not part of the
        // rectangle.
        const bool apart = x + w <= o["x"].get<int>() || o["x"].get<int>() + o["width"].get<int>() <= x ||
                           y + h <= o["y"].get<int>() || o["y"].get<int>() + o["height"].get<int>() <= y;
        EXPECT_TRUE(apart) << "overlaps " << o["name"];
      }
    }
  }
}

// Frames the game draws untrimmed keep their whole rectangle.
TEST(ArtSheets, FramesMarkedUntrimmedAreWhole) {
  for (auto [sheet, frame] : {std::pair{"Assets/Fx/FX", "ex7"}, {"Assets/Fx/FX", "heart"},
                              {"Assets/Fx/FX", "particle-circle"}, {"Assets/Fx/FX", "particle-cloud"},
                              {"Assets/Images/FX/FX", "particle-circle"}, {"Assets/Images/FX/FX", "particle-cloud"}}) {
    auto d = readJson(resourceRoot() / (std::string(sheet) + ".json"));
    ASSERT_TRUE(d) << sheet;
    // Frames are found by name, not by number. That these names are present at all is secured by
    // the table test, which lists every one of them.
    for (const auto& f : (*d)["frames"])
      if (f["name"] == frame) {
        // One field is enough to look at, since the table test demands all four trim fields
        // together or none.
        EXPECT_FALSE(f.contains("sourceX")) << sheet << " " << frame;
      }
  }
}

// The mouth sheet is laid out by hand: fixed size and places, letter aliases and rest frames as data.
TEST(ArtSheets, MouthSheetKeepsItsFixedLayoutAndLipSyncData) {
  auto d = readJson(resourceRoot() / "Assets/Quorvel/Book/mouth.json");
  auto hd = readJson(resourceRoot() / "Assets/Quorvel/Book/mouth-hd.json");
  ASSERT_TRUE(d && hd);
  // The size follows from the grid: three columns of 150 and five rows of 85, with 2 pixels round
  // and between them. That gives 3 * 150 + 4 * 2 = 458 and 5 * 85 + 6 * 2 = 437.
  EXPECT_EQ(pngSize(resourceRoot() / "Assets/Quorvel/Book/mouth.png"), (Size{458, 437}));
  EXPECT_EQ(pngSize(resourceRoot() / "Assets/Quorvel/Book/mouth-hd.png"), (Size{916, 874}));
  // Listed by frame number, which does not run row by row: frames 7, 8 and 9 go down the first
  // column, then 10 and 11 fill the row of 7, and 12 and 13 the row of 8. The places can't be
  // computed from the index, hence the list.
  const std::pair<int, int> places[] = {{2, 2},    {154, 2},   {306, 2},   {2, 89},   {154, 89},
                                        {306, 89}, {2, 176},   {2, 263},   {2, 350},  {154, 176},
                                        {306, 176}, {154, 263}, {306, 263}};
  for (size_t i = 0; i < 13; ++i) {
    EXPECT_EQ((*d)["frames"][i]["x"], places[i].first) << i + 1;
    EXPECT_EQ((*d)["frames"][i]["y"], places[i].second) << i + 1;
  }
  // A sample of letters with the 1-based frame each must show: "b" and "m" share frame 3, "bmp",
  // while "h" and "t" share frame 12, "th".
  const std::pair<const char*, int> aliases[] = {{"a", 1}, {"e", 1}, {"b", 3}, {"m", 3}, {"c", 4}, {"z", 4},
                                                 {"j", 5}, {"f", 7}, {"l", 8}, {"o", 10}, {"r", 11},
                                                 {"h", 12}, {"t", 12}, {"q", 13}, {"w", 13}};
  // Counted before the lookups below, because operator[] on a non-const JSON object inserts a
  // missing key and would change the count.
  EXPECT_EQ((*d)["aliases"].size(), 26u);
  for (auto [letter, frame] : aliases) EXPECT_EQ((*d)["aliases"][letter], frame) << letter;
  // Frames 2, 6 and 9 are "bigSmile", "default-1" and "lightSmile". Arrays compare in order, so
  // the same numbers in another sequence would fail.
  EXPECT_EQ((*d)["restFrames"], nlohmann::json::parse("[2, 6, 9]"));
  // An ASSERT, as entry 13, the fourteenth, is read right after it.
  ASSERT_EQ((*d)["cheers"].size(), 15u);
  EXPECT_EQ((*d)["cheers"][13]["word"], "juareincredible");
  EXPECT_EQ((*d)["cheers"][13]["time"], 2000);
  EXPECT_FALSE(hd->contains("aliases")) << "the hd twin holds the visemes only";
}

// Checks the table alone, without opening a file; the table test ties the same order to the
// descriptors. The extension matters: "blow-p3.png" comes before "blow.png" because "-" sorts
// before ".", though bare "blow" would come first. Capitals precede small letters, so "Unicorn"
// leads its sheet. The strict comparison also rules out duplicate names.
TEST(ArtSheets, NamesSortByteWiseWithTheirExtension) {
  for (const SheetSpec& expected : sheets()) {
    SCOPED_TRACE(expected.path);
    for (size_t i = 1; i < expected.frames.size(); ++i)
      EXPECT_LT(std::string(expected.frames[i - 1].name) + ".png", std::string(expected.frames[i].name) + ".png");
  }
}

// Measures each twin against its base descriptor and not against the table, so trimming and
// placement are covered too, which the table doesn't hold.
TEST(ArtSheets, HdTwinsDoubleEveryRectangle) {
  for (const SheetSpec& expected : sheets()) {
    SCOPED_TRACE(expected.path);
    auto base = readJson(resourceRoot() / (std::string(expected.path) + ".json"));
    auto hd = readJson(resourceRoot() / (std::string(expected.path) + "-hd.json"));
    auto hdImage = pngSize(resourceRoot() / (std::string(expected.path) + "-hd.png"));
    ASSERT_TRUE(base && hd && hdImage);
    EXPECT_EQ((*hd)["sheetContentWidth"], 2 * (*base)["sheetContentWidth"].get<int>());
    EXPECT_EQ((*hd)["sheetContentHeight"], 2 * (*base)["sheetContentHeight"].get<int>());
    EXPECT_EQ(*hdImage, (Size{(*hd)["sheetContentWidth"].get<int>(), (*hd)["sheetContentHeight"].get<int>()}));
    // Protects the shared index below, just as in the table test.
    ASSERT_EQ((*hd)["frames"].size(), (*base)["frames"].size());
    for (size_t i = 0; i < (*base)["frames"].size(); ++i) {
      const auto& b = (*base)["frames"][i];
      const auto& h = (*hd)["frames"][i];
      // Same name at the same position, so a frame number means the same picture at both scales.
      EXPECT_EQ(h["name"], b["name"]);
      for (const char* key : {"x", "y", "width", "height", "sourceX", "sourceY", "sourceWidth", "sourceHeight"}) {
        // A frame must be trimmed in both descriptors or in neither. The ASSERT also keeps the
        // next lines from looking up an absent key through a const reference, which the JSON
        // library does not permit.
        ASSERT_EQ(h.contains(key), b.contains(key)) << key;
        if (b.contains(key)) {
          // Exact doubling, with no allowance for rounding: mouth frame 5 at 154,89 must sit at
          // 308,178 in the twin. Packing or trimming the large sheet on its own would break this.
          EXPECT_EQ(h[key], 2 * b[key].get<int>()) << b["name"] << " " << key;
        }
      }
    }
  }
}
