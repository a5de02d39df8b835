/*
 * Drives the switch, stepper, radio button and push button with simulated touches, then draws them
 * together and checks the picture. The tests that watch events connect a lambda to the control's
 * signal and compare the whole recorded sequence, so an extra, missing or misplaced event fails.
 * The last test takes one shot and compares colours at points worked out from the controls' own
 * bounds with the style constants.
 */
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/widget/button.h"
#include "engine/widget/radio.h"
#include "engine/widget/stepper.h"
#include "engine/widget/style.h"
#include "engine/widget/switch.h"
#include "support/pixels.h"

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
  // The drag below has to leave this on state alone; a flip at its release would make the last
  // check see off.
  s->setState(true);  // silent
  EXPECT_EQ(reported.size(), 2u);
  h.drag({125, 115}, {300, 300}, 3);  // let go away from it: nothing
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_TRUE(s->isOn());
}

TEST(WidgetSwitch, KnobSlidesToTheOnSide) {
  Harness h({.screen = false});
  // The knob's x rests half the height in from its end: 30 / 2 = 15 when off, 60 - 15 = 45 when
  // on.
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
  // A press at a limit reports maxLimit or minLimit and leaves the value alone: from 5 with a
  // maximum of 6, three plus presses give one increment to 6, then two maxLimit. The last case has
  // no presses, so 50 must be cut to 6 at construction, without an event.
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
      // The value is already updated when the handler runs, on a press at a limit too.
      EXPECT_EQ(p.value, s->value());
    });
    // The control is 196 wide, so its halves meet at 98: 150 falls on plus and 45 on minus.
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
  // A button that loses its place would log ":off" if it fired onPress; the expected log shows
  // that it does not.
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
  // The tap logs a press and a release. The second touch logs its press at once, but sliding away
  // ends the pressed state, so lifting there adds no release.
  h.tap(200, 200);
  h.touchBegan(210, 205);
  EXPECT_TRUE(b->pressed());
  h.touchMoved(500, 500);
  EXPECT_FALSE(b->pressed());
  h.touchEnded(500, 500);
  EXPECT_EQ(log, "button1:press button1:release button1:press ");
}

TEST(WidgetLook, ControlsDrawnByCode) {
  using testing_support::blend;
  using testing_support::rgba;
  namespace style = widget_style;
  Harness h({.outputDir = QUORVEL_TEST_OUTPUT});
  const Color paper{0.97f, 0.95f, 0.90f, 1};
  auto bg = RectShape::construct(&h.stage(), 512, 384, 1024, 768);
  bg->fill = paper;
  auto on = Switch::construct(&h.stage(), {.x = 40, .y = 40, .initialOn = true});
  auto off = Switch::construct(&h.stage(), {.x = 120, .y = 40});
  auto stepper = Stepper::construct(&h.stage(),
                                    {.x = 40, .y = 100, .width = 196, .height = 100, .initialValue = 1, .minimum = 1});
  auto group = std::make_shared<RadioGroup>();
  auto chosen = RadioButton::construct(&h.stage(), {.x = 40, .y = 230, .initialOn = true}, group);
  auto other = RadioButton::construct(&h.stage(), {.x = 90, .y = 230}, group);
  auto button = PushButton::construct(&h.stage(), {.x = 400, .y = 80, .id = "button1", .label = "Save"});
  // Only one frame runs before the shot, so controls built with initialOn must show their final
  // look at once, with no slide to wait for.
  h.frames(1);
  const testing_support::Shot shot = testing_support::shoot(h, "widget_controls");
  ASSERT_FALSE(shot.empty());

  // Parts by their place in each control: track and knob; face, divider, then the minus
  // and plus halves with their bars; ring and dot; shadow, face and label.
  auto part = [](const ObjectPtr& control, std::initializer_list<size_t> path) {
    // Each index goes one level down: {3, 2} is child 3 of the control, then child 2 of that. The
    // cast is unchecked, so every object on the way except the last must be a Group.
    const DisplayObject* o = control.get();
    for (size_t i : path) o = static_cast<const Group*>(o)->child(i).get();
    return o;
  };
  auto edge = [](const DisplayObject* o, double fy) {  // a unit inside the left edge
    Rect b = o->contentBounds();
    return Point{b.xMin + 1, b.yMin + fy * b.height()};
  };
  struct Probe {
    const char* what;
    Point at;
    testing_support::Rgba colour;
  };
  auto in = [](const DisplayObject* o, double fx, double fy) {
    // fx and fy are shares of the box: 0.3 and 0.2 of a 196 by 100 box at (40, 100) give (98.8,
    // 120).
    Rect b = o->contentBounds();
    return Point{b.xMin + fx * b.width(), b.yMin + fy * b.height()};
  };
  const Probe probes[] = {
      {"on: track left of the knob", in(part(on, {0}), 0.2, 0.5), rgba(style::kOn)},
      {"on: knob at the right end", in(part(on, {0}), 0.8, 0.5), rgba(style::kFace)},
      {"off: knob at the left end", in(part(off, {0}), 0.2, 0.5), rgba(style::kFace)},
      {"off: track right of the knob", in(part(off, {0}), 0.85, 0.5), rgba(style::kOff)},
      {"stepper face", in(part(stepper, {0}), 0.3, 0.2), rgba(style::kFace)},
      {"stepper outline", edge(part(stepper, {0}), 0.5), rgba(style::kAccent)},
      {"stepper divider", in(part(stepper, {1}), 0.5, 0.5), rgba(style::kAccent)},
      {"plus sign", in(part(stepper, {3, 2}), 0.5, 0.2), rgba(style::kAccent)},
      {"minus sign, faded at the minimum", in(part(stepper, {2, 1}), 0.5, 0.5),
       blend(rgba(style::kAccent), rgba(style::kFace), style::kDisabledAlpha)},
      {"chosen: dot", in(part(chosen, {0}), 0.5, 0.5), rgba(style::kAccent)},
      {"other: no dot", in(part(other, {0}), 0.5, 0.5), rgba(style::kFace)},
      {"button face", in(part(button, {1}), 0.12, 0.5), rgba(style::kAccent)},
      {"paper between them", {300, 400}, rgba(paper)},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    EXPECT_TRUE(testing_support::near(shot.at(p.at), p.colour, 6)) << shot.at(p.at) << " for " << p.colour;
  }
  // Letters fill only part of their box, so a share of it is tested and not a single point.
  EXPECT_GT(shot.share(part(button, {2})->contentBounds(), rgba(style::kFace), 40), 0.02);  // the label on the face
  // Drawn over the controls and their outlines (centred on the edges), nowhere else.
  Rect all = Rect::none();
  for (const ObjectPtr& c :
       {ObjectPtr(on), ObjectPtr(off), ObjectPtr(stepper), ObjectPtr(chosen), ObjectPtr(other), ObjectPtr(button)})
    all = all.united(c->contentBounds());
  // A mark more than 2.5 units outside the controls' common box fails, and so does an outermost
  // control that is not drawn.
  EXPECT_TRUE(testing_support::sameBox(shot.drawnArea(shot.area, rgba(paper)), all, 2.5));
}

}  // namespace
