#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/widget/button.h"
#include "engine/widget/radio.h"
#include "engine/widget/stepper.h"
#include "engine/widget/switch.h"

using namespace engine;

namespace {

TEST(WidgetSwitch, TapFlipsAndReportsTheNewState) {
  Harness h({.screen = false});
  auto s = Switch::construct(&h.stage(), {.x = 100, .y = 100, .id = "glasses"});
  Owner owner;
  std::vector<bool> reported;
  s->onPress.connect(owner, [&](Switch& sw) { reported.push_back(sw.isOn()); });
  h.tap(125, 115);
  h.tap(125, 115);
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
  s->setState(true);  // silent
  EXPECT_EQ(reported.size(), 2u);
  h.drag({125, 115}, {300, 300}, 3);  // let go away from it: nothing
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_TRUE(s->isOn());
}

TEST(WidgetSwitch, KnobSlidesToTheOnSide) {
  Harness h({.screen = false});
  auto s = Switch::construct(&h.stage(), {.width = 60, .height = 30, .initialOn = false});
  double offX = s->child(2)->x;
  h.tap(30, 15);
  h.advance(300);
  EXPECT_DOUBLE_EQ(offX, 15);
  EXPECT_DOUBLE_EQ(s->child(2)->x, 45);
}

TEST(WidgetStepper, PressesMoveTheValueWithinItsLimits) {
  struct Case {
    const char* label;
    int initial, minimum, maximum;
    std::string presses;  // + or -
    std::string phases;
    int value;
  };
  const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  const Case cases[] = {
      {"unbounded goes below one", 1, lo, hi, "--", "decrement decrement ", -1},
      {"stops at the maximum and says so", 5, 0, 6, "+++", "increment maxLimit maxLimit ", 6},
      {"stops at the minimum", 1, 1, 10, "-+", "minLimit increment ", 2},
      {"initial value held to the limits", 50, 0, 6, "", "", 6},
  };
  for (auto& c : cases) {
    Harness h({.screen = false});
    auto s = Stepper::construct(&h.stage(), {.width = 196, .height = 100, .id = "eye", .initialValue = c.initial,
                                              .minimum = c.minimum, .maximum = c.maximum});
    Owner owner;
    std::string phases;
    s->onPress.connect(owner, [&](const Stepper::Press& p) {
      phases += std::string(toString(p.phase)) + " ";
      EXPECT_EQ(p.value, s->value());
    });
    for (char p : c.presses) h.tap(p == '+' ? 150 : 45, 50);
    EXPECT_EQ(phases, c.phases) << c.label;
    EXPECT_EQ(s->value(), c.value) << c.label;
  }
}

TEST(WidgetRadio, OneOnPerGroup) {
  Harness h({.screen = false});
  auto group = std::make_shared<RadioGroup>();
  auto black = RadioButton::construct(&h.stage(), {.x = 0, .id = "black"}, group);
  auto white = RadioButton::construct(&h.stage(), {.x = 50, .id = "white"}, group);
  auto none = RadioButton::construct(&h.stage(), {.x = 100, .id = "none", .initialOn = true}, group);
  auto other = RadioButton::construct(&h.stage(), {.x = 200, .id = "other", .initialOn = true}, nullptr);
  Owner owner;
  std::string log;
  for (auto& b : {black, white, none})
    b->onPress.connect(owner, [&](RadioButton& r) { log += r.id() + (r.isOn() ? ":on " : ":off "); });
  EXPECT_EQ(group->selected(), none);
  h.tap(15, 15);
  h.tap(65, 15);
  h.tap(65, 15);  // already on: stays on
  EXPECT_EQ(log, "black:on white:on white:on ");
  EXPECT_EQ(group->selected(), white);
  EXPECT_FALSE(black->isOn());
  EXPECT_FALSE(none->isOn());
  EXPECT_TRUE(other->isOn());  // a group of its own
}

TEST(WidgetButton, PressOnTouchReleaseOnlyOverIt) {
  Harness h({.screen = false});
  auto b = PushButton::construct(&h.stage(), {.x = 200, .y = 200, .id = "button1", .label = "Save"});
  Owner owner;
  std::string log;
  b->onPress.connect(owner, [&](PushButton& p) { log += p.id() + ":press "; });
  b->onRelease.connect(owner, [&](PushButton& p) { log += p.id() + ":release "; });
  h.tap(200, 200);
  h.touchBegan(210, 205);
  EXPECT_TRUE(b->pressed());
  h.touchMoved(500, 500);
  EXPECT_FALSE(b->pressed());
  h.touchEnded(500, 500);
  EXPECT_EQ(log, "button1:press button1:release button1:press ");
}

TEST(WidgetLook, ControlsDrawnByCode) {
  Harness h({.outputDir = QUORVEL_TEST_OUTPUT});
  auto bg = RectShape::construct(&h.stage(), 512, 384, 1024, 768);
  bg->fill = {0.97f, 0.95f, 0.90f, 1};
  auto on = Switch::construct(&h.stage(), {.x = 40, .y = 40, .initialOn = true});
  Switch::construct(&h.stage(), {.x = 120, .y = 40});
  Stepper::construct(&h.stage(), {.x = 40, .y = 100, .width = 196, .height = 100, .initialValue = 1, .minimum = 1});
  auto group = std::make_shared<RadioGroup>();
  RadioButton::construct(&h.stage(), {.x = 40, .y = 230, .initialOn = true}, group);
  RadioButton::construct(&h.stage(), {.x = 90, .y = 230}, group);
  PushButton::construct(&h.stage(), {.x = 400, .y = 80, .id = "button1", .label = "Save"});
  h.frames(1);
  EXPECT_TRUE(h.screenshot("widget_controls"));
}

}  // namespace
