// The size picker through real touches: opening once, ignoring taps while busy, closing
// by the layer, an option or the button, the back key cutting the picker's own work
// short, the timing of the arc, and what a pick stores.
#include "game/jigsaw/size_menu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "engine/store/preferences.h"
#include "game/letter_games/memory/memory_test_support.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

// The button's centre. Button taps and the computed option spots share it, while a tap at (100,
// 100) lies far outside the arc and meets only the layer.
constexpr double kX = 512, kY = 698;

// Members initialise in the order they are declared, and that order matters: the launch has to
// come before the menu, which needs the app's stage, and g refers to the globals that launch
// returned.
struct Picker {
  GameApp app;
  game::Globals& g = app.launch({.bare = true});
  std::shared_ptr<game::SizeMenu> menu = game::SizeMenu::construct(&app.stage(), kX, kY);
  int selected = 0;
  Picker() {
    menu->onSizeSelected.connect(*menu, [this] { ++selected; });
  }
  // Gives an option's resting place, with k counted from 1 and a radius of 150. Since y grows
  // downward, negative angles lie above the button: option 1, at about -133 degrees, lands near
  // (410, 588).
  engine::Point optionAt(int k) const {
    const double a = game::SizeMenu::optionAngle(k, 4);
    return {kX + 150 * std::cos(a), kY + 150 * std::sin(a)};
  }
  void tapOption(int k) {
    const engine::Point p = optionAt(k);
    app.h().tap(p.x, p.y);
  }
  // Looks the four options up by name, so 0 means the arc has been taken down and 4 that it is
  // complete, even before the options have become visible.
  size_t optionsShown() {
    size_t n = 0;
    for (const char* label : {"3x3", "4x3", "4x4", "5x4"}) n += bool(app.h().find(std::string("size option ") + label));
    return n;
  }
  // Returns "(none)" both for a missing key and for a value that is not a string, so a comparison
  // with a label also checks the stored type.
  std::string stored() {
    auto v = g.preference->getValue("selected_size");
    return v && v->is_string() ? v->get<std::string>() : "(none)";
  }
};

TEST(SizeMenu, OptionsStandInAQuarterCircleAboveTheButton) {
  // Neighbours stand 28 degrees apart, so four options span 84 degrees, nearly centred on straight
  // up (-90).
  const double expected[] = {-133, -105, -77, -49};
  for (int k = 1; k <= 4; ++k)
    EXPECT_NEAR(game::SizeMenu::optionAngle(k, 4) * 180 / M_PI, expected[k - 1], 0.5) << k;
}

TEST(SizeMenu, TwoQuickTapsOpenOnceAndTapsWaitWhileBusy) {
  Picker p;
  // Clicks are compared with this starting count, so sounds from the launch itself would not
  // matter.
  const int clicks = p.app.plays("buttons-click");
  p.app.h().tap(kX, kY);
  p.app.h().tap(kX, kY);  // busy: ignored
  EXPECT_TRUE(p.menu->isOpen());
  EXPECT_TRUE(p.menu->isBusy());
  EXPECT_EQ(p.optionsShown(), 4u);
  EXPECT_EQ(p.app.plays("buttons-click"), clicks + 1);
  p.app.h().advance(200);
  p.tapOption(2);  // still flying out: ignored
  EXPECT_EQ(p.g.selected_size.label, "3x3");
  // Together with the 200 ms above this makes 1100 ms, just enough for the last option.
  p.app.h().advance(900);  // the last option arrives at 300 + 800
  EXPECT_FALSE(p.menu->isBusy());
}

TEST(SizeMenu, TheLayerAnOptionOrTheButtonClosesTheArc) {
  enum class By { Layer, Option, Button };
  for (By by : {By::Layer, By::Option, By::Button}) {
    SCOPED_TRACE(int(by));
    // Each way of closing gets its own app, so a pick stored in one round cannot change the grid
    // expected in the next.
    Picker p;
    p.app.h().tap(kX, kY);
    p.app.h().advance(1200);
    // Counted while the arc is open, so its own back handler is included and closing must take
    // away exactly one.
    const size_t pushed = p.g.backbutton->size();
    if (by == By::Layer) p.app.h().tap(100, 100);
    if (by == By::Option) p.tapOption(3);
    if (by == By::Button) p.app.h().tap(kX, kY);
    // A pick holds the arc open for 200 ms before it closes, so 250 ms is 50 ms into the closing,
    // the same point the other two ways reach after 50.
    p.app.h().advance(by == By::Option ? 250 : 50);
    EXPECT_TRUE(p.menu->isBusy());
    EXPECT_EQ(p.g.backbutton->size(), pushed - 1);  // the arc's handler popped
    // Closing takes 750 ms. A pick ends at 200 + 750 = 950 of the 1050 ms passed here, the others
    // at 750 of 850.
    p.app.h().advance(800);
    EXPECT_FALSE(p.menu->isOpen());
    EXPECT_EQ(p.optionsShown(), 0u);
    EXPECT_FALSE(p.app.h().find("size layer"));
    EXPECT_EQ(p.selected, by == By::Option ? 1 : 0);
    EXPECT_EQ(p.g.selected_size.label, by == By::Option ? "4x4" : "3x3");
    p.app.h().tap(kX, kY);  // and it opens again
    EXPECT_TRUE(p.menu->isOpen());
  }
}

TEST(SizeMenu, APickIsCurrentStoredAndLabelled) {
  Picker p;
  p.app.h().tap(kX, kY);
  p.app.h().advance(1200);
  p.tapOption(4);
  // The current grid, the store and the button's label change with the tap itself; only the signal
  // waits.
  EXPECT_EQ(p.g.selected_size.label, "5x4");
  EXPECT_EQ(p.stored(), "5x4");
  EXPECT_TRUE(p.app.h().find("size label 5x4"));
  EXPECT_FALSE(p.app.h().find("size label 3x3"));
  EXPECT_EQ(p.selected, 0);  // 200 ms later
  p.app.h().advance(210);
  EXPECT_EQ(p.selected, 1);
  // Picking the current one stores it again.
  p.app.h().advance(1500);
  // Puts a different value in the store while the current grid stays 5x4. Without this, the check
  // below could not tell a second write from the value left by the first.
  p.g.preference->save({{"selected_size", "4x3"}});
  p.app.h().tap(kX, kY);
  p.app.h().advance(1200);
  p.tapOption(4);
  p.app.h().advance(1500);
  EXPECT_EQ(p.stored(), "5x4");
  // Picking the grid that is already current still raises the signal.
  EXPECT_EQ(p.selected, 2);
}

TEST(SizeMenu, ThePickSurvivesARestart) {
  Picker p;
  p.app.h().tap(kX, kY);
  p.app.h().advance(1200);
  p.tapOption(2);
  p.app.h().advance(1500);
  // The second launch loads the choice from the store; the checks use the globals it returns, not
  // the picker's earlier reference.
  auto& g = p.app.launch({.bare = true});
  EXPECT_EQ(g.selected_size.label, "4x3");
  // Only a label was stored, so the start has to turn it back into a full grid record.
  EXPECT_EQ(g.selected_size.x, 4);
}

TEST(SizeMenu, TheBackKeyWhileFlyingOutClosesAtOnce) {
  Picker p;
  p.app.h().tap(kX, kY);
  // Options leave after 300 ms, so the key arrives 50 ms into their flight.
  p.app.h().advance(350);
  p.app.h().pressKey("back");
  EXPECT_TRUE(p.menu->isBusy());  // closing
  p.app.h().advance(760);         // the layer's fade: 300 + 450
  EXPECT_FALSE(p.menu->isOpen());
  EXPECT_EQ(p.optionsShown(), 0u);
  EXPECT_FALSE(p.app.h().find("size ring"));
}

TEST(SizeMenu, TheBackKeyJustAfterAPickRaisesNothingAndKeepsThePick) {
  Picker p;
  auto other = engine::RectShape::construct(&p.app.stage(), 10, 10, 5, 5);
  bool otherDone = false;
  // An unrelated tween that must outlive the back key. It needs 2000 ms and gets 1200 + 50 + 1500
  // = 2750, so it stays unfinished only if the key cancels more than the picker's own work.
  engine::tweens().to(other, {.props = {{engine::Prop::X, 300}}, .time = 2000,
                              .onComplete = [&](engine::DisplayObject&) { otherDone = true; }});
  p.app.h().tap(kX, kY);
  p.app.h().advance(1200);
  p.tapOption(3);
  // Still inside the 200 ms between the pick and its signal: the key drops the waiting signal, but
  // the choice was stored at the tap.
  p.app.h().advance(50);
  p.app.h().pressKey("back");
  p.app.h().advance(1500);
  EXPECT_EQ(p.selected, 0);
  EXPECT_FALSE(p.menu->isOpen());
  EXPECT_EQ(p.optionsShown(), 0u);
  EXPECT_EQ(p.g.selected_size.label, "4x4");
  EXPECT_EQ(p.stored(), "4x4");
  EXPECT_TRUE(otherDone);  // the app's other work ran on
}

TEST(SizeMenu, TheArcKeepsItsTiming) {
  Picker p;
  p.app.h().tap(kX, kY);
  // The parts exist from the opening tap on, before they can be seen, so they are taken here once
  // and followed through the whole timeline.
  auto layer = p.app.h().find("size layer");
  auto ring = p.app.h().find("size ring");
  auto first = p.app.h().find("size option 3x3");
  auto last = p.app.h().find("size option 5x4");
  ASSERT_TRUE(layer && ring && first && last);
  p.app.h().advance(250);
  EXPECT_EQ(first->alpha(), 0);  // options wait 300 ms
  p.app.h().advance(470);        // 720: the ring has grown
  EXPECT_DOUBLE_EQ(ring->xScale, 1);
  p.app.h().advance(300);  // 1020: the layer is in, option 1 arrived at 800
  EXPECT_DOUBLE_EQ(layer->alpha(), 0.75);
  EXPECT_NEAR(first->x, p.optionAt(1).x, 1e-9);
  EXPECT_LT(last->alpha(), 1);  // option 4 arrives at 300 + 800
  p.app.h().advance(100);
  EXPECT_DOUBLE_EQ(last->alpha(), 1);
  EXPECT_NEAR(last->y, p.optionAt(4).y, 1e-9);
  p.app.h().tap(100, 100);
  // Times count anew from the closing tap above.
  p.app.h().advance(250);
  EXPECT_DOUBLE_EQ(layer->alpha(), 0.75);  // the layer waits 300 ms
  p.app.h().advance(260);                  // 510: the ring has shrunk
  EXPECT_NEAR(ring->xScale, 0.001, 1e-9);
  // Options stay on the stage until the layer's fade ends at 300 + 450 = 750 ms, although the ring
  // is already small.
  EXPECT_TRUE(p.app.h().find("size option 5x4"));
  p.app.h().advance(250);  // 760: the layer's fade has ended and everything went
  EXPECT_EQ(p.optionsShown(), 0u);
  EXPECT_FALSE(p.menu->isBusy());
}

TEST(SizeMenu, AMissingImageIsOneLineAndThePickerStillWorks) {
  GameApp app;
  const auto res = app.dir() / "res";
  // Both the plain image and its -hd variant are left out, yet the log may name only the plain
  // path, and only once.
  memorytest::linkTreeWithout(QUORVEL_RESOURCES_DIR, res,
                              {"Assets/Images/Common/button-size.png", "Assets/Images/Common/button-size-hd.png"}, {});
  auto& g = app.launch({.bare = true, .resourceDir = res.string()});
  auto menu = game::SizeMenu::construct(&app.stage(), kX, kY);
  EXPECT_EQ(app.h().log().lines().size(), 1u);
  EXPECT_EQ(app.logged("image not found: Assets/Images/Common/button-size.png"), 1);
  app.h().tap(kX, kY);
  app.h().advance(1200);
  const double a = game::SizeMenu::optionAngle(2, 4);
  app.h().tap(kX + 150 * std::cos(a), kY + 150 * std::sin(a));
  EXPECT_EQ(g.selected_size.label, "4x3");
}

TEST(SizeMenu, AStoredWholeRecordShowsTheFirstGridAndPicksStillWork) {
  GameApp app;
  app.launch({.bare = true});
  // Saves a whole object where a pick would save just a label. The launch that follows does not
  // read 4x4 out of it and starts with the first grid.
  app.g().preference->save(
      {{"selected_size", {{"label", "4x4"}, {"x", 4}, {"y", 4}, {"node", 25}, {"lscalex", 0.65}}}});
  auto& g = app.launch({.bare = true});
  EXPECT_EQ(g.selected_size.label, "3x3");
  auto menu = game::SizeMenu::construct(&app.stage(), kX, kY);
  EXPECT_TRUE(app.h().find("size label 3x3"));
  app.h().tap(kX, kY);
  app.h().advance(1200);
  const double a = game::SizeMenu::optionAngle(4, 4);
  app.h().tap(kX + 150 * std::cos(a), kY + 150 * std::sin(a));
  // The pick replaces the object with a plain label, so the store is back in the form a launch can
  // read.
  auto v = g.preference->getValue("selected_size");
  ASSERT_TRUE(v && v->is_string());
  EXPECT_EQ(v->get<std::string>(), "5x4");
}

}  // namespace
