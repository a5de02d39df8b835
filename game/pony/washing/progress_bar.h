#pragma once
// The bar of the current washing stage: a fill that grows from the left inside a clipping
// container, the goal star at the right end, and the stage's icon riding on the end of
// the fill. The icon pulses once when the fill reaches the end.
#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::washing {

class WashingBar : public engine::Group {
 public:
  static constexpr double kFillX = 1.5, kFillY = 1, kStartWidth = 100, kMoveMs = 100, kHideMs = 600;
  // At (0, 0), unscaled; the caller places and scales it.
  static std::shared_ptr<WashingBar> construct(const KitSheet& sheet, engine::OwnerToken owner);

  // The icon there is goes; a new one of the frame stands on the fill's current end.
  void setIcon(const std::string& frame);
  // The fill and the icon run to the fraction f of the base in 100 ms; exactly 1 pulses
  // the icon, once per icon.
  void setPC(double f);
  void hide();

  double baseWidth() const { return base_->width(); }
  const std::shared_ptr<engine::Container>& container() const { return container_; }
  const std::shared_ptr<engine::Image>& icon() const { return icon_; }
  bool pulsed() const { return pulsed_; }

 private:
  const KitSheet* sheet_ = nullptr;
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Image> base_, fill_, target_, icon_;
  std::shared_ptr<engine::Container> container_;
  bool pulsed_ = false;
};

}  // namespace game::washing
