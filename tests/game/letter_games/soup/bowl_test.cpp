// The soup bowl on its own: its spots and fills, the letters' taps (only the asked one is
// eaten, once, on the spoon's timeline; the others shake), and the bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/anim/easing.h"
#include "engine/anim/tweens.h"
#include "game/letter_games/soup/bowl.h"
#include "game/letters/letter_table.h"
#include "soup_fingers.h"
#include "support/game_app.h"

namespace {

using game::Bowl;
using soup_test::frontmost;
using soup_test::tapLetter;
using testsupport::GameApp;

std::vector<std::string> latinIds(size_t n) {
  std::vector<std::string> ids;
  for (const auto& row : game::latinLetters())
    if (ids.size() < n) ids.emplace_back(row.id);
  return ids;
}

struct BowlTest : ::testing::Test {
  GameApp app{{.bare = true}};
  engine::Owner show;
  int completes = 0;
  double completedAt = -1;

  std::shared_ptr<Bowl> make(std::vector<std::string> alphabet = latinIds(26)) {
    auto bowl = Bowl::construct({.alphabet = std::move(alphabet), .owner = show.token()});
    app.stage().insert(bowl);
    bowl->x = 520, bowl->y = 380;
    bowl->onComplete.connect(show, [this] { ++completes, completedAt = app.h().now(); });
    return bowl;
  }
  // A letter of the fill that a tap at its centre reaches.
  std::shared_ptr<game::SoupLetter> reachable(const Bowl& bowl, size_t skip = 0) {
    for (const auto& l : bowl.available())
      if (frontmost(app.h(), *l) && skip-- == 0) return l;
    return nullptr;
  }
  size_t spoons(const Bowl& bowl) {
    size_t n = 0;
    for (const auto& c : bowl.children()) n += c->name == "spoon";
    return n;
  }
  void at(double from, double ms) { app.h().advance(from + ms - app.h().now()); }
};

TEST_F(BowlTest, TheSpotsAreTheThirtyThreePlacesShuffledOncePerBowl) {
  EXPECT_EQ(Bowl::kLetterSpots[0].x, 22.3);
  EXPECT_EQ(Bowl::kLetterSpots[0].y, -14.8);
  EXPECT_EQ(Bowl::kLetterSpots[11].x, 151.9);
  EXPECT_EQ(Bowl::kLetterSpots[21].y, 202.5);
  EXPECT_EQ(Bowl::kLetterSpots[32].x, 147.8);
  EXPECT_EQ(Bowl::kLetterSpots[32].y, 23);
  auto key = [](engine::Point p) { return std::pair{p.x, p.y}; };
  std::set<std::pair<double, double>> all;
  for (auto p : Bowl::kLetterSpots) all.insert(key(p));
  ASSERT_EQ(all.size(), 33u);

  auto first = make(), second = make();
  for (const auto& bowl : {first, second}) {
    std::set<std::pair<double, double>> mine;
    for (auto p : bowl->spots()) mine.insert(key(p));
    EXPECT_EQ(mine, all);
  }
  std::vector<std::pair<double, double>> a, b, given;
  for (auto p : first->spots()) a.push_back(key(p));
  for (auto p : second->spots()) b.push_back(key(p));
  for (auto p : Bowl::kLetterSpots) given.push_back(key(p));
  EXPECT_NE(a, b);
  EXPECT_NE(a, given);
}

TEST_F(BowlTest, EveryFillPutsTenDistinctLettersOfTheWholeAlphabetOnTheFirstTenSpots) {
  const auto alphabet = latinIds(26);
  auto bowl = make(alphabet);
  std::set<std::string> seen;
  for (int fill = 0; fill < 8; ++fill) {
    SCOPED_TRACE(fill);
    if (fill) bowl->populate();
    const auto ids = bowl->getAvailableLetters();
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 10u);
    for (size_t i = 0; i < ids.size(); ++i) {
      const auto& l = bowl->available()[i];
      EXPECT_EQ(l->value, ids[i]);
      EXPECT_EQ(l->parent(), bowl->lettersLayer.get());
      EXPECT_EQ(l->ox, bowl->spots()[i].x);
      EXPECT_EQ(l->oy, bowl->spots()[i].y);
      EXPECT_NE(std::find(alphabet.begin(), alphabet.end(), ids[i]), alphabet.end());
      seen.insert(ids[i]);
    }
    // One letters layer at a time, above the bubbles.
    EXPECT_EQ(bowl->indexOf(bowl->lettersLayer.get()), int(bowl->numChildren()) - 1);
    EXPECT_EQ(bowl->numChildren(), 3u);
    EXPECT_LT(bowl->indexOf(bowl->plate.get()), bowl->indexOf(bowl->bubbleLayer.get()));
  }
  // Not the first ten of the alphabet again and again: the whole alphabet is drawn from.
  EXPECT_GT(seen.size(), 20u);
}

TEST_F(BowlTest, AFillTakesAsManyLettersAsAShortAlphabetHas) {
  for (size_t n : {size_t(0), size_t(3), size_t(10), size_t(11)}) {
    SCOPED_TRACE(n);
    auto bowl = make(latinIds(n));
    EXPECT_EQ(bowl->getAvailableLetters().size(), std::min<size_t>(n, 10));
    bowl->populate();
    EXPECT_EQ(bowl->getAvailableLetters().size(), std::min<size_t>(n, 10));
    bowl->removeSelf();
  }
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST_F(BowlTest, TheLettersOfAFillGrowInOneAfterAnotherATenthOfASecondApart) {
  const double t0 = app.h().now();
  auto bowl = make();
  const auto letters = bowl->available();
  ASSERT_EQ(letters.size(), 10u);
  // Letter i (from 0) is still unseen just before i tenths of a second and fully grown
  // half a second later: checked in the order of those times.
  std::vector<std::pair<double, size_t>> checks;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) checks.push_back({100.0 * i - 5, i});
    checks.push_back({100.0 * i + 500, i});
  }
  std::sort(checks.begin(), checks.end());
  for (auto [ms, i] : checks) {
    SCOPED_TRACE(testing::Message() << "letter " << i << " at " << ms);
    at(t0, ms);
    const bool grown = ms > 100.0 * i;
    EXPECT_EQ(letters[i]->image->alpha(), grown ? 1 : 0);
    EXPECT_EQ(letters[i]->image->xScale, grown ? 0.125 : 0.0625);
  }
}

TEST_F(BowlTest, ATapOnALetterThatIsNotTheTargetShakesItAndChangesNothingElse) {
  auto bowl = make();
  app.h().advance(1500);
  // Before any question, and with another letter asked for.
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    auto other = reachable(*bowl);
    ASSERT_TRUE(other);
    if (asked) bowl->setTarget(reachable(*bowl, 1)->value);
    const auto before = bowl->getAvailableLetters();
    tapLetter(app.h(), *other);
    app.h().advance(100);
    EXPECT_NE(other->image->x, 0);
    app.h().advance(800);
    EXPECT_EQ(other->image->x, 0);
    EXPECT_EQ(bowl->getAvailableLetters(), before);
    EXPECT_EQ(spoons(*bowl), 0u);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(bowl->target().has_value(), asked);
  }
}

TEST_F(BowlTest, TheTargetTappedTwiceBringsOneSpoonThatEatsItOnItsTimeline) {
  auto bowl = make();
  app.h().advance(1500);
  auto target = reachable(*bowl);
  ASSERT_TRUE(target);
  bowl->setTarget(target->value);
  tapLetter(app.h(), *target);
  const double t0 = app.h().now();
  auto frame = [&](int n) { at(t0, n * engine::Harness::kFrameMs); };
  // It leaves the fill at once and the bowl asks for nothing until told again.
  EXPECT_TRUE(target->taken);
  EXPECT_FALSE(bowl->target());
  EXPECT_EQ(bowl->getAvailableLetters().size(), 9u);
  ASSERT_EQ(spoons(*bowl), 1u);
  auto spoon = std::dynamic_pointer_cast<game::Spoon>(bowl->findByName("spoon"));
  EXPECT_NEAR(spoon->x, target->x, 0.5);  // where it stood as the touch ended
  EXPECT_NEAR(spoon->y, target->y, 0.5);
  EXPECT_LT(bowl->indexOf(spoon.get()), bowl->indexOf(bowl->lettersLayer.get()));  // under the soup's letters
  EXPECT_EQ(app.plays("spoon"), 1);

  frame(6);
  tapLetter(app.h(), *target);  // a second tap, quickly
  frame(12);
  EXPECT_EQ(target->image->x, 0);  // a taken letter does not even shake
  frame(47);
  EXPECT_EQ(target->image->parent(), target.get());
  const engine::Rect standing = target->image->contentBounds();
  frame(48);  // 800 ms
  // On board, where it stood, and the spoon in front.
  EXPECT_EQ(target->image->parent(), spoon.get());
  EXPECT_NEAR(target->image->contentBounds().xMin, standing.xMin, 1);
  EXPECT_NEAR(target->image->contentBounds().yMin, standing.yMin, 1);
  EXPECT_EQ(bowl->indexOf(spoon.get()), int(bowl->numChildren()) - 1);
  tapLetter(app.h(), *target);  // and one on the spoon
  frame(169);  // 2800 ms, and the frame the zoom's end is seen on
  EXPECT_EQ(spoon->xScale, 2);
  EXPECT_EQ(spoon->y, 0);
  frame(227);
  EXPECT_EQ(completes, 0);
  frame(230);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(completedAt - t0, 3800, 2 * engine::Harness::kFrameMs);  // each step starts on the frame the one before ended
  EXPECT_TRUE(spoon->removed());
  EXPECT_TRUE(target->removed());
  app.h().advance(4000);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(app.plays("spoon"), 1);
  EXPECT_EQ(spoons(*bowl), 0u);

  // The other letters still shake, the spoon having eaten the only target.
  auto other = reachable(*bowl);
  ASSERT_TRUE(other);
  tapLetter(app.h(), *other);
  app.h().advance(100);
  EXPECT_NE(other->image->x, 0);
  EXPECT_EQ(bowl->getAvailableLetters().size(), 9u);
}

TEST_F(BowlTest, BubblesComeInBatchesOfOneToThreeAndNoneOutlivesTwoSeconds) {
  auto bowl = make();
  std::map<std::shared_ptr<engine::DisplayObject>, double> born;
  std::vector<double> lifetimes;
  std::map<double, int> batches;
  const engine::Easing outQuart("outQuart");
  int sized = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    const double now = app.h().now();
    for (const auto& b : bowl->bubbleLayer->children()) {
      if (born.count(b)) continue;
      born[b] = now;
      ++batches[now];
      const double d = std::hypot(b->x, b->y);
      EXPECT_GE(d, 50 - 1e-9);
      EXPECT_LE(d, 200 + 1e-9);
      EXPECT_NEAR(d, std::round(d), 1e-9);
      const double k = b->width() / 21.75;
      EXPECT_NEAR(b->height(), 16.25 * k, 1e-9);
      EXPECT_NEAR(k * 10, std::round(k * 10), 1e-9);
      EXPECT_GE(k, 0.5 - 1e-9);
      EXPECT_LE(k, 0.8 + 1e-9);
    }
    for (auto& [b, t] : born) {
      const double age = now - t;
      if (b->removed()) continue;
      EXPECT_LT(age, 2000 + 1e-6);
      if (std::abs(age - 1000) < 1e-6) {
        EXPECT_NEAR(b->xScale, outQuart(1000, 0.01, 0.99, 2000), 1e-9);
        ++sized;
      }
      if (age < 1800 - 1) {
        EXPECT_EQ(b->alpha(), 1);
      }
    }
    app.h().frames(1);
    for (auto& [b, t] : born)
      if (b->removed() && t >= 0) {
        lifetimes.push_back(app.h().now() - t);
        t = -1e9;  // counted
      }
  }
  ASSERT_GT(batches.size(), 20u);
  double last = -1;
  for (auto [time, count] : batches) {
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 3);
    if (last >= 0) {
      EXPECT_GE(time - last, 300 - 1e-6);
      EXPECT_LE(time - last, 500 + 17);  // the batch comes on the frame the gap ends
    }
    last = time;
  }
  for (double life : lifetimes) EXPECT_NEAR(life, 2000, 17);
  EXPECT_GT(lifetimes.size(), 30u);
  EXPECT_GT(sized, 0);
}

}  // namespace
