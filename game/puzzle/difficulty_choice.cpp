/*
 * Keeps the difficulty choice in the global: a tap sets it first, saves it when a preference store
 * exists, then derives the ticks from the new value.
 */
#include "game/puzzle/difficulty_choice.h"

#include "engine/store/preferences.h"
#include "game/services/globals.h"

namespace game {

DifficultyTicks ticksFor(std::string_view dificulty) {
  return dificulty == "hard" ? DifficultyTicks{false, true} : DifficultyTicks{true, false};
}

DifficultyTicks tapDifficultyBox(Globals& g, DifficultyBox box) {
  g.dificulty = box == DifficultyBox::Hard ? "hard" : "easy";
  if (g.preference) g.preference->save({{"dificulty", g.dificulty}});
  return ticksFor(g.dificulty);
}

}  // namespace game
