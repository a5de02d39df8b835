#pragma once
// How far the race has come: the fill inside a window as wide as the fraction, the
// finish flag at the right end and an icon riding on the fill's end. The fraction is not
// held to 1: past the finish line window and icon move on. Exactly 1 pulses the icon, once.
#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::running {

class RunningBar : public engine::Group {
 public:
  static constexpr double kFillX = 3, kFillY = 2, kIconScale = 0.8, kIconTop = -25, kBaseGrey = 0.75;
  static std::shared_ptr<RunningBar> construct(const KitSheet& sheet, engine::OwnerToken owner);

  void setIcon(const std::string& frame);
  void setPC(double f);

  double baseWidth() const { return base_->width(); }
  const std::shared_ptr<engine::Container>& window() const { return window_; }
  const std::shared_ptr<engine::Image>& icon() const { return icon_; }
  bool pulsed() const { return pulsed_; }

 private:
  const KitSheet* sheet_ = nullptr;
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Image> base_, fill_, end_, icon_;
  std::shared_ptr<engine::Container> window_;
  bool pulsed_ = false;
};

}  // namespace game::running
