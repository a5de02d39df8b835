/*
 * Stacks an empty and a full picture per life and shows one of the two, with lost_ serving as both
 * the count of lost lives and the index of the next icon to empty.
 */
#include "game/pony/jumping/jumping_lives.h"

namespace game::jumping {

std::shared_ptr<JumpingLives> JumpingLives::construct(const KitSheet& sheet) {
  auto lives = std::make_shared<JumpingLives>();
  lives->name = "jumping lives";
  for (int i = 0; i < kLives; ++i) {
    auto icon = engine::Group::construct(lives.get());
    icon->name = "life " + std::to_string(i + 1);
    Icon& slot = lives->icons_[size_t(i)];
    slot.empty = sheet.image(icon.get(), "life-empty");
    slot.empty->isVisible = false;
    slot.full = sheet.image(icon.get(), "life-full");
    icon->x = (slot.full->width() + kGap) * i;
  }
  return lives;
}

void JumpingLives::decrease() {
  if (lost_ >= kLives) return;
  Icon& slot = icons_[size_t(lost_++)];
  slot.full->isVisible = false;
  slot.empty->isVisible = true;
}

bool JumpingLives::isFull(int icon) const {
  // The range test comes first, so a number outside 1 to 3 answers false without touching the
  // array.
  return icon >= 1 && icon <= kLives && icons_[size_t(icon - 1)].full->isVisible.get();
}

}  // namespace game::jumping
