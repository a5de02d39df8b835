#pragma once
// The backdrop most scenes put first into their view: the shared background picture,
// drawn top-left at the group's origin, large enough for every content area.
#include "engine/display/object.h"

namespace game {

struct Background {
  static constexpr const char* kImage = "Assets/Interface/bg.png";
  static constexpr double kWidth = 1124, kHeight = 576;
  // A new group; the caller inserts it first into its view.
  static engine::GroupPtr construct();
};

}  // namespace game
