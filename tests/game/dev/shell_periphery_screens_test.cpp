// Pictures of the shell periphery at a 4:3 and a 16:9 window, to look at: both gates and a
// wrong answer on each, every info-panel slide, the more-apps page coming in and shown,
// and the performance overlay over home. Each picture shows its images in their own art
// where the display tree puts them.
#include <gtest/gtest.h>

#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "game/dev/shell_periphery.h"
#include "game/kit/dialogs/info_panel.h"
#include "game/kit/dialogs/product_gate.h"
#include "game/kit/dialogs/sum_gate.h"
#include "game/kit/widgets/more_apps_page.h"
#include "game/services/performance_watch.h"
#include "support/art_match.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using namespace testing_support;
using testsupport::GameApp;

struct Window {
  int w, h;
  const char* label;
};
const Window kWindows[] = {{1024, 768, "1024x768"}, {1280, 720, "1280x720"}};

// The images under `root` back to front, and the texts over them as layers that hide what
// they cover; what a clipping box leaves outside itself is left out.
std::vector<ArtLayer> shownLayers(const engine::DisplayObject& root) {
  std::vector<ArtLayer> out;
  // The lambda gets itself as self, because a lambda cannot name itself to recurse. A parent is
  // added before its children, and a hidden object drops its whole subtree. clip is passed by
  // value, so a container's box applies to what is inside it and not to its siblings.
  auto walk = [&out](auto& self, const engine::DisplayObject& o, std::optional<engine::Rect> clip) -> void {
    if (!o.isVisible) return;
    const engine::Rect b = o.contentBounds();
    const bool leaf = !dynamic_cast<const engine::Group*>(&o);
    // An image or text that sticks out of the clip at all is dropped whole, because its full art
    // could not match. Groups are still walked, since some of their children may lie inside.
    if (leaf && clip && (b.xMin < clip->xMin || b.xMax > clip->xMax || b.yMin < clip->yMin || b.yMax > clip->yMax))
      return;
    if (auto* image = dynamic_cast<const engine::Image*>(&o))
      out.push_back({image, resourceArt(image->path()), rgba(o.fill)});
    // A text has no art to compare, so its layer is left empty: it only marks what it covers.
    if (dynamic_cast<const engine::Text*>(&o)) out.push_back({&o, {}});
    if (dynamic_cast<const engine::Container*>(&o)) clip = b;
    if (auto* group = dynamic_cast<const engine::Group*>(&o))
      for (const auto& child : group->children()) self(self, *child, clip);
  };
  walk(walk, root, std::nullopt);
  return out;
}

// The shot, with every image under `root` that is shown whole matching its art.
void shootAndMatch(GameApp& app, const std::string& name, const engine::DisplayObject& root) {
  SCOPED_TRACE(name);
  const Shot shot = shoot(app.h(), name);
  // ASSERT in a helper returns from the helper alone; the calling test goes on to its next piece.
  ASSERT_FALSE(shot.empty());
  // The layers are read right after the shot, before the app is stepped again, so they describe
  // the picture just taken.
  const auto layers = shownLayers(root);
  const auto matches = matchEach(shot, layers);
  int checked = 0;
  for (size_t i = 0; i < layers.size(); ++i) {
    // matches runs parallel to layers, so one index serves both. An art width of zero marks a
    // text.
    if (!layers[i].art.width || matches[i].compared < 20) continue;  // a text, or covered, tiny or see-through
    ++checked;
    auto* image = dynamic_cast<const engine::Image*>(layers[i].object);
    EXPECT_GT(matches[i].share(), 0.85) << (image ? image->path() : layers[i].object->name) << ": " << matches[i];
  }
  // Without this, a picture in which every layer was skipped would pass.
  EXPECT_GT(checked, 0);
}

TEST(ShellPeripheryScreens, GatesPanelPageAndOverlay) {
  for (const auto& win : kWindows) {
    SCOPED_TRACE(win.label);
    GameApp app;
    auto& g = app.launch({.fakeAds = true, .windowWidth = win.w, .windowHeight = win.h});
    testsupport::recordLinks(app.h().app());
    const std::string suffix = std::string("_") + win.label;
    g.Director->animateBottomTo(game::kShellPeripheryScene);
    ASSERT_TRUE(app.reach(game::kShellPeripheryScene));
    EXPECT_TRUE(app.h().screenshot("periphery_scene" + suffix));

    ASSERT_TRUE(app.h().tapOn("periphery Sum gate"));
    app.h().advance(1300);
    auto sum = app.h().findAs<game::Parental>("sum gate");
    ASSERT_TRUE(sum);
    shootAndMatch(app, "periphery_sum_gate" + suffix, *sum);
    // The wrong answer leaves the gate open, which the tap on its close button further down needs.
    ASSERT_TRUE(app.h().tapOn("sum gate key 1"));  // never the answer
    app.h().advance(120);
    EXPECT_TRUE(app.h().screenshot("periphery_sum_gate_wrong" + suffix));
    app.h().advance(1000);
    ASSERT_TRUE(app.h().tapOn("sum gate close"));

    ASSERT_TRUE(app.h().tapOn("periphery Product gate"));
    app.h().advance(300);
    auto product = app.h().findAs<game::ParentalGate>("product gate");
    ASSERT_TRUE(product);
    shootAndMatch(app, "periphery_product_gate" + suffix, *product);
    // Taps the first answer that differs from the product and stops there, as one wrong answer is
    // enough for the picture.
    for (auto& a : product->answers)
      if (a.value != product->challenge().product()) {
        ASSERT_TRUE(app.h().tapOn(a.group->name));
        break;
      }
    app.h().advance(300);
    shootAndMatch(app, "periphery_product_gate_wrong" + suffix, *product);
    app.h().advance(400);
    ASSERT_TRUE(app.h().tapOn("product gate close"));
    app.h().advance(200);

    ASSERT_TRUE(app.h().tapOn("periphery Info panel"));
    app.h().advance(1300);
    auto panel = app.h().findAs<game::InfoPage>("info panel");
    ASSERT_TRUE(panel);
    for (int slide = 1; slide <= 3; ++slide) {
      // Slides count from 1 for the file names and tabs from 0, so slide 1 opens kTabNames[0].
      ASSERT_TRUE(app.h().tapOn(std::string("info tab ") + game::InfoPage::kTabNames[slide - 1]));
      app.h().advance(600);
      shootAndMatch(app, "periphery_info_" + std::to_string(slide) + suffix, *panel);
    }
    ASSERT_TRUE(app.h().tapOn("info panel close"));

    ASSERT_TRUE(app.h().tapOn("periphery More-apps page"));
    // The page is still moving after 1400 ms, so it gets a plain screenshot here; the matching
    // waits until 2800 ms, when it stands still.
    app.h().advance(1400);
    EXPECT_TRUE(app.h().screenshot("periphery_more_apps_coming" + suffix));
    app.h().advance(1400);
    auto page = app.h().findAs<game::MoreAppsPage>("more apps page");
    ASSERT_TRUE(page);
    shootAndMatch(app, "periphery_more_apps" + suffix, *page);
    // Called directly, because a tap on the first tile would bring up the sum gate instead of the
    // loader.
    page->tiles[0]->showLoader();
    app.h().advance(900);
    EXPECT_TRUE(app.h().screenshot("periphery_more_apps_loading" + suffix));
    // rfind from position 0 is a prefix test. The empty() check comes first because front() needs
    // at least one line; if there is one, the first must be a store report.
    EXPECT_TRUE(app.h().log().lines().empty() || app.h().log().lines().front().rfind("store: ", 0) == 0);
  }
}

TEST(ShellPeripheryScreens, TheOverlayOverHome) {
  for (const auto& win : kWindows) {
    SCOPED_TRACE(win.label);
    GameApp app;
    app.launch({.performanceOverlay = true, .windowWidth = win.w, .windowHeight = win.h});
    app.h().advance(1000);
    auto watch = app.h().findAs<game::PerformanceWatch>("performance overlay");
    ASSERT_TRUE(watch);
    // The exact text needs evenly paced frames, sixty to the second of harness time.
    EXPECT_EQ(watch->fpsText->text(), "FPS: 60.00");
    EXPECT_TRUE(app.h().screenshot(std::string("periphery_overlay_") + win.label));
    EXPECT_TRUE(app.h().log().lines().empty());
  }
}

}  // namespace
