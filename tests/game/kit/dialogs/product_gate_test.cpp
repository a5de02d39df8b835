// The product gate: its challenges over many seeds, the same first question within one
// second, the layout on a tablet and a wide screen, a right answer, a wrong answer's mark
// and hold (close and veil still working), each way out raising onCancel once and taking
// its back-key handler off the stack, clear(), and a missing picture.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/timers.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "game/kit/dialogs/product_gate.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

using game::ParentalGate;
using game::ProductChallenge;

// Checks the multiplication question that guards a purchase or link, first as plain data over many
// seeds and then as a gate on the stage. A gate takes a number of seconds as the seed of its own
// generator, draws a challenge from it and puts a back-key handler on the app's stack. A right
// answer raises onComplete; the close button, the veil and the back key raise onCancel. The tests
// count both events and compare the stack's size before and after, since a handler left behind
// would take the back key from the one below.
engine::Point centre(const engine::DisplayObject& o) {
  auto b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

TEST(ProductChallenge, FactorsInRangeFourDifferentAnswersAndTheRightOneInEveryPlace) {
  std::set<int> firsts, seconds;
  std::array<int, 4> rightAt{};
  // The seeds are fixed, so every run checks the same 400 challenges.
  for (uint32_t seed = 0; seed < 400; ++seed) {
    engine::Random random(seed);
    const ProductChallenge c = ProductChallenge::make(random);
    ASSERT_GE(c.a, 4);
    ASSERT_LE(c.b, 9);
    ASSERT_LE(c.a, c.b) << "the second factor is never smaller";
    firsts.insert(c.a), seconds.insert(c.b);
    // A set drops duplicates, so a size of 4 proves that the four answers differ.
    std::set<int> distinct(c.answers.begin(), c.answers.end());
    ASSERT_EQ(distinct.size(), 4u) << seed;
    int places = 0;
    for (size_t i = 0; i < 4; ++i) {
      if (c.answers[i] == c.product()) ++rightAt[i], ++places;
      // Every answer is a product of the same kind of pair.
      bool formed = false;
      // Tries each pair with 4 <= a <= b <= 9. An answer of 24 passes as 4 x 6, while 22 would
      // fail because no such pair makes it.
      for (int a = 4; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) formed |= a * b == c.answers[i];
      EXPECT_TRUE(formed) << c.answers[i];
    }
    ASSERT_EQ(places, 1);
    EXPECT_EQ(c.text(), std::to_string(c.a) + " x " + std::to_string(c.b) + " =");
  }
  // The first factor must reach 9 as well, and since the second is never smaller, that means 9 x 9
  // came up.
  EXPECT_EQ(firsts, (std::set<int>{4, 5, 6, 7, 8, 9}));
  // A second factor of 4 can come only from 4 x 4, the other end of the range.
  EXPECT_EQ(seconds.count(4), 1u);
  // An even spread of 400 over four places gives 100 each; 60 leaves room for chance but still
  // catches a favoured place.
  for (int n : rightAt) EXPECT_GT(n, 60);  // about 100 each
}

class ProductGateTest : public ::testing::Test {
 protected:
  // The default seed is fixed, so gates opened without an argument start with the same question,
  // and a test can replay the draws with a generator of its own.
  std::shared_ptr<ParentalGate> open(uint32_t seconds = 1700000000) {
    auto gate = ParentalGate::construct(app.stage(), seconds);
    gate->onComplete.connect(engine::OwnerToken{}, [this] { ++completed; });
    gate->onCancel.connect(engine::OwnerToken{}, [this] { ++cancelled; });
    return gate;
  }
  void press(const engine::DisplayObject& o) {
    auto p = centre(o);
    app.h().tap(p.x, p.y);
  }
  ParentalGate::Answer& answerWith(ParentalGate& gate, bool right) {
    // With right set, this finds the answer equal to the product; without it, the first one that
    // differs. It reads the current challenge, so call it again after the question has changed.
    for (auto& a : gate.answers)
      if ((a.value == gate.challenge().product()) == right) return a;
    return gate.answers[0];
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  int completed = 0, cancelled = 0, below = 0;
};

TEST_F(ProductGateTest, TwoGatesWithinOneSecondAskTheSameAndLeaveTheGamesGeneratorAlone) {
  engine::rng().seed(3);
  engine::Random reference(3);
  // The reference has the same seed as the game's generator. If a gate drew even one number from
  // the latter, the two would no longer agree below.
  const int expected = reference.randint(1, 1000000);
  auto one = open(1700000123), two = open(1700000123), other = open(1700000124);
  EXPECT_EQ(one->challenge().text(), two->challenge().text());
  EXPECT_EQ(one->challenge().answers, two->challenge().answers);
  EXPECT_EQ(engine::rng().randint(1, 1000000), expected);  // the game's generator did not move
  (void)other;
}

TEST(ProductGateLayout, QuestionAndAnswersInPlaceAndTheGateWholeOnEveryScreen) {
  struct Window {
    int w, h;
  };
  for (const Window& win : {Window{1024, 768}, Window{1280, 720}, Window{2048, 1536}, Window{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    // Each window gets an app of its own, because its size is given at launch.
    testsupport::GameApp shown;
    shown.launch({.windowWidth = win.w, .windowHeight = win.h});
    auto gate = ParentalGate::construct(shown.stage(), 1700000000);
    const engine::Rect screen = game::actualContent();
    // The bounds of the whole panel are used, which take in the close button standing out beyond
    // the picture.
    const engine::Rect all = gate->panel->contentBounds();
    EXPECT_GE(all.xMin, screen.xMin);
    EXPECT_LE(all.xMax, screen.xMax);
    EXPECT_GE(all.yMin, screen.yMin);
    EXPECT_LE(all.yMax, screen.yMax);
    EXPECT_NEAR(gate->panel->xScale, 1.2, 1e-12);
    const engine::Point c = centre(*gate->panelImage);
    const double s = 1.2;
    EXPECT_NEAR(gate->panelImage->contentBounds().width(), 538 * s, 1e-6);
    // Offsets are given in the panel's own units from the centre of its picture, then multiplied
    // by the scale of 1.2 to compare them on screen.
    auto near = [&](const engine::DisplayObject& o, double dx, double dy) {
      const engine::Point p = centre(o);
      EXPECT_NEAR(p.x - c.x, dx * s, 0.5) << o.name;
      EXPECT_NEAR(p.y - c.y, dy * s, 0.5) << o.name;
    };
    // Half the picture's width of 538 is 269, so the button's centre lies 10 units outside the
    // right edge: 279 * 1.2 = 334.8 from the centre.
    near(*gate->closeButton, 269 + 10, -183 + 30);
    near(*gate->questionText, 40, 50);
    for (size_t i = 0; i < 4; ++i) {
      // The four answers stand at -124, -20, 84 and 188, a step of 104 each, and every label
      // shares the centre of its picture.
      near(*gate->answers[i].image, -228 + 104.0 * double(i + 1), 120);
      near(*gate->answers[i].label, -228 + 104.0 * double(i + 1), 120);
      EXPECT_FALSE(gate->answers[i].mark->isVisible);
      EXPECT_EQ(gate->answers[i].label->text(), std::to_string(gate->challenge().answers[i]));
    }
    EXPECT_EQ(gate->questionText->text(), gate->challenge().text());
    EXPECT_EQ(gate->questionText->options().font, "arial");
    EXPECT_DOUBLE_EQ(gate->questionText->options().fontSize, 56);
  }
}

TEST_F(ProductGateTest, TheRightAnswerCompletesOnceAndTakesItsBackKeyOff) {
  auto& g = app.g();
  // Stands for a screen below the gate, whose handler must get the back key again once the gate is
  // done.
  g.backbutton->push([this] { ++below; });
  auto gate = open();
  EXPECT_EQ(g.backbutton->size(), 2u);
  press(*answerWith(*gate, true).group);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(g.backbutton->size(), 1u);
  for (auto& a : gate->answers) press(*a.group);  // no longer listening
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cancelled, 0);
  app.h().pressKey("back");
  EXPECT_EQ(below, 1);
}

TEST_F(ProductGateTest, AWrongAnswerShowsItsMarkAndHoldsTheAnswersForSixHundredMs) {
  auto gate = open();
  const ProductChallenge first = gate->challenge();
  auto& wrong = answerWith(*gate, false);
  press(*wrong.group);
  // Later waits are measured from here and not from one another, because a press may itself move
  // the clock.
  const double t0 = app.h().now();
  EXPECT_TRUE(gate->showingError());
  EXPECT_TRUE(wrong.mark->isVisible);
  app.h().advance(100);
  // Halfway through the 200 ms fade the mark is partly visible; the wide limits allow for the
  // frame it falls on.
  EXPECT_GT(wrong.mark->alpha(), 0.2);
  EXPECT_LT(wrong.mark->alpha(), 0.8);
  app.h().advance(t0 + 200 - app.h().now());
  EXPECT_DOUBLE_EQ(wrong.mark->alpha(), 1);
  press(*answerWith(*gate, true).group);  // ignored meanwhile
  EXPECT_EQ(completed, 0);
  // The hold is checked from both sides: still on at 590 ms and over by about 630.
  app.h().advance(t0 + 590 - app.h().now());
  EXPECT_TRUE(gate->showingError());
  app.h().advance(40);
  EXPECT_FALSE(gate->showingError());
  for (auto& a : gate->answers) {
    EXPECT_FALSE(a.mark->isVisible);
    EXPECT_DOUBLE_EQ(a.mark->alpha(), 0);
  }
  // A new challenge from the gate's own generator (the reference draws the same).
  engine::Random reference(1700000000);
  // The first draw is thrown away, as it matches the question the gate opened with; the second is
  // the one it must show now.
  ProductChallenge::make(reference);
  const ProductChallenge second = ProductChallenge::make(reference);
  EXPECT_EQ(gate->challenge().answers, second.answers);
  EXPECT_EQ(gate->questionText->text(), second.text());
  EXPECT_NE(gate->challenge().answers, first.answers);
  // Once the mark has gone the answers listen again, and it is the new product that counts.
  press(*answerWith(*gate, true).group);
  EXPECT_EQ(completed, 1);
}

TEST_F(ProductGateTest, DuringAWrongAnswersMarkTheCloseButtonAndTheVeilStillWork) {
  for (bool byVeil : {false, true}) {
    SCOPED_TRACE(byVeil ? "veil" : "close");
    cancelled = 0;
    auto gate = open();
    press(*answerWith(*gate, false).group);
    if (byVeil)
      app.h().tap(5, 5);
    else
      press(*gate->closeButton);
    // Long enough for either way out, the close button's 50 ms or the veil's 100.
    app.h().advance(120);
    EXPECT_EQ(cancelled, 1);
    gate->clear();
    gate->removeSelf();
  }
}

// Each way out raises onCancel once, after its delay, and leaves the stack as it found it.
TEST_F(ProductGateTest, EveryWayOutCancelsOnceAndTakesItsHandlerOff) {
  auto& g = app.g();
  g.backbutton->push([this] { ++below; });
  struct Case {
    const char* way;
    double delay;
  };
  // The delay runs from the end of the touch to onCancel; the back key has none.
  for (const Case& c : {Case{"close", 50}, Case{"veil", 100}, Case{"back", 0}}) {
    SCOPED_TRACE(c.way);
    cancelled = 0;
    below = 0;
    app.h().advance(600);  // past the back key's busy half second
    auto gate = open();
    ASSERT_EQ(g.backbutton->size(), 2u);
    const std::string way = c.way;
    if (way == "close") {
      auto p = centre(*gate->closeButton);
      app.h().touchBegan(p.x, p.y);
      app.h().touchEnded(p.x, p.y);
    } else if (way == "veil") {
      app.h().touchBegan(3, 700);
      app.h().touchEnded(3, 700);
    } else {
      app.h().pressKey("back");
    }
    if (c.delay > 0) {
      // Stops 20 ms short of the delay, when nothing may have been raised. The 40 ms that follow
      // end 20 ms past it: for the veil, 80 and then 120.
      app.h().advance(c.delay - 20);
      EXPECT_EQ(cancelled, 0);
    }
    app.h().advance(40);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(g.backbutton->size(), 1u);
    // Nothing more: another touch on the veil, the close button, the back key.
    app.h().tap(3, 700);
    // The cancelled gate is still on the stage here, so its controls can be touched and must stay
    // silent.
    press(*gate->closeButton);
    app.h().advance(600);
    app.h().pressKey("back");
    app.h().advance(200);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(below, 1);  // the back key reached the handler below
    // The back key took the lower handler off the stack, so the next case needs a new one to find
    // two entries.
    g.backbutton->push([this] { ++below; });
    gate->clear();
    gate->removeSelf();
  }
}

// The back key within the veil's 100 ms: still one onCancel, and the stack pops one entry.
TEST_F(ProductGateTest, TheVeilThenTheBackKeyCancelsOnce) {
  auto& g = app.g();
  g.backbutton->push([this] { ++below; });
  auto gate = open();
  app.h().touchBegan(3, 700);
  app.h().touchEnded(3, 700);
  app.h().pressKey("back");  // the gate's handler, still on top, does nothing more
  // Lets the veil's pending delay run out, which is when a second onCancel would come.
  app.h().advance(200);
  EXPECT_EQ(cancelled, 1);
  // The key press was used up by the gate's handler and did not reach the screen below.
  EXPECT_EQ(below, 0);
  EXPECT_EQ(g.backbutton->size(), 1u);
}

TEST_F(ProductGateTest, ClearRemovesWhatItShowsAndItsHandler) {
  auto& g = app.g();
  auto gate = open();
  ASSERT_EQ(g.backbutton->size(), 1u);
  gate->clear();
  EXPECT_EQ(gate->numChildren(), 0u);
  // The gate still holds its veil and panel after clear(), so their removal can be asked of the
  // objects themselves.
  EXPECT_TRUE(gate->veil->removed());
  EXPECT_TRUE(gate->panel->removed());
  EXPECT_EQ(g.backbutton->size(), 0u);
  gate->removeSelf();
  app.h().advance(1000);
  // A timer left running could fire into a gate that is gone.
  EXPECT_EQ(engine::timers().count(), 0u);
}

TEST(ProductGateBadInput, AMissingPictureSaysSoOnceAndTheGateStillAnswers) {
  testsupport::GameApp app;
  // Both sizes of the picture are taken out of the mirrored resources, so the larger one cannot
  // stand in for the smaller.
  app.launch({.bare = true,
              .resourceDir =
                  testsupport::mirrorResources(app.dir() / "resources",
                                               {{"common/Images/parent-gate/answer-button.png", std::nullopt},
                                                {"common/Images/parent-gate/answer-button-hd.png", std::nullopt}})});
  const size_t before = app.h().log().lines().size();
  auto gate = ParentalGate::construct(app.stage(), 1);
  int completed = 0;
  gate->onComplete.connect(engine::OwnerToken{}, [&completed] { ++completed; });
  // Four answers use the picture, yet only one line may be logged.
  ASSERT_EQ(app.h().log().lines().size(), before + 1);
  EXPECT_NE(app.h().log().lines().back().find("answer-button"), std::string::npos);
  for (auto& a : gate->answers)
    if (a.value == gate->challenge().product()) {
      // The group is found by its bounds and must still take a tap without its picture.
      auto p = centre(*a.group);
      app.h().tap(p.x, p.y);
    }
  EXPECT_EQ(completed, 1);
}

}  // namespace
