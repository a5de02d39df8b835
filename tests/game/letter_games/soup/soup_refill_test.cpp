// A refill that holds the letter just eaten: nothing may eat it before the next question
// has opened, and that question asks for a letter of the new fill.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "soup_run.h"

namespace {

using soup_test::SoupRun;

// Plays the first fill through: each asked letter tapped a tenth of a second after its
// question opens. Returns the tenth letter asked for.
std::string eatTheFirstFill(SoupRun& run) {
  std::string last;
  for (size_t q = 1; q <= 10; ++q) {
    if (!run.runUntil([&] { return run.asked.size() == q; })) return "";
    last = *run.game().asked();
    run.run(100);
    auto target = run.letter(last);
    if (!target) return "";
    while (!soup_test::frontmost(run.app.h(), *target)) run.run(100);
    run.tap(*target);
    if (!run.runUntil([&] { return run.eaten.size() == q; })) return "";
  }
  return last;
}

// A seed whose refill draws the tenth letter again.
constexpr uint32_t kSeed = 2;

TEST(SoupRefill, TheLetterJustEatenComingBackInTheRefillWaitsForItsQuestion) {
  SoupRun run;
  run.open({}, [](game::Globals&) { engine::rng().seed(kSeed); });
  const std::string tenth = eatTheFirstFill(run);
  ASSERT_FALSE(tenth.empty());
  EXPECT_FALSE(run.bowl().target());
  // The thought closes, the book cheers, the bowl refills and the question waits a second.
  run.run(2000 + 100);
  ASSERT_EQ(run.asked.size(), 10u);
  auto again = run.letter(tenth);
  ASSERT_TRUE(again) << "the seed's refill no longer holds " << tenth << ": pick another seed";
  // Once it shows (the letters of a fill come a tenth of a second apart), and before
  // the next question.
  while (!soup_test::frontmost(run.app.h(), *again) && run.now() - run.eaten.back() < 2000 + 950) run.frame();
  ASSERT_TRUE(soup_test::frontmost(run.app.h(), *again));
  ASSERT_EQ(run.asked.size(), 10u);
  run.tap(*again);
  EXPECT_FALSE(run.app.h().find("spoon"));
  run.run(100);
  EXPECT_NE(again->image->x, 0);  // it shakes
  run.run(800);
  EXPECT_FALSE(run.app.h().find("spoon"));
  EXPECT_EQ(run.eaten.size(), 10u);
  EXPECT_EQ(run.bowl().getAvailableLetters().size(), 10u);
  // The eleventh question opened meanwhile, for a letter of the new fill, and its tap eats it.
  ASSERT_EQ(run.asked.size(), 11u);
  const std::string eleventh = *run.game().asked();
  const auto fill = run.bowl().getAvailableLetters();
  EXPECT_NE(std::find(fill.begin(), fill.end(), eleventh), fill.end());
  auto target = run.letter(eleventh);
  while (!soup_test::frontmost(run.app.h(), *target)) run.run(100);
  run.tap(*target);
  ASSERT_TRUE(run.runUntil([&] { return run.eaten.size() == 11; }));
  ASSERT_TRUE(run.runUntil([&] { return run.asked.size() == 12; }));
  EXPECT_TRUE(run.app.h().log().lines().empty()) << run.app.h().log().lines().front();
}

}  // namespace
