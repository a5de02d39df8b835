#pragma once
// What cutting an animal costs: the screen flashes orange (taking every touch and tap
// meanwhile), the play area shakes fourteen times in shrinking steps and settles, and
// 3300 ms after the cut the flash is gone and play may go on.
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game::slicing {

inline constexpr int kShakes = 14;
inline constexpr double kShakeMs = 200, kFlashMs = 500, kFlashAlpha = 0.3;
inline constexpr double kPenaltyMs = (kShakes + 1) * kShakeMs + kFlashMs - kShakeMs;  // 3300

// Where the k-th shake (1 to 14) takes the layer: (0.1 W, −0.05 H) times (−0.9)^(k − 1).
engine::Point shakeOffset(int k, double W, double H);

class AnimalPenalty : public std::enable_shared_from_this<AnimalPenalty> {
 public:
  // Starts at once: the flash goes into `view` above `layer`, which shakes; `onEnd` runs
  // as the flash has faded and is removed. Everything belongs to `owner`.
  static std::shared_ptr<AnimalPenalty> start(engine::Group& view, engine::Group& layer, engine::Rect area,
                                              std::function<void()> onEnd, engine::OwnerToken owner);
  bool running() const { return running_; }
  const engine::ObjectPtr& flash() const { return flash_; }

 private:
  void finish();

  engine::ObjectPtr flash_;
  std::function<void()> onEnd_;
  bool running_ = true;
};

}  // namespace game::slicing
