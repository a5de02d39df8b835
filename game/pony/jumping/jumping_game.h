#pragma once
// The jumping game: the pony on a row of stepping stones in the night sky. The left
// button hops it one field on, the right one two. A field without a stone costs a life,
// and balloons carry the pony back to the stone before the gap; on the finish stones it
// dances with the unicorn, fireworks go off and the game ends with a star per life
// left. The third fall ends it at once with none.
//
// A hop's landing is judged at its top, while the track still scrolls. From a fall the
// buttons are dead until the pony stands again (1800 ms): the drop, the balloons' lift
// and the little settle on the stone. No pause: it goes on under the pause dialog.
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/jumping/jumping_backdrop.h"
#include "game/pony/jumping/jumping_bar.h"
#include "game/pony/jumping/jumping_buttons.h"
#include "game/pony/jumping/jumping_lives.h"
#include "game/pony/jumping/jumping_pony.h"
#include "game/pony/jumping/jumping_stage.h"
#include "game/pony/pony_game.h"
#include "game/services/overlay.h"

namespace game::jumping {

class Jumping : public PonyGame {
 public:
  static constexpr double kJumpTime = 650, kLength = 10000, kBarScale = 1.25;
  static constexpr double kDropBy = 250, kDropMs = 400, kLiftMs = 1000, kSettleUp = 20, kSettleMs = 300,
                          kSettleDownMs = 100;
  static constexpr double kDanceDelayMs = 1000, kApplauseDelayMs = 1000;
  static constexpr double kShortScroll = 50, kLongScroll = 100;

  // Over a screen of w by h, on a track drawn at random or the one given.
  static std::shared_ptr<Jumping> construct(double w, double h, const std::vector<int>& track = {});
  static std::shared_ptr<PonyGame> constructForShell();
  ~Jumping() override;

  void clean() override;

  // What a test looks at.
  const std::shared_ptr<JumpingStage>& stage() const { return stage_; }
  const std::shared_ptr<JumpingPony>& pony() const { return pony_; }
  const std::shared_ptr<JumpingLives>& lives() const { return lives_; }
  const std::shared_ptr<JumpingBar>& bar() const { return bar_; }
  const std::shared_ptr<JumpingBackdrop>& backdrop() const { return backdrop_; }
  const std::shared_ptr<HopButtons>& buttons() const { return buttons_; }
  bool inputEnabled() const { return round_ && round_->inputEnabled; }
  bool finished() const { return round_ && round_->finished; }
  double lastProgress() const { return lastProgress_; }

 private:
  // What one game holds while it runs; clean drops it.
  struct Round {
    KitSheet sheet;
    bool finished = false, inputEnabled = true;
    std::shared_ptr<TimedWait> finaleEnd;
  };

  bool press(int hops);
  void landed();
  void fall();
  void rescue();
  void finish();

  engine::Owner life_;  // everything the game schedules; ended by clean
  std::unique_ptr<Round> round_;
  double w_ = 0, h_ = 0, lastProgress_ = 0;
  std::shared_ptr<JumpingBackdrop> backdrop_;
  std::shared_ptr<JumpingBar> bar_;
  std::shared_ptr<JumpingPony> pony_;
  std::shared_ptr<JumpingStage> stage_;
  std::shared_ptr<JumpingLives> lives_;
  std::shared_ptr<HopButtons> buttons_;
};

}  // namespace game::jumping
