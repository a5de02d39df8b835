// The slides as the theme's configuration lists them: the theme's one slide read to
// numbers, slide names compared as numbers, and items with a bad field left out with one
// console line each.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/letter_games/shadow_matching/shadow_slide_table.h"

namespace {

using engine::JsonValue;
using game::readShadowSlide;
using game::shadowSlideCount;

// Feeds small JSON texts, parsed in memory, to the slide reader and checks the count, the slide
// found by number, its items and the console lines. The helper here wraps a bare slides table in
// the object the reader takes, so a test spells out just the table it is about. Where lines are
// counted, a LogCapture is opened before the read, so that it catches what the read logs.
JsonValue conf(const char* slides) { return JsonValue::parse(std::string(R"({"shadow_slides": )") + slides + "}"); }

TEST(ShadowSlideTable, TheThemesSlideReadsToNumbersInItsOwnOrderWithoutTheBackground) {
  // Numbers come both as text and as plain JSON numbers (x of "1" is 550, its layer is "2"), and
  // the keys run 3, 2, 1, so a reader that sorted them would fail the order checks below.
  const JsonValue themeConf = JsonValue::parse(R"({"shadow_slides": {"slide1": {
      "Background": {"name": "Background.jpg", "x": "0", "y": "0", "w": "1104", "h": "768", "layer": 0},
      "3": {"name": "3.png", "x": "115", "y": "262", "w": "283", "h": "291", "layer": 1},
      "2": {"name": "2.png", "x": "701.5", "y": "333", "w": "252", "h": "296", "layer": 1},
      "1": {"name": "1.png", "x": 550, "y": "223", "w": "206", "h": "291", "layer": "2"}}}})");
  engine::LogCapture log;
  EXPECT_EQ(shadowSlideCount(themeConf), 1);
  auto slide = readShadowSlide(themeConf, 1);
  ASSERT_TRUE(slide);
  EXPECT_EQ(slide->slideName, "slide1");
  EXPECT_EQ(slide->background, "Background.jpg");
  ASSERT_EQ(slide->items.size(), 3u);
  EXPECT_EQ(slide->items[0].key, "3");
  EXPECT_EQ(slide->items[1].key, "2");
  const game::ShadowSlideItem& two = slide->items[1];
  EXPECT_EQ(two.name, "2.png");
  EXPECT_DOUBLE_EQ(two.x, 701.5);
  // The centre is the left or top edge plus half the size: 701.5 + 252 / 2 = 827.5 across and 333
  // + 296 / 2 = 481 down.
  EXPECT_DOUBLE_EQ(two.centreX(), 701.5 + 126);
  EXPECT_DOUBLE_EQ(two.centreY(), 333 + 148);
  EXPECT_DOUBLE_EQ(slide->find("1")->layer, 2);  // text or number alike
  EXPECT_EQ(slide->find("Background"), nullptr);
  // Asking for a slide the table lacks gives an empty result and, as the next check shows, no
  // console line.
  EXPECT_FALSE(readShadowSlide(themeConf, 2));
  EXPECT_TRUE(log.lines().empty());
}

// A name needs the exact lower-case prefix and then digits alone, worth at least 1. A leading zero
// is accepted, so "slide02" is 2, while a number too large for an int gives none.
TEST(ShadowSlideTable, SlideNamesCarryTheirNumbers) {
  const struct {
    const char* name;
    std::optional<int> number;
  } cases[] = {{"slide1", 1}, {"slide12", 12}, {"slide02", 2}, {"slide", {}}, {"slide0", {}},
               {"slide-1", {}}, {"slide1a", {}}, {"Slide1", {}}, {"1", {}}, {"slide99999999999", {}}};
  for (const auto& c : cases) EXPECT_EQ(game::shadowSlideNumber(c.name), c.number) << c.name;

  // "slide10" comes after "slide9" as a number, whatever the table's order.
  const JsonValue themeConf = conf(R"({"slide10": {"Background": {"name": "ten.jpg"}}, "slide9": {},
                                       "notes": {}, "slide1": {}})");
  // "notes" is not counted, but the empty "slide9" is.
  EXPECT_EQ(shadowSlideCount(themeConf), 3);
  // The argument is the number in the name, not a position: 10 is found among three slides, and 2
  // is not.
  ASSERT_TRUE(readShadowSlide(themeConf, 10));
  EXPECT_EQ(readShadowSlide(themeConf, 10)->background, "ten.jpg");
  EXPECT_FALSE(readShadowSlide(themeConf, 2));
  EXPECT_EQ(shadowSlideCount(JsonValue::parse(R"({"shadow_slides": []})")), 0);
  EXPECT_EQ(shadowSlideCount(JsonValue::object()), 0);
}

TEST(ShadowSlideTable, AnItemWithABadFieldIsLeftOutWithOneLine) {
  const struct {
    const char* item;
    const char* says;
  } cases[] = {
      {R"({"name": "2.png", "x": "abc", "y": "1", "w": "10", "h": "10", "layer": 1})", "x is \"abc\""},
      {R"({"name": "2.png", "x": "1", "y": "1", "w": "10", "layer": 1})", "h is missing"},
      {R"({"name": "2.png", "x": "1", "y": "1", "w": "-10", "h": "10", "layer": 1})", "w is \"-10\", not a size"},
      {R"({"name": "2.png", "x": "1", "y": "1", "w": "10", "h": "10", "layer": "top"})", "layer"},
      {R"({"name": "2.png", "x": true, "y": "1", "w": "10", "h": "10", "layer": 1})", "x is true"},
      {R"({"name": "../2.png", "x": "1", "y": "1", "w": "10", "h": "10", "layer": 1})", "names no picture"},
      {R"({"x": "1", "y": "1", "w": "10", "h": "10", "layer": 1})", "names no picture"},
      {R"("2.png")", "is not a table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Opened anew for each case, so the count of one line below never includes an earlier case's.
    engine::LogCapture log;
    // The case's text becomes the value of item "2", beside a good item "1" that must survive it.
    const std::string slides = std::string(R"({"slide1": {"Background": {"name": "b.jpg"},
        "1": {"name": "1.png", "x": "5", "y": "6", "w": "7", "h": "8", "layer": 1}, "2": )") +
                               c.item + "}}";
    auto slide = readShadowSlide(conf(slides.c_str()), 1);
    ASSERT_TRUE(slide);
    ASSERT_EQ(slide->items.size(), 1u);
    EXPECT_EQ(slide->items[0].key, "1");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("item \"2\""), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.says), std::string::npos) << log.lines()[0];
  }
}

TEST(ShadowSlideTable, ABackgroundThatNamesNoPictureLeavesTheItems) {
  engine::LogCapture log;
  // The background is optional to the reader: a refused name leaves it unset and costs one line,
  // and the slide is still returned.
  auto slide = readShadowSlide(conf(R"({"slide1": {"Background": {"name": "/etc/passwd"},
      "1": {"name": "1.png", "x": "5", "y": "6", "w": "7", "h": "8", "layer": 1}}})"),
                               1);
  ASSERT_TRUE(slide);
  EXPECT_FALSE(slide->background);
  EXPECT_EQ(slide->items.size(), 1u);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
