#pragma once
// The feeding game, played against a 60-second clock: the child presses the button of the
// food on the first plate; the unicorn eats it, the chef cheers and the row moves on. The
// bar counts the foods towards 45 with stars at 20, 30 and 45; hearts come with the 21st,
// 31st and 46th. At the first tick past 60 s the fireworks finale runs and the game ends
// with 1 to 3 stars. The scene's pause dialog pauses the clock.
#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/feeding/feeding_bar.h"
#include "game/pony/feeding/feeding_buttons.h"
#include "game/pony/feeding/feeding_characters.h"
#include "game/pony/feeding/feeding_clock.h"
#include "game/pony/feeding/feeding_table.h"
#include "game/pony/pony_game.h"
#include "game/services/overlay.h"

namespace game::feeding {

class Feeding : public PonyGame {
 public:
  static constexpr double kPlaySeconds = 60, kTickMs = 1000, kFullBar = 45, kScale = 1.25;
  static constexpr const char* kTimerTag = "eatTimer";

  static int starsFor(int eaten);            // more than 45: 3, more than 30: 2, else 1
  static bool heartsAfter(int eatenBefore);  // 20, 30 and 45

  // Builds the game over a screen of w by h and starts it at once.
  static std::shared_ptr<Feeding> construct(double w, double h);
  static std::shared_ptr<PonyGame> constructForShell();
  ~Feeding() override;

  void clean() override;
  void pause() override;
  void resume() override;
  bool isPaused() const override { return paused_; }

  // What a test looks at.
  int eaten() const { return eaten_; }
  bool finaleStarted() const { return finaleStarted_; }
  bool cleaned() const { return !run_; }
  const std::shared_ptr<Table>& table() const { return table_; }
  const std::shared_ptr<FoodButtons>& buttons() const { return buttons_; }
  const std::shared_ptr<FeedingUnicorn>& unicorn() const { return unicorn_; }
  const std::shared_ptr<Chef>& chef() const { return chef_; }
  const std::shared_ptr<FeedingClock>& clock() const { return clock_; }
  const std::shared_ptr<FeedingBar>& bar() const { return bar_; }
  const std::shared_ptr<engine::Image>& pointer() const { return pointer_; }
  // The food order of this game, "" once cleaned.
  std::string foodOrder() const;

 private:
  // What one game owns: everything it scheduled, its sheet (and the sequences written
  // into its descriptor), its food order and its finale's end. clean drops it.
  struct Run {
    engine::Owner life;
    KitSheet sheet;
    std::shared_ptr<FoodOrder> order = std::make_shared<FoodOrder>();
    std::shared_ptr<TimedWait> finaleEnd;
  };

  void pressed(const std::string& value, engine::Image& target);
  void tick();
  void ticked();
  void launchFireworks();
  void showHint();
  static double nowMs();

  std::unique_ptr<Run> run_;
  double w_ = 0, h_ = 0;
  bool paused_ = false, finaleStarted_ = false;
  int eaten_ = 0;
  double startMs_ = 0, pausedAtMs_ = 0;
  std::shared_ptr<Table> table_;
  std::shared_ptr<FoodButtons> buttons_;
  std::shared_ptr<FeedingUnicorn> unicorn_;
  std::shared_ptr<Chef> chef_;
  std::shared_ptr<FeedingClock> clock_;
  std::shared_ptr<FeedingBar> bar_;
  std::shared_ptr<engine::Image> pointer_;
};

// The kitchen, drawn by the scene under the game (the game hangs its own lamp, so that
// a missing sheet is said once).
void feedingBackdrop(engine::Group& view);

}  // namespace game::feeding
