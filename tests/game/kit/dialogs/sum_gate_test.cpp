// The sum gate: its questions over many seeds, the entry, the layout, a right key, a
// wrong key's shake and one-second block (the close button's too), no back key, and a
// missing picture.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/easing.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "game/kit/dialogs/sum_gate.h"
#include "game/services/globals.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

using game::Parental;

// Works from the bounds rather than x and y, so the result is the visible middle whatever point
// the object is placed by. The key presses and the centring checks both rest on it.
engine::Point centre(const engine::DisplayObject& o) {
  auto b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class SumGateTest : public ::testing::Test {
 protected:
  // Leaves the clock alone, so the veil and panel are still at their starting values when it
  // returns. Tests that touch the gate advance 1300 ms first, by which time the panel has come to
  // rest.
  std::shared_ptr<Parental> open() {
    auto gate = Parental::construct();
    app.stage().insert(gate);
    gate->onCorrect.connect(engine::OwnerToken{}, [this] { ++correct; });
    gate->onClose.connect(engine::OwnerToken{}, [this] { ++closed; });
    return gate;
  }
  // The centre is read at the moment of the press, so the tap still lands on a key or button while
  // the panel is shaking sideways.
  void press(const engine::DisplayObject& o) {
    auto p = centre(o);
    app.h().tap(p.x, p.y);
  }
  // A key that is not the answer, and the answer's key.
  int wrongKey(const Parental& gate) { return gate.question().answer() == 9 ? 1 : 9; }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  int correct = 0, closed = 0;
};

TEST(SumQuestion, FirstFromThreeToFiveThenSecondFromTwoToFour) {
  std::set<int> as, bs, answers;
  // Each draw gets its own seed, so a failing sum can be repeated from the seed alone.
  for (uint32_t seed = 0; seed < 300; ++seed) {
    engine::rng().seed(seed);
    const auto q = game::SumQuestion::draw();
    ASSERT_GE(q.a, 3);
    ASSERT_LE(q.a, 5);
    ASSERT_GE(q.b, 2);
    ASSERT_LE(q.b, 4);
    // The sets drop repeats, so comparing them after the loop shows that each allowed value turned
    // up as well as that no other did. The smallest sum is 3+2=5 and the largest 5+4=9.
    as.insert(q.a), bs.insert(q.b), answers.insert(q.answer());
    EXPECT_EQ(q.text(), std::to_string(q.a) + "+" + std::to_string(q.b) + "=");
  }
  EXPECT_EQ(as, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(bs, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(answers, (std::set<int>{5, 6, 7, 8, 9}));  // so the keys 1 to 4 are always wrong
}

TEST_F(SumGateTest, TheVeilFadesToThirtySixPercentBlackAndThePanelRisesAfterIt) {
  auto gate = open();
  const double restY = gate->restY;
  EXPECT_DOUBLE_EQ(gate->veil->alpha(), 0);
  EXPECT_DOUBLE_EQ(gate->panel->alpha(), 0);
  // y grows downwards, so the panel starts 100 below its resting place and rises.
  EXPECT_DOUBLE_EQ(gate->panel->y, restY + 100);
  app.h().advance(480);
  // The veil is past half of its fade while the panel has not moved, which shows that the rise
  // waits instead of running beside the fade.
  EXPECT_GT(gate->veil->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(gate->panel->y, restY + 100);  // still waiting
  app.h().advance(800);
  // What shows on screen is the object's alpha times the alpha of its fill, so the product is
  // compared, not either one alone.
  EXPECT_NEAR(gate->veil->alpha() * gate->veil->fill.a, 0.36, 1e-6);
  EXPECT_NEAR(gate->panel->y, restY, 1e-9);
  EXPECT_NEAR(gate->panel->alpha(), 1, 1e-9);
  // Centred on the screen by its bounds.
  auto c = centre(*gate->panel);
  EXPECT_NEAR(c.x, 512, 1e-6);
  EXPECT_NEAR(c.y, 384, 1e-6);
}

TEST_F(SumGateTest, Layout) {
  auto gate = open();
  app.h().advance(1300);
  const double gs = app.g().globalScale;
  // The sizes below are multiples of this scale, so a different value stops the test here instead
  // of failing line after line. At 1.25 the panel is 311.875 wide and 393.75 high.
  ASSERT_DOUBLE_EQ(gs, 1.25);
  EXPECT_DOUBLE_EQ(gate->panelImage->width(), 249.5 * gs);
  EXPECT_DOUBLE_EQ(gate->panelImage->height(), 315 * gs);
  // The title's offsets are plain units, while its width is scaled: 213 * 1.25 = 266.25.
  EXPECT_DOUBLE_EQ(gate->title->x, 15);
  EXPECT_DOUBLE_EQ(gate->title->y, 10);
  EXPECT_DOUBLE_EQ(gate->title->width(), 213 * gs);
  // Five scaled units in from the panel's right edge: 311.875 - 6.25 = 305.625.
  EXPECT_DOUBLE_EQ(gate->closeButton->x, 249.5 * gs - 5 * gs);
  EXPECT_DOUBLE_EQ(gate->closeButton->y, 5 * gs);
  const engine::Rect panel = gate->panelImage->contentBounds(), label = gate->questionLabel->contentBounds();
  EXPECT_NEAR((label.xMin + label.xMax) / 2, (panel.xMin + panel.xMax) / 2, 1e-6);
  EXPECT_NEAR(label.yMin, gate->title->contentBounds().yMax + 10, 1e-6);
  EXPECT_EQ(gate->questionLabel->mainText->text(), gate->question().text());
  EXPECT_FALSE(gate->questionLabel->shadowText);
  const engine::Rect pad = gate->keypad->contentBounds();
  EXPECT_NEAR((pad.xMin + pad.xMax) / 2, (panel.xMin + panel.xMax) / 2, 1e-6);
  // This gap is scaled, 15 * 1.25 = 18.75, unlike the plain 10 between title and question.
  EXPECT_NEAR(pad.yMin, label.yMax + 15 * gs, 1e-6);
  // Three rows of three, 1 to 3 on top, 12 apart.
  for (int v = 1; v <= 9; ++v) {
    SCOPED_TRACE(v);
    const engine::Rect k = gate->key(v)->contentBounds();
    // The remainder gives the column and the whole-number division below gives the row. Key 6 has
    // column 2 and row 1, so it sits 2 * (60.625 + 12) = 145.25 across and 61.875 + 12 = 73.875
    // down.
    EXPECT_NEAR(k.xMin - pad.xMin, ((v - 1) % 3) * (48.5 * gs + 12), 1e-6);
    EXPECT_NEAR(k.yMin - pad.yMin, ((v - 1) / 3) * (49.5 * gs + 12), 1e-6);
  }
  EXPECT_LE(pad.yMax, panel.yMax);
}

TEST_F(SumGateTest, ThePressedKeyLooksPressedAndTheRightKeyRaisesOnCorrect) {
  auto gate = open();
  app.h().advance(1300);
  const int right = gate->question().answer();
  const auto p = centre(*gate->key(right));
  // Began and ended are sent apart so that the pressed look can be checked in between. The answer
  // is counted once the finger has lifted.
  app.h().touchBegan(p.x, p.y);
  EXPECT_TRUE(gate->keyPressed(right));
  app.h().touchEnded(p.x, p.y);
  EXPECT_FALSE(gate->keyPressed(right));
  EXPECT_EQ(correct, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(gate->removed());  // its owner removes it
  // A finger that slides off a key before lifting answers nothing.
  app.h().drag(p, {p.x + 300, p.y}, 4);
  EXPECT_EQ(correct, 1);
}

TEST_F(SumGateTest, AWrongKeyShakesAndBlocksEveryTouchForASecondThenAsksAgain) {
  auto gate = open();
  app.h().advance(1300);
  const double restX = gate->restX;
  // Drawing once and seeding again with 11 foretells the gate's next question. This holds as long
  // as nothing else draws a random number between here and the gate's own draw.
  engine::rng().seed(11);
  const auto next = game::SumQuestion::draw();
  engine::rng().seed(11);
  const int wrong = wrongKey(*gate);
  press(*gate->key(wrong));
  const double t0 = app.h().now();
  // Waits are worked out from t0, not added up, so that time used by the presses does not push the
  // later checks off their marks. At half of a 250 ms step out-expo has covered about 97 percent
  // of the 10 units.
  app.h().advance(t0 + 125 - app.h().now());  // half way through the first step, out-expo
  EXPECT_NEAR(gate->panel->x, restX - 10 * engine::Easing("outExpo").at(0.5), 0.05);
  struct Step {
    double at, x;
  };
  for (const Step& s : {Step{250, restX - 10}, Step{500, restX + 10}, Step{750, restX - 10}, Step{1000, restX}}) {
    app.h().advance(t0 + s.at - app.h().now());
    EXPECT_NEAR(gate->panel->x, s.x, 0.05) << s.at;
    // The block is ending at 1000 ms, so a press at that step could count and spoil the totals
    // below.
    if (s.at < 1000) {
      press(*gate->closeButton);  // held off like everything else
      press(*gate->key(gate->question().answer()));
    }
  }
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(correct, 0);
  app.h().advance(100);
  EXPECT_EQ(gate->question().a, next.a);
  EXPECT_EQ(gate->question().b, next.b);
  EXPECT_EQ(gate->questionLabel->mainText->text(), next.text());
  // The block is an object on the stage with this name. Once it has gone, the close button answers
  // again.
  EXPECT_EQ(app.h().stage().findByName("timed wait"), nullptr);
  press(*gate->closeButton);
  EXPECT_EQ(closed, 1);
  // The keys 1 to 4 are never the answer.
  for (int key = 1; key <= 4; ++key) EXPECT_NE(gate->question().answer(), key);
}

TEST_F(SumGateTest, TheBackKeyDoesNothingToIt) {
  auto& g = app.g();
  int backs = 0;
  // Pushed before the gate opens, so a handler added by the gate would lie on top and keep this
  // one from running.
  g.backbutton->push([&backs] { ++backs; });
  auto gate = open();
  app.h().advance(1300);
  app.h().pressKey("back");
  EXPECT_EQ(backs, 1);  // the handler below it ran: the gate pushed none
  EXPECT_EQ(correct + closed, 0);
  EXPECT_FALSE(gate->removed());
}

TEST(SumGateBadInput, AMissingPictureSaysSoOnceAndTheGateStillAnswers) {
  testsupport::GameApp app;
  app.launch(
      {.bare = true,
       .resourceDir = testsupport::mirrorResources(app.dir() / "resources",
                                                   {{"common/Images/V2/parental-number.png", std::nullopt},
                                                    {"common/Images/V2/parental-number-hd.png", std::nullopt}})});
  // Counted after the launch, so lines logged during start-up do not matter.
  const size_t before = app.h().log().lines().size();
  auto gate = Parental::construct();
  app.stage().insert(gate);
  int correct = 0;
  gate->onCorrect.connect(engine::OwnerToken{}, [&correct] { ++correct; });
  app.h().advance(1300);
  ASSERT_EQ(app.h().log().lines().size(), before + 1);
  EXPECT_NE(app.h().log().lines().back().find("parental-number"), std::string::npos);
  // The key is found by its bounds, so this also shows that it keeps a place to touch without its
  // picture.
  auto p = centre(*gate->key(gate->question().answer()));
  app.h().tap(p.x, p.y);
  EXPECT_EQ(correct, 1);
}

}  // namespace
