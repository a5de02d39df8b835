#pragma once
// The finale of every won pony game: ten bursts of small circles or stars at the ten
// points of the screen in shuffled order, one every 200 ms from 200 ms, then the game's
// end 4500 ms after the start. Its waits carry no tag, so a game's pause holds none of
// them; they belong to `owner`, which the game ends when it is cleaned, so that no burst
// and no end reach a game that has gone.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"
#include "game/services/overlay.h"

namespace game {

struct Fireworks {
  static constexpr int kBursts = 10;
  static constexpr double kStepMs = 200, kEndMs = 4500;

  // The ten points of a screen of w by h, in their listed order.
  static std::array<engine::Point, kBursts> points(double w, double h);

  // Starts the finale over `game` (its bursts go on top of it); returns the end wait,
  // hidden (no input blocker), for the game to keep.
  static std::shared_ptr<TimedWait> launch(engine::Group& game, double w, double h, std::function<void()> onEnd,
                                           engine::OwnerToken owner);
};

}  // namespace game
