/*
 * Works out, pixel by pixel, one premultiplied RGBA value that stands in for the glow, trail, body
 * and rim drawn in turn over the background.
 */
#include "game/letter_games/moving_shadows/silhouette_composite.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

uint8_t byte(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

std::vector<uint8_t> compositeSilhouette(const SilhouetteLayers& l, const SilhouetteColours& c, int trailShift) {
  const int w = l.width, h = l.height;
  std::vector<uint8_t> out(size_t(w) * size_t(h) * 4, 0);
  const double trail[3] = {c.trail.r, c.trail.g, c.trail.b};
  const double body[3] = {c.body.r, c.body.g, c.body.b};
  const double rim[3] = {c.rim.r, c.rim.g, c.rim.b};
  const double trailGrey = 0.299 * trail[0] + 0.587 * trail[1] + 0.114 * trail[2];
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = size_t(y) * size_t(w) + size_t(x);
      // With a shift of 3, column 10 reads the trail at column 7; columns off the grid have no
      // trail.
      const int tx = x - trailShift;
      const double t = tx >= 0 && tx < w ? kTrailStrength * l.trail[size_t(y) * size_t(w) + size_t(tx)] : 0;
      const double g = l.glow[i], b = l.body[i], r = l.rim[i];
      const double under = (1 - b) * (1 - r);  // how much of what lies below shows through
      uint8_t* p = &out[4 * i];
      for (int k = 0; k < 3; ++k) {
        const double multiply = 1 - t * (1 - trail[k]);
        p[k] = byte(g * multiply * under + b * (1 - r) * body[k] + r * rim[k]);
      }
      // One alpha serves all three channels, so the trail's darkening enters by its grey value.
      // The glow is left out: it adds light and hides nothing below.
      p[3] = byte(1 - (1 - t * (1 - trailGrey)) * under);
    }
  return out;
}

}  // namespace game
