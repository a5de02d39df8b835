// The difficulty pair: what is ticked, what is saved, what the board then reads.
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/store/preferences.h"
#include "game/puzzle/board_layout.h"
#include "game/puzzle/difficulty_choice.h"
#include "game/services/globals.h"
#include "game/services/settings.h"
#include "support/scratch_dir.h"

namespace {

using game::DifficultyBox;
using game::DifficultyTicks;

// Checks the difficulty rules without opening a scene. One test turns a stored value into ticks
// through difficultyFrom and ticksFor, where the match is exact: "Hard" with a capital ticks easy,
// just as an unset value does. The other feeds taps to a single Globals with its own preference
// store.
TEST(PuzzleDifficulty, OnlyAStoredHardTicksHard) {
  const struct {
    std::optional<std::string> stored;
    DifficultyTicks ticks;
  } cases[] = {{std::nullopt, {true, false}}, {"easy", {true, false}}, {"hard", {false, true}},
               {"Hard", {true, false}},       {"medium", {true, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(unset)"));
    EXPECT_EQ(game::ticksFor(game::difficultyFrom(c.stored)), c.ticks);
  }
}

TEST(PuzzleDifficulty, ATapTicksItsBoxSavesAndSetsTheReturnZone) {
  testsupport::ScratchDir dir;
  engine::App app{{.steppedClock = true}};
  game::Globals g(app);
  // The store's file lies in the scratch folder. dir is declared before g, so it is destroyed
  // after g has let go of the store.
  g.preference = std::make_unique<engine::Preferences>(dir / "preferences.db");
  const struct {
    DifficultyBox box;
    DifficultyTicks ticks;
    const char* saved;
    double zone;
  } taps[] = {{DifficultyBox::Hard, {false, true}, "hard", 5},
              {DifficultyBox::Hard, {false, true}, "hard", 5},  // the ticked box stays ticked
              {DifficultyBox::Easy, {true, false}, "easy", 15}};
  // The rows run in order on the same state, so the Easy row has to undo a saved "hard".
  for (const auto& t : taps) {
    SCOPED_TRACE(t.saved);
    EXPECT_EQ(game::tapDifficultyBox(g, t.box), t.ticks);
    EXPECT_EQ(g.dificulty, t.saved);
    EXPECT_EQ(g.preference->getValue("dificulty"), t.saved);
    EXPECT_EQ(game::returnTolerance(g.dificulty), t.zone);
  }
}

}  // namespace
