// The picker's pages, taps, remembered page and the letters it can show.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/puzzle/picker_pages.h"

namespace {

// The last page may be partly filled: 31 letters make six full pages and a seventh with one
// letter. lastPageFirst is a position counted from 1, (pages - 1) * 5 + 1, so 30 letters give 26
// and still six pages.
TEST(PuzzlePickerPages, FiveLettersAPageTheLastHoldingTheRest) {
  const struct {
    int letters, pages, lastPageFirst;
  } cases[] = {{26, 6, 26}, {30, 6, 26}, {31, 7, 31}, {5, 1, 1}, {1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(game::pageCount(c.letters), c.pages);
    EXPECT_EQ(game::pageOfPosition(c.lastPageFirst), c.pages);
  }
}

// Each axis is held to the limit separately, and 5 itself is already too far. The first case
// travels about 6.9 along the diagonal and is still a tap, while {30, 2} fails on x alone.
TEST(PuzzlePickerPages, ATapMovesLessThanFiveOnBothAxes) {
  const struct {
    double dx, dy;
    bool tap;
  } cases[] = {{4.9, 4.9, true}, {-4.9, 0, true}, {5, 0, false}, {0, 5, false}, {0, -5, false}, {30, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    EXPECT_EQ(game::isTap({100, 100}, {100 + c.dx, 100 + c.dy}), c.tap);
  }
}

TEST(PuzzlePickerPages, RememberedPageOpensOnlyWhileItExists) {
  EXPECT_EQ(game::openingPage(std::nullopt, 6), 1);
  EXPECT_EQ(game::openingPage(3, 6), 3);
  EXPECT_EQ(game::openingPage(6, 6), 6);
  EXPECT_EQ(game::openingPage(7, 6), 1);  // a longer alphabet's page after a language change
  EXPECT_EQ(game::openingPage(0, 6), 1);
}

TEST(PuzzlePickerPages, NextLetterWrapsAfterTheLast) {
  EXPECT_EQ(game::nextPosition(1, 26), 2);
  EXPECT_EQ(game::nextPosition(25, 26), 26);
  EXPECT_EQ(game::nextPosition(26, 26), 1);
}

TEST(PuzzlePickerPages, LettersTheTableLacksAreLeftOutWithOneLineEach) {
  const std::vector<std::string> alphabet{"A", "B", "Љ", "C", "D", "E", "Ñ"};
  // Positions count from 1, the vector from 0. "Љ" is position 3 and "Ñ" position 7.
  auto at = [&](int position) -> std::optional<std::string> { return alphabet[size_t(position - 1)]; };
  engine::LogCapture log;
  auto letters = game::pickerLetters(int(alphabet.size()), at, game::latinLetters());
  // Fatal on a mismatch, because the checks below index up to letters[5].
  ASSERT_EQ(letters.size(), 6u);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("Љ"));
  // Positions, pages and cells stay the alphabet's, so colours agree with the puzzle screen.
  EXPECT_EQ(letters[2].key, "C");
  EXPECT_EQ(letters[2].position, 4);
  // "C" is third in the result but keeps column 3 of page 1, the gap at "Љ" staying open. "Ñ" at
  // position 7 falls on page 2, column (7 - 1) % 5 = 1.
  EXPECT_DOUBLE_EQ(letters[2].cellX, 3 * 132);
  EXPECT_EQ(letters[5].id, "N2");
  EXPECT_EQ(letters[5].page, 2);
  EXPECT_DOUBLE_EQ(letters[5].cellX, 132);
}

// The offsets follow -20 * column to the left and 100 - 20 * column to the right, so neighbours
// close up by 20 either way. Column 2 gives -40 and 60.
TEST(PuzzlePickerPages, PageChangeBunchesTowardsTheSideMovedTo) {
  const struct {
    int column;
    double left, right;
  } cases[] = {{0, 0, 100}, {4, -80, 20}, {2, -40, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_DOUBLE_EQ(game::squeezeOffset(c.column, true), c.left);
    EXPECT_DOUBLE_EQ(game::squeezeOffset(c.column, false), c.right);
  }
}

}  // namespace
