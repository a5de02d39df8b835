#pragma once
// The letter picker's paging: five letters a page, which letters of the alphabet it can
// show, what counts as a tap, and the squeeze a page change plays on each letter.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "game/letters/letter_table.h"

namespace game {

inline constexpr int kLettersPerPage = 5;
inline constexpr double kCellSize = 120;
inline constexpr double kCellPitch = kCellSize * 1.1;
inline constexpr double kTapSlop = 5;  // a finger that moves this far is a swipe

struct PickerLetter {
  int position = 0;  // 1-based alphabet position
  std::string key;   // the letter as the alphabet writes it
  std::string id;    // its puzzle folder
  int page = 0;      // 1-based
  double cellX = 0;  // within its page
};

// The alphabet's letters that the table knows, in alphabet order; each letter the
// table lacks is left out with one console line. Positions and pages stay those of the
// alphabet, so colours and the next-letter order agree with the puzzle screen.
std::vector<PickerLetter> pickerLetters(int alphabetCount, const std::function<std::optional<std::string>(int)>& letterAt,
                                        std::span<const LetterRow> table);

int pageOfPosition(int position);
int pageCount(int alphabetCount);
// The page to open: the remembered one when it still exists, else the first.
int openingPage(std::optional<int> remembered, int pages);
// A release less than the slop from the press on both axes.
bool isTap(engine::Point pressed, engine::Point released);
// The position after `position`, wrapping to 1 after the last.
int nextPosition(int position, int alphabetCount);

// A page change bunches the letters: towards the left on a move to the next page
// ("left"), towards the right otherwise; c is the letter's column 0 … 4.
double squeezeOffset(int column, bool towardsNextPage);

}  // namespace game
