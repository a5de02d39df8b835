#pragma once
// The moving-shadows game: one round of five letters after another for as long as the
// child stays, each from a fresh shuffle of the current language's alphabet, with the
// book's cheer between rounds. It keeps no score and never ends by itself.
//
// After a round three waits start together, each blocking touches (not the back key):
// the cheer at 1.5 s, onNextLevel at 3.5 s, the next round at 7 s. They belong to the
// owner given (the scene's show) and hold weak handles, so leaving ends them all.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "game/letter_games/moving_shadows/shadows_round.h"
#include "game/letters/letter_table.h"

namespace game {

class TimedWait;

class MovingShadowsGame : public engine::Group {
 public:
  static constexpr double kCheerMs = 1500, kNextLevelMs = 3500, kNextRoundMs = 7000;
  static constexpr double kBookDropMs = 2300;

  // Picks the letter table of the current language, shuffles its alphabet and starts the
  // first round.
  static std::shared_ptr<MovingShadowsGame> construct(engine::OwnerToken owner = {});

  // Stops the round's spawning and every round-wide tween, and the waits still pending.
  void clean();
  engine::Signal<> onNextLevel;

  const std::shared_ptr<MovingShadowsRound>& round() const { return round_; }
  const std::vector<std::string>& alphabet() const { return alphabet_; }
  std::span<const LetterRow> letters() const { return letters_; }
  int roundsStarted() const { return rounds_; }

 private:
  void startRound();
  void roundComplete();
  void cheer();

  engine::OwnerToken owner_;
  std::span<const LetterRow> letters_;
  std::vector<std::string> alphabet_;
  std::shared_ptr<MovingShadowsRound> round_;
  std::vector<std::shared_ptr<TimedWait>> waits_;
  int rounds_ = 0;
  bool cleaned_ = false;
};

}  // namespace game
