/*
 * Reads a colour two hex digits at a time, one pair per channel, and gives up at the first
 * character that is not a hex digit.
 */
#include "engine/core/color.h"

#include <cctype>

namespace engine {

std::optional<Color> colorFromHex(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  float c[3];
  for (int i = 0; i < 3; ++i) {
    int v = 0;
    for (char ch : hex.substr(size_t(i) * 2, 2)) {
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
      // "80" gives 8 * 16 + 0 = 128, so the channel becomes 128 / 255, about 0.502.
      v = v * 16 + (std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::tolower(ch) - 'a' + 10);
    }
    c[i] = float(v) / 255.f;
  }
  return Color{c[0], c[1], c[2], 1};
}

}  // namespace engine
