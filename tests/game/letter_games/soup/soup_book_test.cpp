// The asking book on its own: the thought opening part by part with its pops, the letter
// in a colour set's base colour as its name is spoken, the thought closing, the cheer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/anim/easing.h"
#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/soup/soup_book.h"
#include "game/services/theme_config.h"
#include "support/game_app.h"
#include "support/pixels.h"

namespace {

using game::SoupBook;
using testsupport::GameApp;

// The bare app is declared before the show, so at teardown the show and its token go first, while
// the app still stands. The two counters record what onDialogHide reports: how often, and the
// clock at the latest time.
struct SoupBookTest : ::testing::Test {
  GameApp app{{.bare = true}};
  engine::Owner show;
  int hides = 0;
  double hiddenAt = -1;

  // Builds a Latin-letter book, puts it on the stage and ties its hide signal to the counters. A
  // test that constructs its own book instead, as the language test does, leaves the counters
  // untouched.
  std::shared_ptr<SoupBook> make() {
    auto b = SoupBook::construct({.table = game::latinLetters(), .owner = show.token()});
    app.stage().insert(b);
    b->onDialogHide.connect(show, [this] { ++hides, hiddenAt = app.h().now(); });
    return b;
  }
  // Moves the clock to an absolute moment, ms after from, so rounding in earlier steps does not
  // add up. Within a test the moments must ascend: after 899, asking for 900 advances by 1, but an
  // earlier moment would give a negative step.
  void at(double from, double ms) { app.h().advance(from + ms - app.h().now()); }
  std::string file(const std::string& effect) {
    for (auto& [name, path] : game::commonEffects())
      if (name == effect) return path;
    return {};
  }
  // The volume of the channel that last started the file.
  std::optional<double> lastVolume(const std::string& path) {
    // Goes through the calls from the newest back, so the first match is the latest start. The
    // channel number follows the five characters of "play ", and stoi stops at the space after it:
    // "play 7 ..." gives 7. The volume is the channel's present one, so this has to be asked
    // before the channel is used again.
    for (auto c = app.audio()->calls.rbegin(); c != app.audio()->calls.rend(); ++c)
      if (c->starts_with("play ") && c->find(path + " loops") != std::string::npos)
        return app.audio()->channel(std::stoi(c->substr(5))).volume;
    return std::nullopt;
  }
};

TEST_F(SoupBookTest, TheBookStandsHiddenOnTheBottomEdgeAtFifteenPercentOfTheWidth) {
  auto b = make();
  const engine::Rect screen = game::actualContent();
  EXPECT_NEAR(b->book->x, 0.15 * screen.width(), 1e-9);
  EXPECT_EQ(b->book->y, screen.height());
  EXPECT_FALSE(b->book->body->isVisible);
  EXPECT_FALSE(b->thought);
  b->show();
  EXPECT_TRUE(b->book->body->isVisible);
}

TEST_F(SoupBookTest, AskOpensTheThoughtPartByPartEachSeenAndPoppingAsItStartsToGrow) {
  auto b = make();
  b->show();
  app.h().advance(1300);
  const double t0 = app.h().now();
  b->ask("B");
  ASSERT_TRUE(b->thought);
  EXPECT_EQ(b->thought->x, b->book->x);
  EXPECT_EQ(b->thought->y, b->book->y - 241.25);
  ASSERT_EQ(b->thought->numChildren(), 5u);
  const std::string pop = file("bubble-pop");
  // Pops are counted from here on, so anything played while the book came in does not matter.
  const int popsBefore = app.plays("bubble-pop");
  for (size_t i = 0; i < 4; ++i) {
    const auto& part = SoupBook::kParts[i];
    auto image = b->thought->child(i);
    EXPECT_EQ(image->name, part.name);
    EXPECT_EQ(image->width(), part.w);
    EXPECT_EQ(image->height(), part.h);
    EXPECT_EQ(image->x, part.x);
    EXPECT_EQ(image->y, part.y);
  }
  // Each part just before its start, at it, half way and at the end of its growth, in
  // the order of those times.
  struct Check {
    double ms;
    size_t part;
    int step;
  };
  std::vector<Check> checks;
  for (size_t i = 0; i < 4; ++i)
    for (int step = 0; step < 4; ++step)
      checks.push_back({SoupBook::kParts[i].delayMs + std::array{-1.0, 0.0, 250.0, 500.0}[size_t(step)], i, step});
  std::sort(checks.begin(), checks.end(), [](const Check& a, const Check& c) { return a.ms < c.ms; });
  for (const Check& c : checks) {
    const auto& part = SoupBook::kParts[c.part];
    SCOPED_TRACE(testing::Message() << part.name << " at " << c.ms);
    at(t0, c.ms);
    auto image = b->thought->child(c.part);
    int started = 0;
    // Counts the parts whose delay has been reached. The comparison includes equality, because a
    // part's pop is expected on the very moment it starts.
    for (const auto& p : SoupBook::kParts) started += p.delayMs <= c.ms;
    EXPECT_EQ(app.plays("bubble-pop"), popsBefore + started);
    // The last of the four parts grows with a different curve from the other three, which shows
    // only at the half-way check.
    const engine::Easing grow(c.part == 3 ? "outExpo" : "outBack");
    switch (c.step) {
      case 0:
        EXPECT_FALSE(image->isVisible);
        EXPECT_EQ(image->xScale, 0.01);
        break;
      case 1:
        EXPECT_TRUE(image->isVisible);
        // Right at a part's start the newest pop is its own, so the volume found belongs to it. If
        // none was played, -1 makes the comparison fail instead of reading an empty optional.
        EXPECT_NEAR(lastVolume(pop).value_or(-1), part.volume, 1e-6);
        break;
      case 2:
        EXPECT_NEAR(image->xScale, grow(250, 0.01, 0.99, 500), 1e-9);
        break;
      case 3:
        EXPECT_EQ(image->xScale, 1);
        EXPECT_EQ(image->yScale, 1);
        break;
    }
  }
}

TEST_F(SoupBookTest, TheLetterTurnsUpInTheCloudInABaseColourAsItsNameIsSpoken) {
  // The id is the row's key, not the file name: "C" is spoken by 3.mp3, while the Cyrillic row "9"
  // is spoken by 6.mp3.
  struct Case {
    const char* language;
    std::span<const game::LetterRow> table;
    const char* id;
    const char* file;  // the letter's position in the alphabet
  } cases[] = {{"English", game::latinLetters(), "C", "3.mp3"}, {"Russian", game::cyrillicLetters(), "9", "6.mp3"}};
  std::set<std::string> bases;
  for (const auto& set : game::themeConfig(app.g().app).LetterColors) bases.insert(set.base);
  ASSERT_FALSE(bases.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The language is switched before the book is built and asked, since the speech path checked
    // below contains the language's name.
    game::setLanguage(app.g(), *app.g().localization->entryFor(c.language), game::SaveChoice::DontSave);
    app.g().localization->construct(c.language);
    auto b = SoupBook::construct({.table = c.table, .owner = show.token()});
    app.stage().insert(b);
    const double t0 = app.h().now();
    b->ask(c.id);
    auto letter = b->thoughtLetter;
    ASSERT_TRUE(letter && letter->loaded());
    EXPECT_EQ(letter->x, 70);
    EXPECT_EQ(letter->y, -160);
    EXPECT_EQ(letter->xScale, 0.055);
    EXPECT_EQ(letter->alpha(), 0);
    EXPECT_EQ(letter->rotation, -40);
    bool known = false;
    for (const auto& base : bases) {
      const engine::Color want = *engine::colorFromHex(base);
      // The colour is drawn at random, so the test can only require that red, green and blue
      // together equal one of the bases; alpha is not compared.
      known |= letter->fill.r == want.r && letter->fill.g == want.g && letter->fill.b == want.b;
    }
    EXPECT_TRUE(known);
    at(t0, 899);
    EXPECT_FALSE(letter->isVisible);
    at(t0, 900);
    EXPECT_TRUE(letter->isVisible);
    const std::string speech = std::string("Assets/Quorvel/sounds/Speech/") + c.language + "/" + c.file;
    // Position 0 means the newest audio call is itself a start, not some later call on a channel.
    EXPECT_EQ(app.audio()->calls.back().find("play "), 0u);
    EXPECT_NE(app.audio()->calls.back().find(speech), std::string::npos) << app.audio()->calls.back();
    // Half a second after it showed at 900 ms, the letter has its final size, opacity and upright
    // angle.
    at(t0, 1400);
    EXPECT_EQ(letter->xScale, 0.25);
    EXPECT_EQ(letter->alpha(), 1);
    EXPECT_EQ(letter->rotation, 0);
    b->removeSelf();
  }
  // The streamed front() is evaluated only when the expectation fails, so an empty log is never
  // read.
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST_F(SoupBookTest, TheLettersColourIsDrawnAnewForEveryQuestion) {
  auto b = make();
  std::set<std::tuple<float, float, float>> colours;
  // The same letter is asked each time without hiding between, so only the draw can change the
  // colour. Three different ones in twelve questions are enough to pass.
  for (int i = 0; i < 12; ++i) {
    b->ask("A");
    colours.insert({b->thoughtLetter->fill.r, b->thoughtLetter->fill.g, b->thoughtLetter->fill.b});
  }
  EXPECT_GT(colours.size(), 2u);
}

TEST_F(SoupBookTest, HideQuestionFadesEveryPartThenWaitsHalfASecondAndReportsOnce) {
  auto b = make();
  b->ask("D");
  app.h().advance(1500);
  // Kept by the test, because the book lets go of its thought once the hiding is over and the
  // removal is still to be checked.
  auto thought = b->thought;
  const double t0 = app.h().now();
  b->hideQuestion();
  b->hideQuestion();  // a second call adds nothing
  // A quarter of the 500 ms fade is 125 ms, early enough that the alpha is still above 0 and the
  // curve itself is tested.
  const double fraction = 0.25;
  at(t0, 500 * fraction);
  const double expected = 1 - engine::Easing("outBack").at(fraction);
  for (const auto& part : thought->children()) EXPECT_NEAR(part->alpha(), expected, 1e-9) << part->name;
  at(t0, 400);  // outBack runs past the end; the alpha stops at 0
  for (const auto& part : thought->children()) EXPECT_EQ(part->alpha(), 0) << part->name;
  at(t0, 500);
  EXPECT_FALSE(thought->removed());
  EXPECT_EQ(hides, 0);
  // The fade and the wait make 1000 ms. The checks at 990 and 1020 stand on both sides of it, with
  // room for the frame on which the end is noticed.
  at(t0, 990);
  EXPECT_EQ(hides, 0);
  at(t0, 1020);
  EXPECT_EQ(hides, 1);
  EXPECT_NEAR(hiddenAt - t0, 1000, engine::Harness::kFrameMs);
  EXPECT_TRUE(thought->removed());
  EXPECT_FALSE(b->thought);
  app.h().advance(2000);
  EXPECT_EQ(hides, 1);
  b->hideQuestion();  // nothing open
  app.h().advance(2000);
  EXPECT_EQ(hides, 1);
}

TEST_F(SoupBookTest, AThoughtClosedBeforeItsLetterShowedNeverShowsIt) {
  auto b = make();
  b->ask("E");
  app.h().advance(300);
  auto letter = b->thoughtLetter;
  b->hideQuestion();
  // Hidden at 300 ms, the clock now reaches 1100, past the 900 at which the letter would have
  // shown and been spoken.
  app.h().advance(800);
  EXPECT_FALSE(letter->isVisible);
  EXPECT_EQ(letter->alpha(), 0);
  app.h().advance(500);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(app.plays("object_name"), 0);
}

TEST_F(SoupBookTest, TheCheerIsSaidWithTheCheerAloneAndTheBookStaysWithoutAListOnlyApplause) {
  auto b = make();
  b->show();
  app.h().advance(1300);
  const int applause = app.plays("aplause");
  // With the list emptied, the newest call read below must come from this cheer.
  app.audio()->calls.clear();
  b->play_cheer();
  ASSERT_TRUE(app.g().sound_controls->isRegistered("cheer"));
  // The sequence's name doubles as the file name, so it gives the exact path expected in the play
  // call.
  const std::string said = b->book->mouth->sequence();
  EXPECT_TRUE(said.starts_with("cheer")) << said;
  ASSERT_FALSE(app.audio()->calls.empty());
  const std::string played = app.audio()->calls.back();
  EXPECT_NE(played.find("Assets/Quorvel/sounds/Speech/English/cheer/" + said + ".mp3"), std::string::npos) << played;
  EXPECT_EQ(played.find("play 7 "), std::string::npos) << "not the two-part sequence";
  app.h().advance(5000);
  EXPECT_EQ(app.plays("aplause"), applause);
  EXPECT_FALSE(b->book->removed());
  EXPECT_EQ(b->book->y, game::actualContent().height());

  // English without its cheer list.
  app.g().lang_dir = testing_support::scratchDir("soup-no-cheers");
  b->play_cheer();
  // With the language directory pointing to a scratch one, applause takes the cheer's place, and
  // the mouth still holds the earlier sequence because no new one was set.
  EXPECT_EQ(app.plays("aplause"), applause + 1);
  EXPECT_EQ(b->book->mouth->sequence(), said);
  app.h().advance(3000);
  EXPECT_FALSE(b->book->removed());
}

}  // namespace
