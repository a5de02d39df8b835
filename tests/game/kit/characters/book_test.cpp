// The book mascot: words to mouth frames, resting frames, the pop-up and its event, the
// mouth's cheer sequences, the wobble, and the cheer with and without a cheer list.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "game/kit/characters/book.h"
#include "game/services/theme_paths.h"
#include "support/art_match.h"
#include "support/game_app.h"

namespace {

using game::Book;
using game::MouthSheet;

// Every test gets its own bare app, so play counts and logged lines start afresh.
class KitBookTest : public ::testing::Test {
 protected:
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitBookTest, WordsGiveOneFramePerLetterAndARestingFrame) {
  MouthSheet mouth = MouthSheet::load();
  struct Case {
    const char* word;
    std::vector<int> frames;
  };
  // Several letters share a frame: in these words a, i and e give 1, n and c give 4, and o gives
  // 10. The empty word still yields one entry, its resting frame.
  for (const Case& c : {Case{"rajon", {11, 1, 5, 10, 4}}, Case{"niceone", {4, 1, 4, 1, 10, 4, 1}}, Case{"", {}}}) {
    auto f = mouth.getFramesForWord(c.word);
    ASSERT_EQ(f.size(), c.frames.size() + 1) << c.word;
    EXPECT_EQ(std::vector<int>(f.begin(), f.end() - 1), c.frames);
    // The closing frame is drawn at random from the sheet's resting frames, so only membership can
    // be checked.
    EXPECT_TRUE(f.back() == 2 || f.back() == 6 || f.back() == 9);
  }
  // A letter without a frame is logged but keeps its place in the count: two letters and the
  // resting frame make 3.
  EXPECT_EQ(mouth.getFramesForWord("a?").size(), 3u);
  EXPECT_EQ(app.logged("no frame for \"?\""), 1);

  auto seq = mouth.getSequenceData();
  ASSERT_EQ(seq.size(), 16u);
  // The default sequence takes index 0, which is why cheer14 is found at index 14. Its 16 frames
  // are a 15-letter word plus the resting frame.
  EXPECT_EQ(seq[0].name, "default");
  EXPECT_EQ(seq[0].frames.size(), 1u);
  EXPECT_EQ(seq[14].name, "cheer14");
  EXPECT_EQ(seq[14].frames.size(), 16u);
  EXPECT_EQ(seq[14].time, 2000);
  EXPECT_EQ(seq[14].loopCount, 1);
}

// A mouth file with fields of the wrong type: each is left out or takes its default
// with one line, and nothing throws.
TEST_F(KitBookTest, MouthDataOfTheWrongTypeFallsBackWithOneLineEach) {
  // The sheet has just two frames, a and b, and frames count from 1. Of the resting frames only 2
  // survives: 99 is past the end, "x" is no number, 1e300 is too large and 1.5 is not whole.
  auto unit = engine::JsonValue::parse(R"({"frames": [{"name": "a", "x": 0, "y": 0, "width": 4, "height": 4},
      {"name": "b", "x": 4, "y": 0, "width": 4, "height": 4}],
      "restFrames": [2, 99, "x", 1e300, 1.5],
      "cheers": [{"name": 5, "word": "ab"}, {"name": "cheer1", "word": "ab", "time": "slow"},
                 {"name": "cheer2", "word": "ba", "time": -5}, {"name": "cheer3", "word": 7}, "cheer4",
                 {"name": "cheer5", "word": "ab", "time": "1500"}]})");
  engine::LogCapture log;
  MouthSheet mouth(std::make_shared<game::SheetDescriptor>(unit, "odd mouth"));
  EXPECT_EQ(mouth.restFrames(), std::vector<int>{2});
  auto seq = mouth.getSequenceData();
  std::vector<std::string> names;
  for (const auto& s : seq) names.push_back(s.name);
  // A cheer without a usable name or word is dropped whole, while one with only a bad time is
  // kept.
  EXPECT_EQ(names, (std::vector<std::string>{"default", "cheer1", "cheer2", "cheer5"}));
  // "slow" and -5 both give way to the default of 1000 ms, but the string "1500" reads as a number
  // and counts.
  EXPECT_EQ(seq[1].time, 1000);
  EXPECT_EQ(seq[2].time, 1000);
  EXPECT_EQ(seq[3].time, 1500);
  // 4 resting frames; the name 5, and its cheer; "slow"; -5; the word 7, and its cheer; "cheer4"
  EXPECT_EQ(log.lines().size(), 4u + 7u) << log.lines().front();
}

TEST_F(KitBookTest, BooksRestOnRandomFrames) {
  std::set<int> rests;
  // Twenty draws from three frames: if each is equally likely, all of them agree about once in a
  // billion runs, so the check for more than one frame is steady.
  for (int i = 0; i < 20; ++i) rests.insert(Book::construct()->mouth->sheetFrame());
  EXPECT_GT(rests.size(), 1u);
  for (int r : rests) EXPECT_TRUE(r == 2 || r == 6 || r == 9);
}

TEST_F(KitBookTest, ShowPopsUpThenReports) {
  auto b = Book::construct();
  app.stage().insert(b);
  // Before show the body is hidden, 50 units low and squashed to three quarters of its height,
  // which is where the pop-up starts.
  EXPECT_FALSE(b->body->isVisible);
  EXPECT_EQ(b->body->y, 50);
  EXPECT_EQ(b->body->yScale, 0.75);
  int shown = 0;
  b->onBookShown.connect(engine::OwnerToken{}, [&] { ++shown; });
  b->show();
  EXPECT_TRUE(b->body->isVisible);
  EXPECT_EQ(app.plays("Show"), 1);
  // The two advances bracket the end of the pop-up: no event by 1150 ms, exactly one by 1250, with
  // the body at its full height and place.
  app.h().advance(1150);
  EXPECT_EQ(shown, 0);
  app.h().advance(100);
  EXPECT_EQ(shown, 1);
  EXPECT_NEAR(b->body->y, 0, 1e-9);
  EXPECT_NEAR(b->body->yScale, 1, 1e-9);
}

TEST_F(KitBookTest, SayPlaysACheerOnceAndHoldsItsRestingFrame) {
  auto b = Book::construct();
  app.stage().insert(b);
  b->say("cheer7");  // "rajon": 6 frames in 1100 ms
  EXPECT_EQ(b->mouth->sequence(), "cheer7");
  // The first letter's frame, 11 for "r", is up at once, before any time has passed.
  EXPECT_EQ(b->mouth->sheetFrame(), 11);
  app.h().advance(1300);
  EXPECT_FALSE(b->mouth->isPlaying());
  const int last = b->mouth->sheetFrame();
  EXPECT_TRUE(last == 2 || last == 6 || last == 9);
  // An unknown cheer leaves the current sequence in place and is reported in the log.
  b->say("cheer99");
  EXPECT_EQ(b->mouth->sequence(), "cheer7");
  EXPECT_GE(app.h().log().lines().size(), 1u);
}

TEST_F(KitBookTest, SpawnWobblesAndSettles) {
  auto b = Book::construct();
  app.stage().insert(b);
  b->spawn();
  // The wobble is caught at its swing to -20 degrees; at 950 ms both the rotation and the stretch
  // have to be back at rest.
  app.h().advance(250);
  EXPECT_NEAR(b->body->rotation, -20, 0.5);
  app.h().advance(700);
  EXPECT_NEAR(b->body->rotation, 0, 1e-9);
  EXPECT_NEAR(b->body->xScale, 1, 1e-9);
}

TEST_F(KitBookTest, CheerWithACheerList) {
  auto book = game::cheerWithBook(app.stage());
  // The handle does not keep the book alive, so it can show later that the book is gone.
  engine::Handle<Book> alive(book);
  EXPECT_NEAR(book->x, 0.15 * 1024, 1e-9);
  EXPECT_EQ(book->y, 768);
  // The pop-up is over by 1250 ms, so at 1300 the cheer is already running.
  app.h().advance(1300);
  ASSERT_TRUE(app.g().sound_controls->isRegistered("cheer"));
  EXPECT_TRUE(book->mouth->sequence().starts_with("cheer"));
  EXPECT_TRUE(book->mouth->isPlaying());
  // Drops the test's own reference, which would otherwise keep the book alive after its removal
  // from the stage and make the last check fail.
  book.reset();
  app.h().advance(2000 + 600);
  EXPECT_FALSE(alive);  // dropped away and removed
}

TEST_F(KitBookTest, WithoutACheerListOnlyTheApplausePlaysAndTheBookStays) {
  // One language has no list; the other would lead to a real one if it were used as a path, but it
  // is not a plain name, so it counts as having none.
  for (const char* language : {"Atlantean", "../English"}) {
    app.g().language = language;
    const int applause = app.plays("aplause");
    auto book = game::cheerWithBook(app.stage());
    // With a cheer list the book is gone after 1300 + 2600 = 3900 ms, so 4000 is long enough to
    // show that it stays here.
    app.h().advance(4000);
    EXPECT_EQ(app.plays("aplause"), applause + 1) << language;
    EXPECT_FALSE(book->removed());
    EXPECT_EQ(book->mouth->sequence(), "default");
    EXPECT_FALSE(app.g().sound_controls->isRegistered("cheer"));
    book->removeSelf();
  }
}

TEST_F(KitBookTest, Screenshot) {
  using namespace testing_support;
  const engine::Color sky{0.75f, 0.88f, 0.98f, 1};
  // A single flat colour behind the book lets the last check find every pixel the book has drawn.
  auto back = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
  back->fill = sky;
  auto b = Book::construct();
  app.stage().insert(b);
  b->x = 512, b->y = 600;
  b->xScale = b->yScale = 1.5;
  b->show();
  app.h().advance(1300);
  b->say("cheer2");
  // Short enough to catch the mouth in the middle of its cheer; the frame it shows is read from
  // the book below, not assumed.
  app.h().advance(300);
  const Shot shot = shoot(app.h(), "kit_book");
  ASSERT_FALSE(shot.empty());
  // The book and its brows from their files, the mouth in the frame it has reached.
  std::vector<ArtLayer> layers = fileLayers(*b);
  // Only the book and its brows are whole image files. The mouth comes from a sheet, so its layer
  // is added by hand with the art of its current frame.
  ASSERT_EQ(layers.size(), 2u);
  const auto& mouth = game::kitSheet(game::themePath(game::MouthSheet::kImage)).sheet;
  ASSERT_TRUE(mouth);
  layers.push_back({b->mouth.get(), frameArt(*mouth, b->mouth->sheetFrame())});
  const std::vector<ArtMatch> matches = matchEach(shot, layers);
  for (size_t i = 0; i < layers.size(); ++i) {
    SCOPED_TRACE(i);
    // A minimum of compared pixels keeps a nearly empty comparison from passing on its share
    // alone.
    EXPECT_GT(matches[i].compared, 100) << matches[i];
    EXPECT_GT(matches[i].share(), 0.9) << matches[i];
  }
  // Drawn where that art lies and nowhere else.
  EXPECT_TRUE(sameBox(shot.drawnArea(shot.area, rgba(sky)), artArea(layers), 1.5));
}

// Names such as a cheer or a language become parts of file paths, so separators, dots, spaces,
// non-ASCII letters and the empty name are all refused.
TEST(KitBookNamesTest, OnlyPlainNamesGoIntoPaths) {
  for (const char* good : {"cheer1", "Cheer_2", "a-b"}) EXPECT_TRUE(game::isPlainName(good)) << good;
  for (const char* bad : {"", "../x", "a b", "c/d", "é"}) EXPECT_FALSE(game::isPlainName(bad)) << bad;
}

}  // namespace
