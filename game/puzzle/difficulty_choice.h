#pragma once
// The difficulty panel's two check boxes, acting as a pair of radio buttons over the
// global and preference `dificulty` ("easy" or "hard").
#include <string_view>

namespace game {

struct Globals;

enum class DifficultyBox { Easy, Hard };

struct DifficultyTicks {
  bool easy = false, hard = false;
  bool operator==(const DifficultyTicks&) const = default;
};

// The ticks a freshly built panel shows: "hard" ticks hard, any other value easy.
DifficultyTicks ticksFor(std::string_view dificulty);

// A tap on a box: that box ends ticked (a ticked box stays ticked), the other not; the
// global is set and the preference saved, also when the value does not change.
DifficultyTicks tapDifficultyBox(Globals& g, DifficultyBox box);

}  // namespace game
