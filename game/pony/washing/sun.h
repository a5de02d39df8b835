#pragma once
// The sun of the fourth stage: its glow ring pulses while held; its hit area is its disc.
// It comes and goes whole, with bursts tinted in its own orange.
#include "game/pony/washing/washing_tool.h"

namespace game::washing {

class Sun : public WashingTool {
 public:
  static constexpr const char* kBurstTint = "ffb400";
  static std::shared_ptr<Sun> construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner);
  void animate() override;
  void stopAnimate() override;
  const std::shared_ptr<engine::Image>& ring() const { return ring_; }

 private:
  std::shared_ptr<engine::Image> ring_;
};

}  // namespace game::washing
