// The memory grid through real touches at the boxes' centres: row colours and places,
// the rules of a tap, a miss and a match, the withheld pair, shuffle mode's swaps, the
// owner that ends every wait, and bad input that still leaves a grid to play.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/store/preferences.h"
#include "game/kit/characters/face.h"
#include "game/letter_games/memory/memory_deck.h"
#include "game/services/theme_config.h"
#include "game/services/theme_paths.h"
#include "memory_test_support.h"
#include "support/game_app.h"

namespace {

using game::Memory;
using game::MemoryBox;
using memorytest::byLetter;
using memorytest::centreOf;
using testsupport::GameApp;

// A colour as whole 0..255 channels, to compare tints.
std::array<int, 3> rgb(const engine::Color& c) {
  // Rounding rather than truncating keeps float noise from splitting equal colours: 127.99 becomes
  // 128, not 127.
  return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}
std::array<int, 3> rgb(const std::string& hex) { return rgb(*engine::colorFromHex(hex)); }

struct GridTest : ::testing::Test {
  GameApp app{{.bare = true}};
  // Declared after the app, so it is destroyed before it, while the app still exists.
  engine::Owner show;  // stands for the scene's show

  // Whatever owner the options carry is replaced by the fixture's, so ending the show ends the
  // waits and tweens of the grids made here.
  std::shared_ptr<Memory> grid(game::MemoryOptions o) {
    o.owner = show.token();
    auto m = Memory::construct(o);
    app.stage().insert(m);
    return m;
  }
  // Aims at the inside of the box, which stays put, since the lid shrinks to a tenth of its width
  // as it opens. The place is read at the moment of the tap, so a box that has moved is still hit.
  void tap(const MemoryBox* box) {
    const engine::Point c = centreOf(*box->bottom);
    app.h().tap(c.x, c.y);
  }
  // Both conditions are needed, because a closing lid is fully opaque again before it has finished
  // unfolding.
  bool closed(const MemoryBox* box) { return box->lid->alpha() == 1 && box->lid->xScale == 1; }
  // True only when the blocking layer comes first among the names found at the box's centre.
  bool blocked(const MemoryBox* box) {
    const engine::Point c = centreOf(*box->bottom);
    auto names = app.h().namesAt(c.x, c.y);
    return !names.empty() && names.front() == "blocking layer";
  }
  // The count runs over everything the audio has recorded so far, so tests compare it with an
  // earlier reading or clear the record.
  int sounds() { return memorytest::boxSounds(*app.audio()); }
};

TEST_F(GridTest, RowsShareTheirRowsColoursAndRowEightTakesRowOnesBoxesStandInRowsAndColumns) {
  auto m = grid({.columns = 2, .rows = 8});
  ASSERT_EQ(m->boxes().size(), 16u);
  const auto& theme = game::themeConfig(app.h().app());
  for (size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    const MemoryBox& box = *m->boxes()[k];
    // Boxes are laid out row by row: k = 5 in two columns is row 3, column 2.
    const int row = int(k) / 2 + 1, column = int(k) % 2 + 1;
    // Seven colour sets serve the rows in turn, so row 8 gives 7 % 7 = 0, the set of row 1.
    const auto& set = theme.LetterColors[size_t((row - 1) % 7)];
    EXPECT_EQ(rgb(box.face->graphics->fill), rgb(set.base));
    EXPECT_EQ(rgb(box.face->eyes->left->brow->fill), rgb(set.dark1));
    EXPECT_EQ(rgb(box.face->eyes->left->bottomLid->fill), rgb(set.dark1));  // dark1 for both tints
    EXPECT_EQ(box.cIndex, int(k) + 1);
    // The step is the box's size plus a gap of 10, so the box at k = 5 stands at 130.6, 320.8.
    EXPECT_NEAR(box.x, (120.6 + 10) * (column - 1), 1e-9);
    EXPECT_NEAR(box.y, (150.4 + 10) * (row - 1), 1e-9);
    EXPECT_EQ(box.image->name, "letter " + box.data);
    EXPECT_NEAR(box.face->xScale, 0.1, 1e-12);
    EXPECT_TRUE(box.isVisible);
    EXPECT_TRUE(closed(&box));
  }
  EXPECT_EQ(rgb(m->boxes()[14]->face->graphics->fill), rgb(m->boxes()[0]->face->graphics->fill));  // row 8, row 1
  EXPECT_NE(rgb(m->boxes()[2]->face->graphics->fill), rgb(m->boxes()[0]->face->graphics->fill));
  for (const auto& [letter, boxes] : byLetter(*m)) EXPECT_EQ(boxes.size(), 2u) << letter;
  // The gap after the last column and row does not count: 251.2 wide and 1273.2 high.
  EXPECT_NEAR(m->gridWidth(), 2 * 130.6 - 10, 1e-9);
  EXPECT_NEAR(m->gridHeight(), 8 * 160.4 - 10, 1e-9);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST_F(GridTest, TheOpenFirstBoxIgnoresATapAMissClosesAfterASecondAndMayBeOpenedAgain) {
  auto m = grid({.columns = 3, .rows = 2});
  auto [a, b] = memorytest::aMiss(*m);
  MemoryBox* c = nullptr;
  // Six boxes hold three letters, so there is a box that matches neither side of the miss.
  for (const auto& box : m->boxes())
    if (box->data != a->data && box->data != b->data) c = box.get();
  ASSERT_TRUE(c);

  tap(a);
  EXPECT_EQ(m->firstOpen(), a);
  EXPECT_EQ(sounds(), 1);
  EXPECT_EQ(m->grid->children().back().get(), a);  // the opening box comes to the front
  app.h().advance(800);
  EXPECT_EQ(a->lid->alpha(), 0);
  tap(a);  // silently nothing
  EXPECT_EQ(sounds(), 1);
  EXPECT_EQ(m->firstOpen(), a);
  EXPECT_FALSE(m->secondOpen());

  tap(b);
  EXPECT_EQ(m->secondOpen(), b);
  EXPECT_EQ(sounds(), 2);
  // Halfway through the second for which a miss stays open, when a tap elsewhere must open nothing
  // and make no sound.
  app.h().advance(500);
  EXPECT_TRUE(blocked(c));  // the miss's second reaches no box
  tap(c);
  EXPECT_TRUE(closed(c));
  EXPECT_EQ(sounds(), 2);
  // Now 1020 ms after the second tap. Both places are released as soon as closing starts, not when
  // the lids are back, which is why the next tap already counts as a first one.
  app.h().advance(520);  // the second is over: both close
  EXPECT_FALSE(m->firstOpen());
  EXPECT_FALSE(m->secondOpen());
  EXPECT_FALSE(blocked(a));
  tap(a);  // while its lid is still coming back
  EXPECT_EQ(m->firstOpen(), a);
  // Long enough for both lids: the reopened one folds away again while the other finishes closing.
  app.h().advance(800);
  EXPECT_EQ(a->lid->alpha(), 0);
  EXPECT_TRUE(closed(b));
  EXPECT_EQ(m->matchedCount(), 0);
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST_F(GridTest, APairBurstsStarsSaysTheLetterAndStaysOpenAndItsBoxesTakeNoTapAgain) {
  auto m = grid({.columns = 3, .rows = 2});
  MemoryBox* a = m->boxes().front().get();
  MemoryBox* b = memorytest::partnerOf(*m, a);
  // The sound is looked up by the letter's position in the alphabet, passed as text, not by the
  // letter itself.
  const std::string name = game::letterNameSound(app.g().language, std::to_string(a->position));
  tap(a);
  tap(b);
  // Counts boxes, not pairs. No time has passed since the second tap, so the match, its stars and
  // its sound all belong to that tap.
  EXPECT_EQ(m->matchedCount(), 2);
  EXPECT_TRUE(a->matched && b->matched);
  EXPECT_FALSE(m->firstOpen());
  EXPECT_EQ(memorytest::played(*app.audio(), name), 1);
  int stars = 0;
  // The stars are children of the memory object itself, not of the inner grid that holds the
  // boxes.
  for (const auto& child : m->children()) stars += child->name == "pair stars";
  EXPECT_EQ(stars, 2);
  EXPECT_GT(engine::tweens().countOn(*a->face->arms->Left), 0u);  // both faces play an idle animation
  EXPECT_GT(engine::tweens().countOn(*b->face->arms->Left), 0u);
  app.h().advance(1000);
  EXPECT_TRUE(blocked(m->boxes().back().get()));  // 1500 ms with nothing to run at the end
  app.h().advance(600);
  EXPECT_FALSE(blocked(m->boxes().back().get()));
  EXPECT_EQ(a->lid->alpha(), 0);
  // The lids are already open and the blocker is gone, so only the matched state can be turning
  // these taps away.
  const int before = sounds();
  tap(a);
  tap(b);
  EXPECT_EQ(sounds(), before);
  EXPECT_FALSE(m->firstOpen());
  EXPECT_TRUE(app.h().log().lines().empty());
}

TEST_F(GridTest, TheGridFinishesOnceDuringTheLastPairsCheckBeforeItsFacesMove) {
  // Shuffle mode adds a fade on the boxes themselves, so the order of events is checked with and
  // without it.
  for (bool shuffle : {false, true}) {
    SCOPED_TRACE(shuffle);
    auto m = grid({.columns = 3, .rows = 2, .shuffleMode = shuffle});
    int finished = 0;
    std::vector<MemoryBox*> last;
    // Starts at a value that cannot pass, so a handler that never ran would not look like one that
    // found no tweens.
    size_t lastTweens = 99;
    m->onGameFinished.connect(show, [&] {
      ++finished;
      lastTweens = 0;
      // Arms and boxes are both counted: the idle animation moves the arms, the shuffle fade works
      // on the box. Zero means the signal came before either was started.
      for (auto* box : last)
        lastTweens += engine::tweens().countOn(*box->face->arms->Left) + engine::tweens().countOn(*box);
      EXPECT_EQ(m->matchedCount(), 6);
    });
    auto pairs = byLetter(*m);
    size_t n = 0;
    for (auto& [letter, boxes] : pairs) {
      // Filled in before the last pair is tapped, because the handler runs inside the second of
      // those taps and reads it.
      if (++n == pairs.size()) last = boxes;
      tap(boxes[0]);
      tap(boxes[1]);
      EXPECT_EQ(finished, n == pairs.size() ? 1 : 0);
      // Outlasts the pair's blocker in both modes, 1500 ms in the plain one and 1600 ms in shuffle
      // mode, so the next taps get through.
      app.h().advance(1700);
    }
    EXPECT_EQ(lastTweens, 0u);
    // A further wait shows that nothing left over from the last pair sends the signal again.
    app.h().advance(3000);
    EXPECT_EQ(finished, 1);
    m->removeSelf();
  }
}

TEST_F(GridTest, TheWithheldPairIsInvisibleAndUntouchableFromTheStartAndTheGridFinishesWithoutIt) {
  const struct {
    int columns, rows, finishAt;
  } cases[] = {{4, 2, 6}, {4, 3, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.finishAt);
    auto m = grid({.columns = c.columns, .rows = c.rows, .finishAt = c.finishAt});
    int finished = 0;
    m->onGameFinished.connect(show, [&] { ++finished; });
    std::vector<MemoryBox*> hidden;
    for (const auto& box : m->boxes())
      if (!box->isVisible) hidden.push_back(box.get());
    ASSERT_EQ(hidden.size(), 2u);
    // The two hidden boxes must share a letter; hiding halves of two pairs would leave boxes that
    // can never be matched.
    EXPECT_EQ(hidden[0]->data, hidden[1]->data);
    EXPECT_EQ(m->finishTarget(), c.finishAt);
    tap(hidden[0]);
    tap(hidden[1]);
    EXPECT_FALSE(m->firstOpen());
    EXPECT_EQ(sounds(), 0);
    for (auto& [letter, boxes] : byLetter(*m)) {
      // Looking at one box is enough, since the pair was shown above to be hidden together.
      if (!boxes[0]->isVisible) continue;
      tap(boxes[0]);
      tap(boxes[1]);
      app.h().advance(1600);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m->matchedCount(), c.finishAt);
    // The next case expects no sound after its taps on hidden boxes, so this case's sounds are
    // wiped first.
    app.audio()->calls.clear();
    m->removeSelf();
  }
}

TEST_F(GridTest, InShuffleModeAPairFadesAndExactlyTwoPairsOfBoxesTradeSlotsUntilTwoAreLeft) {
  auto m = grid({.columns = 4, .rows = 3, .shuffleMode = true});
  auto pairs = byLetter(*m);
  size_t n = 0;
  for (auto& [letter, boxes] : pairs) {
    SCOPED_TRACE(letter);
    ++n;
    std::map<const MemoryBox*, int> slotBefore;
    // The slots are noted before the taps because a swap rewrites the index on the box, and both
    // the count and the progress below need the old one.
    for (const auto& box : m->boxes()) slotBefore[box.get()] = box->cIndex;
    tap(boxes[0]);
    tap(boxes[1]);
    // The box keeps its index after the match, but looking that slot up no longer finds it, so the
    // swap cannot pick it.
    EXPECT_FALSE(m->boxInSlot(boxes[0]->cIndex));  // withdrawn at once
    EXPECT_FALSE(m->boxInSlot(boxes[1]->cIndex));
    app.h().advance(990);
    EXPECT_EQ(boxes[0]->alpha(), 1);  // the fade waits a second
    // Now at 1510 ms: the fade is over, but the blocker holds until 1600.
    app.h().advance(520);
    EXPECT_EQ(boxes[0]->alpha(), 0);
    EXPECT_EQ(boxes[1]->alpha(), 0);
    EXPECT_TRUE(blocked(boxes[0]));  // 1600 ms in all
    // Now at 1660 ms. The slots change hands when the swap starts at 1600, while the boxes stand
    // still until 1700.
    app.h().advance(150);  // the swap has begun; its moves wait 100 ms
    int moved = 0;
    std::set<int> slots;
    for (const auto& box : m->boxes()) {
      if (box->matched) continue;
      moved += box->cIndex != slotBefore[box.get()];
      slots.insert(box->cIndex);
      // Box and grid must agree on the slot in both directions. With as many distinct slots as
      // standing boxes, no two boxes can share one.
      EXPECT_EQ(m->boxInSlot(box->cIndex), box.get());
    }
    const int standing = 12 - 2 * int(n);
    EXPECT_EQ(int(slots.size()), standing);
    // Two exchanges move four boxes, so at least four must be standing. After the first pair 10
    // stand and 4 move; after the fourth the 4 left all move; after the fifth only 2 stand and
    // none does.
    EXPECT_EQ(moved, standing >= 4 ? 4 : 0);
    // The moves wait 100 ms, then run out fast (outExpo over 800 ms).
    auto progress = [&](const MemoryBox& box) {
      // Gives 0 at the old slot and 1 at the new one. It is asked only of boxes that changed slot,
      // as the two points would otherwise coincide and the division be zero by zero.
      const engine::Point from = m->slotPosition(slotBefore[&box]), to = m->slotPosition(box.cIndex);
      return std::hypot(box.x - from.x, box.y - from.y) / std::hypot(to.x - from.x, to.y - from.y);
    };
    for (const auto& box : m->boxes()) {
      if (!box->matched && box->cIndex != slotBefore[box.get()]) {
        EXPECT_EQ(progress(*box), 0);
      }
    }
    // Reaches 1810 ms, 110 ms into the move. The usual outExpo curve gives 1 - 2^(-10 · 110 /
    // 800), about 0.61, where an even pace would be at 0.14.
    app.h().advance(150);
    for (const auto& box : m->boxes())
      if (!box->matched && box->cIndex != slotBefore[box.get()]) {
        EXPECT_GT(progress(*box), 0.5);
        EXPECT_LT(progress(*box), 0.9);
      }
    // Runs past the end of the moves at 2500 ms, so the next pair is tapped on boxes at rest.
    app.h().advance(800);
    for (const auto& box : m->boxes()) {
      if (box->matched) continue;
      const engine::Point at = m->slotPosition(box->cIndex);
      EXPECT_NEAR(box->x, at.x, 1e-6);
      EXPECT_NEAR(box->y, at.y, 1e-6);
    }
  }
  EXPECT_EQ(m->matchedCount(), 12);
}

TEST_F(GridTest, LeavingEndsEveryWaitItsBlockerAndEveryTweenOfTheGrid) {
  auto m = grid({.columns = 4, .rows = 3, .shuffleMode = true});
  auto [a, b] = memorytest::aMiss(*m);
  tap(a);
  tap(b);
  MemoryBox* c = nullptr;
  for (const auto& box : m->boxes())
    if (box.get() != a && box.get() != b && !c) c = box.get();
  ASSERT_TRUE(blocked(c));
  show.endOwnership();
  // Longer than the miss's second, so a close that had survived the owner would have run by now.
  app.h().advance(1200);
  EXPECT_TRUE(app.g().Overlay->global_overlays().empty());
  EXPECT_FALSE(blocked(c));
  EXPECT_EQ(m->secondOpen(), b);  // the close never ran
  EXPECT_EQ(engine::tweens().countOwnedBy(show.token()), 0u);
  EXPECT_EQ(engine::timers().countOwnedBy(show.token()), 0u);

  // A grid taken away while its owner lives runs nothing on itself later.
  engine::Owner stays;
  // The show has already ended, so this grid gets a living owner of its own; only its removal can
  // stop the wait.
  auto n = Memory::construct({.columns = 3, .rows = 2, .owner = stays.token()});
  app.stage().insert(n);
  auto [c1, c2] = memorytest::aMiss(*n);
  tap(c1);
  tap(c2);
  // Takes it off the stage, but the pointer held here keeps the object alive to be inspected
  // afterwards.
  n->removeSelf();
  app.h().advance(1200);
  EXPECT_EQ(n->secondOpen(), c2);  // the miss's close never ran
  EXPECT_TRUE(app.g().Overlay->global_overlays().empty());
  EXPECT_TRUE(app.h().log().lines().empty());
}

// Bad input, on a resource tree with files taken out or added.
struct BadInput : ::testing::Test {
  // Held by pointer because the app is made and launched in separate steps, inside each test.
  std::unique_ptr<GameApp> app;
  engine::Owner show;

  // The letter the deal takes first with this seed.
  static std::string firstDealt(uint32_t seed) {
    // A short-lived app on the full resources supplies the alphabet. It repeats the deal's own
    // seed and shuffle, so the letter in front is the one the deal will try first, and it is gone
    // before the test launches its app.
    GameApp probe({.bare = true});
    auto alphabet = game::alphabetLetters(*probe.g().localization, probe.g().letters_to_code);
    engine::rng().seed(seed);
    engine::rng().shuffle(alphabet);
    return alphabet.front().id;
  }
  void launch(const std::vector<std::string>& missing, const std::vector<std::string>& extra = {}) {
    // The order matters: the app must exist to provide its directory, and the altered tree must be
    // in place there before the launch reads it.
    app = std::make_unique<GameApp>();
    const auto res = app->dir() / "res";
    memorytest::linkTreeWithout(QUORVEL_RESOURCES_DIR, res, missing, extra);
    app->launch({.bare = true, .resourceDir = res.string()});
  }
  std::shared_ptr<Memory> deal(uint32_t seed) {
    // Seeded right before the deal, so that random numbers drawn during the launch cannot change
    // which letters come up.
    engine::rng().seed(seed);
    auto m = Memory::construct({.columns = 3, .rows = 2, .owner = show.token()});
    app->stage().insert(m);
    return m;
  }
  // Plays a pair through touches: the grid still works.
  void playAPair(Memory& m) {
    MemoryBox* a = m.boxes().front().get();
    for (const MemoryBox* box : {a, memorytest::partnerOf(m, a)}) {
      const engine::Point c = centreOf(*box->bottom);
      app->h().tap(c.x, c.y);
    }
    EXPECT_EQ(m.matchedCount(), 2);
  }
};

TEST_F(BadInput, AMissingBoxPictureLogsOneLineAndTheBoxesDrawPlainPanels) {
  launch({"Assets/Interface/box-top.png", "Assets/Interface/box-top-hd.png"});
  auto m = deal(1);
  // One line for six boxes: the missing picture is reported once, not per box.
  EXPECT_EQ(app->h().log().lines().size(), 1u);
  EXPECT_EQ(app->logged("image not found: Assets/Interface/box-top.png"), 1);
  for (const auto& box : m->boxes()) {
    // The loss is confined to the lid; the inside still shows its own picture.
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::Image>(box->bottom));
    EXPECT_FALSE(std::dynamic_pointer_cast<engine::Image>(box->lid));
  }
  playAPair(*m);
  EXPECT_EQ(app->h().log().lines().size(), 1u);
}

TEST_F(BadInput, ALetterWithoutItsSilhouetteLogsOneLineAndAnotherLetterTakesItsPlace) {
  // Picking the first letter of this seed's deal makes sure the missing file is actually met. The
  // deal below must use the same seed.
  const std::string gone = firstDealt(5);
  launch({"Assets/Quorvel/Puzzles/" + gone + "/shadow.png", "Assets/Quorvel/Puzzles/" + gone + "/shadow-hd.png"});
  auto m = deal(5);
  EXPECT_EQ(app->h().log().lines().size(), 1u);
  EXPECT_EQ(app->logged("image not found: " + game::letterSilhouette(gone)), 1);
  // The grid is still full, so a later letter of the shuffle has filled the gap.
  EXPECT_EQ(m->boxes().size(), 6u);
  for (const auto& box : m->boxes()) EXPECT_NE(box->data, gone);
  playAPair(*m);
  EXPECT_EQ(app->h().log().lines().size(), 1u);
}

TEST_F(BadInput, AStoredFaceRecordCountsWhenWellFormedAndAMalformedOneGivesTheDefaultFace) {
  const std::string id = firstDealt(9);
  const struct {
    const char* what;
    engine::JsonValue stored;
    int eyeColor, mouth;
  } cases[] = {{"well formed", {{"eyeColor", 3}, {"mouth", 7}}, 3, 7}, {"not a table", "eyes", 1, 1}};
  launch({}, {game::faceSettingsKey(id)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Saved before the deal, because the faces are expected to carry the stored record as soon as
    // the grid is built. The second case overwrites the first under the same key.
    app->g().preference->save({{game::faceSettingsKey(id), c.stored}});
    auto m = deal(9);
    auto boxes = byLetter(*m)[id];
    // Stops the test if the letter was not dealt, since the loop below would then check nothing
    // and pass.
    ASSERT_EQ(boxes.size(), 2u);
    for (auto* box : boxes) {
      EXPECT_EQ(box->face->getConfig()->eyeColor, c.eyeColor);
      EXPECT_EQ(box->face->getConfig()->mouth, c.mouth);
    }
    playAPair(*m);
    m->removeSelf();
    // The pair just played still holds its blocker, which would swallow the next case's taps.
    // Ending the show ends that wait, and the next deal takes a new token from it.
    show.endOwnership();
    app->h().advance(100);
  }
}

}  // namespace
