// The slide chooser: its page (frame, squeezed thumbnail behind it, the clip), no text,
// the home button sliding up and the back key sliding down home; with a theme of two
// slides, coming back from slide 2 shows its page at once and slide 2's next button wraps
// to slide 1. And slides with a picture missing still play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/display/mask.h"
#include "engine/display/text.h"
#include "engine/store/json_value.h"
#include "game/services/leave_game.h"
#include "shadow_road.h"
#include "support/resource_mirror.h"

namespace {

namespace fs = std::filesystem;
using shadowtest::Road;

// Recurses through nested groups, so a text at any depth below the given group counts. The
// comparison adds as 0 or 1, and a null group cast just ends that branch.
int textsIn(const engine::Group& group) {
  int n = 0;
  for (const auto& child : group.children()) {
    n += dynamic_cast<const engine::Text*>(child.get()) != nullptr;
    if (auto* g = dynamic_cast<const engine::Group*>(child.get())) n += textsIn(*g);
  }
  return n;
}

// Reads in binary so the bytes come through unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path kResources = QUORVEL_RESOURCES_DIR;
const std::string kSlides = "Assets/Quorvel/slides/";

// The build's resources with the theme's slides rewritten by `edit`, and the pictures of
// slide 1 copied into the folders of the slides `copies` names.
std::string themeWith(Road& road, const std::function<void(engine::JsonValue&)>& edit,
                      std::vector<std::string> copies = {}, testsupport::ResourceChanges changes = {}) {
  const std::string config = "Assets/Quorvel/config.json";
  auto json = engine::JsonValue::parse(fileText(kResources / config));
  // The edit works on the parsed tree in place, so it has to run before the dump below turns the
  // tree back into text.
  edit(json["themeConf"]["shadow_slides"]);
  // This replaces an entry the caller may have put in for the same config path; the caller's other
  // changes are kept.
  changes[config] = json.dump();
  changes[kSlides + "placeholder"] = "";  // the slides' folder a real one, to add folders to
  const std::string root = testsupport::mirrorResources(road.app.dir() / "resources", changes);
  // The copies come after the mirror because they go into the tree it has just made. copy_file
  // throws when its target exists, so a name here must be a slide whose folder does not hold these
  // pictures yet.
  for (const auto& slide : copies) {
    fs::create_directories(fs::path(root) / kSlides / slide);
    for (const auto& f : fs::directory_iterator(kResources / kSlides / "slide1"))
      fs::copy_file(f.path(), fs::path(root) / kSlides / slide / f.path().filename());
  }
  return root;
}

TEST(SlideChooser, APageIsAFramedSqueezedThumbnailUnderTheClipAndTheScreenHoldsNoText) {
  Road road;
  auto& app = road.app;
  auto& g = app.launch({.fakeAds = true});
  g.Director->animateBottomTo(game::kShadowChooserScene);
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  auto* chooser = road.chooser();
  ASSERT_EQ(chooser->pages().size(), 1u);
  const auto& page = *chooser->pages()[0];
  EXPECT_DOUBLE_EQ(page.xScale, g.globalScale + 0.2);
  EXPECT_DOUBLE_EQ(page.yScale, g.globalScale + 0.2);
  ASSERT_EQ(page.numChildren(), 2u);
  auto thumb = std::dynamic_pointer_cast<game::Slide>(page.child(0));  // behind the frame
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->x, 6);
  EXPECT_EQ(thumb->y, 5);
  // Width and height are scaled apart: 282.09366 / 1104 is about 0.2555 across and 211.57025 / 768
  // about 0.2755 down. That difference is the squeeze, so one common scale would fail here.
  EXPECT_NEAR(1104 * thumb->xScale, 282.09366, 1e-9);
  EXPECT_NEAR(768 * thumb->yScale, 211.57025, 1e-9);
  for (const auto& item : thumb->getItems()) EXPECT_NEAR(thumb->silhouette(item)->alpha(), 0.6, 1e-12);
  auto frame = std::dynamic_pointer_cast<engine::Image>(page.child(1));
  ASSERT_TRUE(frame && frame->loaded());
  EXPECT_EQ(frame->contentBounds().width(), 297 * page.xScale);
  ASSERT_TRUE(page.mask.get());
  // 148.5 is half of the frame's 297, so the clip sits on the middle of the frame across.
  EXPECT_EQ(page.mask->x, 148.5);
  EXPECT_EQ(page.mask->y, 111.5);
  EXPECT_EQ(page.mask->scaleX, 0.57);
  EXPECT_EQ(textsIn(chooser->view()), 0);
  auto home = app.h().find("home button");
  ASSERT_TRUE(home);

  // The home button slides up home; the back key slides down to it.
  for (bool key : {false, true}) {
    // The first round starts with the chooser already showing. The second starts at home, where
    // the first one ended, and has to go in again.
    SCOPED_TRACE(key ? "back key" : "home button");
    if (app.current() != game::kShadowChooserScene) g.Director->animateBottomTo(game::kShadowChooserScene);
    ASSERT_TRUE(app.reach(game::kShadowChooserScene));
    if (key)
      app.h().pressKey("back");
    else
      ASSERT_TRUE(app.h().tapOn("home button"));
    // Two frames and 150 ms land in the middle of the transition, while home is still off its
    // resting place. The sign of its y then tells the direction: above 0 it is coming up from
    // below, under 0 it is coming down from above.
    app.h().frames(2);
    app.h().advance(150);
    auto* home = app.h().scenes().scene(g.Director->home);
    ASSERT_TRUE(home);
    if (key)
      EXPECT_LT(home->view().y, 0);
    else
      EXPECT_GT(home->view().y, 0);
    // Waiting for home to be reached lets the transition finish before the next round asks for the
    // chooser again.
    ASSERT_TRUE(app.reach(g.Director->home));
  }
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(SlideChooser, ATouchOnTheThumbnailOpensItsSlideOnlyWhenItEndsLessThanTwentyAcross) {
  // Just the distance across decides, in both directions: (-19, 30) still opens although it moves
  // 30 down, while exactly 20 either way does not.
  const struct {
    double dx, dy;
    bool opens;
  } cases[] = {{0, 0, true}, {19, 0, true}, {-19, 30, true}, {20, 0, false}, {-20, 0, false}, {25, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    // Each case gets its own app, since a touch that opens the slide leaves the chooser and adds
    // to the slide events counted below.
    Road road;
    auto& app = road.app;
    app.launch({.fakeAds = true});
    app.g().Director->animateBottomTo(game::kShadowChooserScene);
    ASSERT_TRUE(app.reach(game::kShadowChooserScene));
    const engine::Rect thumb = road.chooser()->pages()[0]->contentBounds();
    const engine::Point mid{(thumb.xMin + thumb.xMax) / 2, (thumb.yMin + thumb.yMax) / 2};
    app.h().drag(mid, {mid.x + c.dx, mid.y + c.dy}, 3);
    app.h().advance(1000);
    EXPECT_EQ(app.current(), c.opens ? game::kShadowScene : game::kShadowChooserScene);
    EXPECT_EQ(road.slideEvents().size(), c.opens ? 1u : 0u);
  }
}

TEST(SlideChooser, WithTwoSlidesTheWayBackShowsThePlayedPageAndTheLastSlidesNextWrapsToTheFirst) {
  Road road;
  auto& app = road.app;
  // Slide 2 is slide 1 under another name: the same table entry, and the same pictures copied into
  // its own folder.
  const std::string root = themeWith(
      road, [](engine::JsonValue& slides) { slides["slide2"] = slides["slide1"]; }, {"slide2"});
  auto& g = app.launch({.fakeAds = true, .resourceDir = root});
  g.Director->animateBottomTo(game::kShadowChooserScene);
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  ASSERT_EQ(road.chooser()->pages().size(), 2u);
  EXPECT_EQ(road.chooser()->slider()->currentPage(), 1);
  // The 400 units across are far beyond the limit for a tap, so the page turns and no slide event
  // may be recorded.
  app.h().drag({700, 400}, {300, 400}, 8);  // a swipe turns the page
  app.h().advance(800);
  EXPECT_EQ(road.chooser()->slider()->currentPage(), 2);
  EXPECT_TRUE(road.slideEvents().empty());
  // Measured after the page has turned, so its middle is where a finger finds it. The same point
  // is used again further down, once the chooser is back on this page.
  const engine::Rect thumb = road.chooser()->pages()[1]->contentBounds();
  app.h().tap((thumb.xMin + thumb.xMax) / 2, (thumb.yMin + thumb.yMax) / 2);
  ASSERT_TRUE(app.reach(game::kShadowScene));
  EXPECT_EQ(road.scene()->slideNumber(), 2);
  EXPECT_EQ(road.slideEvents(), std::vector<std::string>{"Shadow Slide Selected 2"});

  // Back on slide 2's page, without a slide across.
  app.h().pressKey("back");
  // Stops as soon as the chooser exists, before its scene counts as reached. The page's left edge
  // read here is compared with the one at the end of the transition; a strip still sliding from
  // page 1 to page 2 would make them differ.
  ASSERT_TRUE(app.h().advanceUntil([&] { return road.chooser() != nullptr; }, 2000));
  EXPECT_EQ(road.chooser()->slider()->currentPage(), 2);
  const double stripAt = road.chooser()->pages()[1]->contentBounds().xMin;
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  EXPECT_NEAR(road.chooser()->pages()[1]->contentBounds().xMin, stripAt, 1e-9);

  // Slide 2 played to its end: its next button opens slide 1.
  app.h().tap((thumb.xMin + thumb.xMax) / 2, (thumb.yMin + thumb.yMax) / 2);
  ASSERT_TRUE(app.reach(game::kShadowScene));
  ASSERT_EQ(road.scene()->slideNumber(), 2);
  road.placeAll();
  ASSERT_TRUE(app.h().advanceUntil([&] { return app.h().find("next button") != nullptr; }, 20000));
  app.h().advance(1200);
  ASSERT_TRUE(app.h().tapOn("next button"));
  // The next button goes by way of the transition scene, so that scene is awaited first; otherwise
  // the wait for the shadow scene could be met by the one just played.
  ASSERT_TRUE(app.h().advanceUntil([&] { return app.current() == game::kTransitionScene; }, 3000));
  ASSERT_TRUE(app.reach(game::kShadowScene));
  EXPECT_EQ(road.scene()->slideNumber(), 1);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST(SlideChooser, AMissingPictureLogsOneLineAndTheRestPlays) {
  const struct {
    const char* what;
    testsupport::ResourceChanges changes;
    size_t items;
  } cases[] = {
      // Every variant of the picture left out.
      {"background",
       {{kSlides + "slide1/Background.jpg", std::nullopt},
        {kSlides + "slide1/Background-hd.jpg", std::nullopt},
        {kSlides + "slide1/Background-ipadhd.jpg", std::nullopt}},
       3},
      {"item 2", {{kSlides + "slide1/2.png", std::nullopt}, {kSlides + "slide1/2-hd.png", std::nullopt}}, 2},
  };
  // A missing background costs no item, so all 3 are played; without the picture of item 2, the
  // order holds 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Road road;
    auto& app = road.app;
    const std::string root = testsupport::mirrorResources(app.dir() / "resources", c.changes);
    auto& g = app.launch({.fakeAds = true, .resourceDir = root});
    g.Director->animateBottomTo(game::kShadowScene, game::SceneParams{.slide_index = 1});
    ASSERT_TRUE(app.reach(game::kShadowScene));
    // The message shows the first logged line, and the check for an empty log keeps it from
    // indexing into nothing when the count is 0.
    EXPECT_EQ(app.h().log().lines().size(), 1u) << (app.h().log().lines().empty() ? "" : app.h().log().lines()[0]);
    ASSERT_EQ(road.scene()->play()->order().size(), c.items);
    road.placeAll();
    app.h().advance(1700);
    EXPECT_EQ(road.scene()->play()->state(), game::SlidePlay::State::Done);
    ASSERT_TRUE(app.h().advanceUntil([&] { return app.h().find("next button") != nullptr; }, 20000));
    // Counted again at the end: playing the slide through must not log the missing picture a
    // second time.
    EXPECT_EQ(app.h().log().lines().size(), 1u);
  }
}

TEST(SlideChooser, AnItemWithAFieldThatIsNotANumberIsLeftOutWithOneLine) {
  Road road;
  auto& app = road.app;
  const std::string root =
      themeWith(road, [](engine::JsonValue& slides) { slides["slide1"]["3"]["x"] = "left"; });
  auto& g = app.launch({.fakeAds = true, .resourceDir = root});
  g.Director->animateBottomTo(game::kShadowChooserScene);
  ASSERT_TRUE(app.reach(game::kShadowChooserScene));
  // The middle of a 1024 by 768 screen, where the single page stands.
  app.h().tap(512, 384);
  ASSERT_TRUE(app.reach(game::kShadowScene));
  auto order = road.scene()->play()->order();
  // Sorted in a local copy, so the check does not depend on the order in which the items are
  // played.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
  // One line from the table, for the scene and for the chooser's thumbnail alike.
  EXPECT_EQ(app.logged("item \"3\""), 2);
  // The total equals the two lines matched above, so nothing else was logged.
  EXPECT_EQ(app.h().log().lines().size(), 2u);
  road.placeAll();
  app.h().advance(1700);
  EXPECT_EQ(road.scene()->play()->state(), game::SlidePlay::State::Done);
}

}  // namespace
