#pragma once
// The six food buttons along the bottom, food K's button K from the left. A touch that
// ends on one, wherever it began, reports the press; the touch is not claimed, and the
// buttons play no sound of their own.
#include <array>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::feeding {

class FoodButtons : public engine::Group {
 public:
  static constexpr double kGap = 10, kShakeBy = 10, kShakeMs = 300, kPopScale = 1.25, kPopMs = 500;
  static std::shared_ptr<FoodButtons> construct(const KitSheet& sheet, engine::OwnerToken owner);

  // The pressed button's name ("bf1" to "bf6") and the button.
  engine::Signal<const std::string&, engine::Image&> onButtonSelection;

  // The top-left corner of food `food`'s button ("f1" to "f6") in content units; (0, 0)
  // for any other name.
  engine::Point getCoordinatesOf(const std::string& food) const;
  // That button's double pulse, 2000 ms; nothing for any other name.
  void pop(const std::string& food);
  // The button's shake about its resting x, from wherever it stands.
  void no(engine::Image& button);

  engine::Image* buttonOf(const std::string& food) const;
  const std::array<std::shared_ptr<engine::Image>, 6>& buttons() const { return buttons_; }
  double restingX(const engine::Image& button) const;

 private:
  engine::OwnerToken owner_;
  std::array<std::shared_ptr<engine::Image>, 6> buttons_;
};

}  // namespace game::feeding
