// The track of stepping stones: its shape for every run length, what lies under the
// pony (a gap or anything past the end is a fall), steps that move from wherever the
// stage stands, the rescue's step back, and cloud stones tinted one by one.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "game/pony/jumping/jumping_assets.h"
#include "game/pony/pony_sheets.h"
#include "jumping_support.h"

namespace {

using game::jumping::JumpingStage;

struct StageFixture {
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::Owner owner;
  game::KitSheet sheet = game::loadGameSheet(game::jumping::kSheet);
  std::shared_ptr<JumpingStage> make(const std::vector<int>& pattern) {
    auto s = JumpingStage::construct(sheet, 650, owner.token(), pattern);
    app.stage().insert(s);
    return s;
  }
};

TEST(JumpingStage, EveryTrackStartsOnAStoneHasSingleGapsAndEndsOnThreeFinishStones) {
  const struct {
    std::vector<int> runs;
    int fields;
  } cases[] = {{std::vector<int>(29, 1), 61}, {std::vector<int>(29, 4), 148}, {{3, 1, 4, 2}, 17}};
  for (const auto& c : cases) {
    const auto p = JumpingStage::patternOf(c.runs);
    ASSERT_EQ(int(p.size()), c.fields);
    EXPECT_EQ(p.front(), 1);
    for (size_t i = 1; i < p.size(); ++i) EXPECT_FALSE(p[i] == 0 && p[i - 1] == 0) << "a gap two fields wide at " << i;
    EXPECT_EQ(std::vector<int>(p.end() - 4, p.end()), (std::vector<int>{0, 1, 1, 1}));
  }
  // Every run of one: stone and gap alternate up to the finish.
  const auto ones = JumpingStage::patternOf(std::vector<int>(29, 1));
  for (int i = 0; i < 58; ++i) EXPECT_EQ(ones[size_t(i)], i % 2 == 0 ? 1 : 0);
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    engine::rng().seed(seed);
    const auto p = JumpingStage::drawPattern();
    EXPECT_GE(p.size(), 61u);
    EXPECT_LE(p.size(), 148u);
    EXPECT_EQ(std::count(p.begin(), p.end(), 0), 29);
  }
}

TEST(JumpingStage, WhatLiesUnderThePonyGoesByTheFieldIndexAndPastTheEndIsAFall) {
  StageFixture f;
  auto stage = f.make(jumpingtest::track({2, 1}));  // S S G S G S S S
  const struct {
    int field;
    bool stone, finish;
  } fields[] = {{1, true, false}, {2, true, false}, {3, false, false}, {4, true, false}, {5, false, false},
                {6, true, true},  {7, true, true},  {8, true, true},   {9, false, false}, {40, false, false}};
  for (const auto& c : fields) {
    SCOPED_TRACE(c.field);
    const auto* s = stage->stoneAt(c.field);
    ASSERT_EQ(s != nullptr, c.stone);
    if (s) {
      EXPECT_EQ(s->finish, c.finish);
      EXPECT_DOUBLE_EQ(s->image->x.get(), 95.0 * (c.field - 1) - 15);
      EXPECT_DOUBLE_EQ(s->image->y.get(), -60);
    }
  }
  // The unicorn waits on the last stone, above all of them.
  ASSERT_TRUE(stage->endUnicorn());
  EXPECT_DOUBLE_EQ(stage->endUnicorn()->x.get(), 95.0 * 7 - 15 - 10);
  EXPECT_EQ(stage->children().back().get(), stage->endUnicorn().get());
  // Walking the index: two fields on from 7 is past the end.
  for (int i = 1; i < 7; ++i) stage->oneStep();
  EXPECT_TRUE(stage->checkField());
  stage->twoStep();
  EXPECT_EQ(stage->currentField(), 9);
  EXPECT_EQ(stage->checkField(), nullptr);
}

TEST(JumpingStage, AStepMovesFromWhereTheStageStandsAndTheRescueStepsBackOntoTheStoneBeforeTheGap) {
  StageFixture f;
  auto stage = f.make(jumpingtest::track({1, 1}));  // S G S G S S S
  stage->oneStep();
  f.app.h().advance(100);
  const double mid = stage->x.get();
  ASSERT_LT(mid, 0);
  ASSERT_GT(mid, -95);
  stage->twoStep();  // on top of the scroll still running
  f.app.h().advance(2000);
  // From where it stood as the step began (a frame on from `mid`), not to the field's own
  // place at -285.
  EXPECT_NEAR(stage->x.get(), mid - 190, 8);
  const double atFour = stage->x.get();
  EXPECT_EQ(stage->currentField(), 4);
  EXPECT_EQ(stage->checkField(), nullptr);
  stage->backOneStep();
  EXPECT_EQ(stage->currentField(), 3);
  EXPECT_TRUE(stage->checkField());
  f.app.h().advance(2000);
  EXPECT_NEAR(stage->x.get(), atFour + 95, 0.01);
}

TEST(JumpingStage, CloudStonesOfOneRunCanCarryDifferentTints) {
  StageFixture f;
  bool differ = false;
  for (uint32_t seed = 1; seed < 40 && !differ; ++seed) {
    engine::rng().seed(seed);
    auto stage = f.make(JumpingStage::patternOf(std::vector<int>(29, 4)));
    for (int i = 1; i < stage->fields(); ++i) {
      const auto *a = stage->stoneAt(i), *b = stage->stoneAt(i + 1);
      if (!a || !b || a->kind != b->kind || a->kind.rfind("p-cloud", 0) != 0) continue;
      const auto ca = a->image->fill.get(), cb = b->image->fill.get();
      if (ca.r != cb.r || ca.g != cb.g || ca.b != cb.b) differ = true;
    }
    for (int i = 1; i <= stage->fields(); ++i)
      if (const auto* s = stage->stoneAt(i); s && s->kind.rfind("p-cloud", 0) != 0) {
        const auto c = s->image->fill.get();
        EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1) << "only cloud stones are tinted";
      }
    stage->removeSelf();
  }
  EXPECT_TRUE(differ);
}

}  // namespace
