#pragma once
// The running game: a race on a three-lane road. The pony gallops by itself, faster and
// faster; the child hops it a lane up or down to dodge logs and stones and to catch
// stars, which give a burst of speed. Past the finish line it slows to a stop by the
// figure waiting there; fireworks follow, and one to three stars by the race's time,
// pauses left out.
//
// The race counts 1/60 s steps of the clock, whatever the display's frame rate (a few
// catch-up steps after a long frame), so that its times and stars hold on a slow
// machine. A pause stops the steps, the trail and the pony's animation; the timed
// effects under way (a burst, a dizzy spell, a lane change, the finish's waits, the
// finale) run on.
#include <memory>

#include "engine/anim/frame_listeners.h"
#include "engine/core/owner.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/jumping/jumping_buttons.h"
#include "game/pony/pony_game.h"
#include "game/pony/running/running_bar.h"
#include "game/pony/running/running_clock.h"
#include "game/pony/running/running_pony.h"
#include "game/pony/running/running_road.h"
#include "game/services/overlay.h"

namespace game::running {

class Running : public PonyGame {
 public:
  static constexpr double kBarScale = 1.25, kLeadInMs = 2000;

  static std::shared_ptr<Running> construct(double w, double h, double aspectRatio);
  static std::shared_ptr<PonyGame> constructForShell();
  ~Running() override;

  void pause() override;
  void resume() override;
  bool isPaused() const override { return round_ && round_->paused; }
  void clean() override;

  // One step of the race: the bar, the speed, the road.
  void step();

  // What a test looks at.
  const std::shared_ptr<RunningRoad>& road() const { return road_; }
  const std::shared_ptr<RunningPony>& pony() const { return pony_; }
  const std::shared_ptr<RunningBar>& bar() const { return bar_; }
  const std::shared_ptr<jumping::HopButtons>& buttons() const { return buttons_; }
  double raceMs() const { return round_ ? round_->raceMs : -1; }
  long steps() const { return round_ ? round_->steps : 0; }

 private:
  // What one race holds while it runs; clean drops it.
  struct Round {
    KitSheet sheet;
    bool paused = false;
    double start = 0, pausedAt = 0, raceMs = -1;
    long steps = 0;
    RaceSteps clock;
    engine::FrameListenerId ticker = 0;
    std::shared_ptr<TimedWait> finaleEnd;
  };

  void startTicking();
  void stopTicking();
  bool press(int button);
  void finished();

  engine::Owner life_;
  std::unique_ptr<Round> round_;
  double w_ = 0, h_ = 0;
  std::shared_ptr<RunningRoad> road_;
  std::shared_ptr<RunningPony> pony_;
  std::shared_ptr<RunningBar> bar_;
  std::shared_ptr<jumping::HopButtons> buttons_;
};

}  // namespace game::running
