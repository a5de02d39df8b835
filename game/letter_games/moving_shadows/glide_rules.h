#pragma once
// The rules by which silhouettes start gliding: which letter goes, on which lane, from
// which side. Pure, so that each rule can be checked on its own.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

inline constexpr std::array<double, 3> kShadowLaneY{70, 190, 310};
inline constexpr int kMostGliding = 3;
inline constexpr int kLetterPicks = 3;

// The lowest-numbered free lane (1 to 3), or nothing when every lane holds a silhouette.
std::optional<int> lowestFreeLane(const std::array<bool, 3>& taken);

// Up to three draws among the candidates (`draw(a, b)`: a whole number from a to b); the
// first letter drawn that is not gliding, or nothing when all three were.
std::optional<std::string> pickShadowLetter(const std::vector<std::string>& candidates,
                                            const std::function<bool(const std::string&)>& gliding,
                                            const std::function<int(int, int)>& draw);

struct GlidePath {
  double from, to;
  int direction;  // -1 gliding to the right, 1 to the left: the trail lies behind
};
// A roll of 1 to 10: below 5 glides left to right from -100 to `width` + 150, otherwise
// right to left.
GlidePath glidePath(int roll, double width);

}  // namespace game
