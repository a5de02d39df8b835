#pragma once
// The race no card opens: the running game, run to its end with nothing after it. Its
// shell never hears an end, so no completed dialog comes; the back button and key lead
// away as in every pony game.
#include <memory>

#include "game/pony/pony_game.h"
#include "game/pony/running/running_game.h"

namespace game::running {

class Racing : public PonyGame {
 public:
  static std::shared_ptr<PonyGame> constructForShell();
  void clean() override { if (race_) race_->clean(); }
  const std::shared_ptr<Running>& race() const { return race_; }

 private:
  std::shared_ptr<Running> race_;
};

}  // namespace game::running
