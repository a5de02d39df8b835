#pragma once
// The rain cloud of the third stage: held, it pulses and rains; its hit area is the rain
// below it.
#include "game/pony/washing/washing_tool.h"

namespace game::washing {

class RainCloud : public WashingTool {
 public:
  static std::shared_ptr<RainCloud> construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner);
  void animate() override;
  void stopAnimate() override;
  // Four drops from under the cloud, 75 ms apart.
  void rain();
};

}  // namespace game::washing
