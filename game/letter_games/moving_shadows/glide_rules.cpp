/*
 * Chooses the lane, letter and path of a silhouette from the arguments alone; chance comes in from
 * the caller as a roll or a draw function.
 */
#include "game/letter_games/moving_shadows/glide_rules.h"

namespace game {

// Lanes are numbered from 1: taken, free, taken gives 2.
std::optional<int> lowestFreeLane(const std::array<bool, 3>& taken) {
  for (size_t i = 0; i < taken.size(); ++i)
    if (!taken[i]) return int(i) + 1;
  return std::nullopt;
}

std::optional<std::string> pickShadowLetter(const std::vector<std::string>& candidates,
                                            const std::function<bool(const std::string&)>& gliding,
                                            const std::function<int(int, int)>& draw) {
  if (candidates.empty()) return std::nullopt;
  for (int pick = 0; pick < kLetterPicks; ++pick) {
    // Draws may repeat, so the result can be nothing even while some candidate is not gliding.
    const std::string& letter = candidates[size_t(draw(1, int(candidates.size())) - 1)];
    if (!gliding(letter)) return letter;
  }
  return std::nullopt;
}

GlidePath glidePath(int roll, double width) {
  if (roll < 5) return {-100, width + 150, -1};
  return {width + 150, -100, 1};
}

}  // namespace game
