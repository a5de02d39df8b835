// The letter soup played through real taps from the game's own start-up: the waits at
// the start and after each cheer, wrong letters shaking, the asked one eaten on the
// spoon's timeline, ten questions emptying the bowl and the refill, in a latin and a
// cyrillic language.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/display/text.h"
#include "game/kit/screen_area.h"
#include "soup_run.h"

namespace {

using soup_test::SoupRun;
constexpr double kFrame = engine::Harness::kFrameMs;

// The speech file of the letter with that id in the running language.
std::string speechOf(game::Globals& g, std::span<const game::LetterRow> table, const std::string& id) {
  for (const auto& row : table)
    if (row.id == id) return game::letterNameSound(g.language, g.localization->get_rev(row.key).value_or("?"));
  return "?";
}

// The speech file the game last started ("" when none).
std::string lastSpeech(SoupRun& run) {
  const auto& calls = run.app.audio()->calls;
  for (auto c = calls.rbegin(); c != calls.rend(); ++c)
    if (c->starts_with("play ") && c->find("/sounds/Speech/") != std::string::npos && c->find("/cheer/") == std::string::npos)
      return *c;
  return "";
}

TEST(SoupGame, TheGameStandsOnTheBackdropWithTheBowlRightOfCentreTheBookAndNoText) {
  SoupRun run;
  run.open();
  auto& game = run.game();
  ASSERT_EQ(game.numChildren(), 3u);
  EXPECT_EQ(game.child(0)->name, "background");
  EXPECT_EQ(game.child(1).get(), game.bowl.get());
  EXPECT_EQ(game.child(2).get(), game.book.get());
  const engine::Rect screen = game::actualContent();
  EXPECT_NEAR(game.bowl->x, 0.6 * screen.width(), 1e-9);
  EXPECT_NEAR(game.bowl->y, 0.5 * screen.height(), 1e-9);
  EXPECT_EQ(game.bowl->plate->width(), 683);
  EXPECT_EQ(game.bowl->plate->height(), 600);
  EXPECT_GT(game.bowl->plate->height(), screen.height());  // larger than the screen on purpose
  EXPECT_EQ(run.bowl().getAvailableLetters().size(), 10u);
  auto back = run.app.h().find("back button");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, 10);
  EXPECT_EQ(back->y, 10);
  EXPECT_GT(run.scene()->view().indexOf(back.get()), run.scene()->view().indexOf(&game));
  std::function<int(const engine::DisplayObject&)> texts = [&](const engine::DisplayObject& o) {
    int n = dynamic_cast<const engine::Text*>(&o) != nullptr;
    if (auto* g = dynamic_cast<const engine::Group*>(&o))
      for (const auto& c : g->children()) n += texts(*c);
    return n;
  };
  run.run(4000);
  EXPECT_EQ(texts(run.scene()->view()), 0);
  EXPECT_TRUE(run.app.h().log().lines().empty()) << run.app.h().log().lines().front();
}

TEST(SoupGame, TheBookComesAt800AndTheFirstQuestionAt2000WithTouchesSwallowedUntilThen) {
  SoupRun run;
  run.open();
  auto& book = *run.game().book;
  run.run(800 - kFrame);
  EXPECT_FALSE(book.book->body->isVisible);
  run.run(kFrame);
  EXPECT_TRUE(book.book->body->isVisible);
  // Taps before the first question reach nothing: no letter shakes.
  auto l = run.other("");
  ASSERT_TRUE(l);
  EXPECT_FALSE(run.shakesWhenTapped(*l));  // 800 to 1700
  ASSERT_TRUE(run.runUntil([&] { return !run.asked.empty(); }));
  EXPECT_NEAR(run.asked[0] - run.builtAt, 2000, 1e-6);
  EXPECT_TRUE(run.game().asked());
  EXPECT_EQ(run.bowl().target(), run.game().asked());
  auto wrong = run.other(*run.game().asked());
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(run.shakesWhenTapped(*wrong));
}

struct Language {
  const char* locale;
  const char* language;
};

class SoupRoad : public ::testing::TestWithParam<Language> {};

TEST_P(SoupRoad, TenQuestionsThroughRealTapsEmptyTheBowlAndTheRefilledBowlAsksASecondLater) {
  const Language lang = GetParam();
  SoupRun run;
  auto& g = run.open({.locale = lang.locale}, [](game::Globals& g) {
    g.letters_to_code = game::latinLetters();  // the game picks the language's table itself
  });
  ASSERT_EQ(g.language, lang.language);
  const auto table = game::selectLetterTable(g.language);
  EXPECT_EQ(run.game().table.data(), table.data());
  const double alphabet = g.localization->get_alphabet_count();
  ASSERT_GT(alphabet, 20);
  for (const auto& id : run.bowl().getAvailableLetters()) {
    bool inTable = false;
    for (const auto& row : table) inTable |= row.id == id;
    EXPECT_TRUE(inTable) << id;
  }

  ASSERT_TRUE(run.runUntil([&] { return run.asked.size() == 1; }));
  for (size_t q = 1; q <= 11; ++q) {
    SCOPED_TRACE(q);
    ASSERT_EQ(run.asked.size(), q);
    const std::string id = *run.game().asked();
    // Always a letter still in the bowl.
    const auto inBowl = run.bowl().getAvailableLetters();
    EXPECT_NE(std::find(inBowl.begin(), inBowl.end(), id), inBowl.end());
    if (q == 11) break;
    auto target = run.letter(id);
    ASSERT_TRUE(target);
    if (q == 2) {
      // The target is set as the question opens: a tap counts before the cloud shows it.
      run.run(100);
    } else {
      run.run(900);
      EXPECT_TRUE(run.game().book->thoughtLetter->isVisible);
      EXPECT_NE(lastSpeech(run).find(speechOf(g, table, id) + " loops"), std::string::npos) << lastSpeech(run);
    }
    if (q == 1) {
      auto wrong = run.other(id);
      ASSERT_TRUE(wrong);
      EXPECT_TRUE(run.shakesWhenTapped(*wrong));
      EXPECT_EQ(run.bowl().getAvailableLetters().size(), 10u);
      EXPECT_EQ(run.game().asked(), id);
    }
    if (!soup_test::frontmost(run.app.h(), *target)) run.run(500);  // a neighbour drifted over it
    ASSERT_TRUE(soup_test::frontmost(run.app.h(), *target));
    run.tap(*target);
    const double tappedAt = run.now();
    EXPECT_TRUE(run.app.h().find("spoon"));
    ASSERT_TRUE(run.runUntil([&] { return run.eaten.size() == q; }));
    EXPECT_NEAR(run.eaten.back() - tappedAt, 3800, 3 * kFrame);
    EXPECT_EQ(run.bowl().getAvailableLetters().size(), 10 - q);
    if (q == 3) {
      // While the thought closes the other letters still shake; once the book cheers
      // (a second later) touches are swallowed for a second.
      auto other = run.other(id);
      ASSERT_TRUE(other);
      run.run(200);
      EXPECT_TRUE(run.shakesWhenTapped(*other));  // 200 to 1100
      run.run(300);
      EXPECT_FALSE(run.shakesWhenTapped(*other));  // 1400 to 2300: the tap lands before 2000
    }
    ASSERT_TRUE(run.runUntil([&] { return run.asked.size() == q + 1; }));
    EXPECT_NEAR(run.asked.back() - run.eaten.back(), q == 10 ? 3000 : 2000, 2 * kFrame);
    if (q == 10) {
      // Ten new letters, drawn anew from the whole alphabet.
      EXPECT_EQ(run.bowl().getAvailableLetters().size(), 10u);
    }
  }
  EXPECT_EQ(run.eaten.size(), 10u);
  EXPECT_EQ(run.asked.size(), 11u);
  EXPECT_GT(run.now() - run.builtAt, 10 * 5800.0);
  EXPECT_EQ(run.app.plays("aplause"), 0);  // each cheer said by the book
  EXPECT_TRUE(run.app.h().log().lines().empty()) << run.app.h().log().lines().front();
}

INSTANTIATE_TEST_SUITE_P(LatinAndCyrillic, SoupRoad,
                         ::testing::Values(Language{"en", "English"}, Language{"ru", "Russian"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
