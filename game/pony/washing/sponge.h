#pragma once
// The sponge of the second stage: it pulses while held and leaves four soap bubbles
// rising on each reported move.
#include "game/pony/washing/washing_tool.h"

namespace game::washing {

class Sponge : public WashingTool {
 public:
  static std::shared_ptr<Sponge> construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner);
  void animate() override;
  void stopAnimate() override;
  void emitSoapBubbles();

 protected:
  void beforeReport() override { emitSoapBubbles(); }
};

}  // namespace game::washing
