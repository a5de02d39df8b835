#pragma once
// The bubbles rising in the soup for as long as the bowl lives: batches of one to three,
// each somewhere 50 to 200 from the centre, growing in and popping within two seconds.
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/object.h"
#include "game/letter_games/soup/soup_art.h"

namespace game {

struct SoupBubbles {
  static constexpr int kBatchMin = 1, kBatchMax = 3;
  static constexpr int kGapMinMs = 300, kGapMaxMs = 500;
  static constexpr int kNearest = 50, kFarthest = 200;
  static constexpr double kGrowMs = 2000, kFadeAfterMs = 1800, kFadeMs = 200;

  // Starts the batches in `layer` (centred on the bowl); the timer-only tweens between
  // them run on `clock` and, like every bubble's moves, belong to `owner`.
  static void start(const engine::GroupPtr& layer, const engine::ObjectPtr& clock, SoupArtPtr art,
                    engine::OwnerToken owner);
  // One bubble in the layer.
  static void blow(engine::Group& layer, const SoupArt& art, const engine::OwnerToken& owner);
};

}  // namespace game
