#pragma once
// The layer above the whole jigsaw scene that lets a shower of balloons fall through the
// screen once a picture is done, each popping at a tap. Its touch catcher `bg` takes no
// touches: the board, the tray and the back button answer from the start.
#include <memory>

#include "engine/core/signal.h"
#include "engine/display/object.h"

namespace game {

class CelebrationLayer {
 public:
  static constexpr int kBalloons = 30;
  static constexpr double kBalloonGapMs = 10, kBalloonLifeMs = 7000, kEndedAfterMs = 7500;

  // Starts the physics world with no gravity and makes the layer on top of `parent`.
  static std::shared_ptr<CelebrationLayer> construct(engine::Group& parent);

  const engine::GroupPtr& group() const { return group_; }
  const engine::ObjectPtr& bg() const { return bg_; }
  // Brings the layer to the front of its parent and starts the balloons.
  void play_smily();
  void play_baloons();
  void show_next_screen(int) {}
  // Raised 7500 ms after the balloons start, never once the layer is gone.
  engine::Signal<> onFXEnded;

 private:
  CelebrationLayer() = default;
  engine::GroupPtr group_;
  engine::ObjectPtr bg_;
};

}  // namespace game
