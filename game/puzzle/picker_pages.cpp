/*
 * Holds the picker's arithmetic apart from its scene: plain functions over 1-based positions and
 * pages that keep no state. All page and column sums start from the alphabet position, which keeps
 * them in agreement with each other.
 */
#include "game/puzzle/picker_pages.h"

#include <cmath>

#include "engine/core/log.h"

namespace game {

std::vector<PickerLetter> pickerLetters(int alphabetCount, const std::function<std::optional<std::string>(int)>& letterAt,
                                        std::span<const LetterRow> table) {
  std::vector<PickerLetter> letters;
  for (int position = 1; position <= alphabetCount; ++position) {
    auto key = letterAt(position);
    if (!key) {
      engine::logLine("letter picker: the alphabet has no letter at " + std::to_string(position));
      continue;
    }
    auto id = letterIdFor(table, *key);
    if (id.empty()) {
      engine::logLine("letter picker: no puzzle for the letter \"" + *key + "\"; left out");
      continue;
    }
    letters.push_back({position, *key, std::string(id), pageOfPosition(position),
                       ((position - 1) % kLettersPerPage) * kCellPitch});
  }
  return letters;
}

// With five letters a page, position 5 gives 4 / 5 + 1 = 1 and position 6 gives 5 / 5 + 1 = 2.
int pageOfPosition(int position) { return (position - 1) / kLettersPerPage + 1; }

int pageCount(int alphabetCount) { return alphabetCount <= 0 ? 0 : pageOfPosition(alphabetCount); }

int openingPage(std::optional<int> remembered, int pages) {
  return remembered && *remembered >= 1 && *remembered <= pages ? *remembered : 1;
}

bool isTap(engine::Point pressed, engine::Point released) {
  return std::abs(released.x - pressed.x) < kTapSlop && std::abs(released.y - pressed.y) < kTapSlop;
}

int nextPosition(int position, int alphabetCount) { return position + 1 > alphabetCount ? 1 : position + 1; }

double squeezeOffset(int column, bool towardsNextPage) {
  // Towards the next page column 0 stays put and column 4 moves by -80; the other way column 0
  // moves by 100 and column 4 by 20.
  return towardsNextPage ? -20.0 * column : 20.0 * (kLettersPerPage - column);
}

}  // namespace game
