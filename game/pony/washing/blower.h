#pragma once
// The blower of the first stage: its air stream flickers and air puffs fly off to the
// right while it is held; its hit area lies to its right, where the air goes.
#include "game/pony/washing/washing_tool.h"

namespace game::washing {

class Blower : public WashingTool {
 public:
  static constexpr double kStreamX = 45, kStreamY = -10, kStepMs = 150;
  static std::shared_ptr<Blower> construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner);
  void animate() override;
  void stopAnimate() override;
  const std::shared_ptr<engine::Image>& stream() const { return stream_; }

 private:
  void flicker();
  void puffs();
  void puff(double delayMs);
  std::shared_ptr<engine::Image> stream_;
};

}  // namespace game::washing
