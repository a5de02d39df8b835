#pragma once
// The three lives in a row at the top right: the leftmost empties first.
#include <array>
#include <memory>

#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::jumping {

class JumpingLives : public engine::Group {
 public:
  static constexpr int kLives = 3;
  static constexpr double kGap = 5;
  static std::shared_ptr<JumpingLives> construct(const KitSheet& sheet);

  // One more life lost; past the third, nothing changes.
  void decrease();
  int getLivesCount() const { return kLives - lost_; }
  bool isFull(int icon) const;  // 1 to 3

 private:
  struct Icon {
    std::shared_ptr<engine::Image> full, empty;
  };
  std::array<Icon, kLives> icons_;
  int lost_ = 0;
};

}  // namespace game::jumping
