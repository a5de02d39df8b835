/*
 * Turns the current alphabet into a shuffled deck in which each chosen letter lies twice. The list
 * of letters with their ids is made first and handed to the dealing step, which picks the drawable
 * ones and doubles them.
 */
#include "game/letter_games/memory/memory_deck.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/services/localization.h"

namespace game {

std::vector<DeckLetter> alphabetLetters(const Localization& localization, std::span<const LetterRow> table) {
  std::vector<DeckLetter> out;
  for (int p = 1; p <= localization.get_alphabet_count(); ++p) {
    const auto letter = localization.get(std::to_string(p));
    const std::string_view id = letter ? letterIdFor(table, *letter) : std::string_view{};
    if (id.empty()) {
      engine::logLine("memory: the letter at " + std::to_string(p) + " has no puzzle; left out");
      continue;
    }
    // The alphabet position is kept as it is, so letters left out earlier leave gaps in the
    // numbering.
    out.push_back({std::string(id), p});
  }
  return out;
}

std::vector<DeckLetter> dealDeck(std::vector<DeckLetter> alphabet, int pairs,
                                 const std::function<bool(DeckLetter&)>& drawable) {
  // This first shuffle decides which letters are dealt; the second only mixes where the copies
  // lie.
  engine::rng().shuffle(alphabet);
  std::vector<DeckLetter> letters;
  for (auto& letter : alphabet) {
    if (int(letters.size()) >= pairs) break;
    // A size the predicate writes goes into the copy pushed here, and so into both cards.
    if (!drawable || drawable(letter)) letters.push_back(letter);
  }
  if (int(letters.size()) < pairs)
    engine::logLine("memory: " + std::to_string(letters.size()) + " letters for " + std::to_string(pairs) +
                    " pairs; dealing those");
  std::vector<DeckLetter> deck = letters;
  deck.insert(deck.end(), letters.begin(), letters.end());
  engine::rng().shuffle(deck);
  return deck;
}

}  // namespace game
