#pragma once
// Which letters a memory grid deals: the current alphabet shuffled, the first letters of
// it that can be drawn, each twice, shuffled again.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/letters/letter_table.h"

namespace game {

class Localization;

struct DeckLetter {
  std::string id;    // the letter's id, its puzzle folder
  int position = 0;  // in the alphabet, from 1: the stem of its spoken name
  double w = 0, h = 0;  // the silhouette's own size
};

// The alphabet in order, each letter with its id in `table`. A letter the table lacks
// logs one line and is left out.
std::vector<DeckLetter> alphabetLetters(const Localization& localization, std::span<const LetterRow> table);

// The deck of `pairs` pairs: the alphabet shuffled, the first letters that `drawable`
// takes (it may fill in the size), twice, shuffled. Fewer drawable letters than pairs
// logs one line and deals what there is.
std::vector<DeckLetter> dealDeck(std::vector<DeckLetter> alphabet, int pairs,
                                 const std::function<bool(DeckLetter&)>& drawable);

}  // namespace game
