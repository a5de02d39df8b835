#pragma once
// The moving-shadows backdrop: a calm dusk sky over dark hills, dark enough for the
// glowing silhouettes, drawn top-left and large enough to fill the whole screen.
#include "engine/display/object.h"

namespace game {

struct DuskBackdrop {
  static constexpr double kWidth = 1124, kHeight = 576;
  // A new group for the game to put first.
  static engine::GroupPtr construct();
};

}  // namespace game
