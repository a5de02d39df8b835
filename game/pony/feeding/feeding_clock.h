#pragma once
// The clock in the top right corner: its hand turns back through one full turn as the
// time runs out, over a translucent red pie from 12 o'clock to the hand. The pie is made
// anew at every update.
#include <memory>

#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::feeding {

class FeedingClock : public engine::Group {
 public:
  static constexpr double kPieRadius = 50, kPieScale = 0.5, kPieAlpha = 0.5;
  // Its origin is the centre of the face; it shows the full time.
  static std::shared_ptr<FeedingClock> construct(const KitSheet& sheet);

  // p: the time left, 0 to 1.
  void setTimeProgress(double p);

  const engine::GroupPtr& pie() const { return pie_; }
  const std::shared_ptr<engine::Image>& hand() const { return hand_; }

 private:
  std::shared_ptr<engine::Image> face_, hand_;
  engine::GroupPtr pie_;
  bool maskMissing_ = false;  // said once; later pies go unmasked without a word
};

}  // namespace game::feeding
