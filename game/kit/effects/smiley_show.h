#pragma once
// The smiley-and-rays celebration shared by the kit's overlays: two rays images turning
// apart, the smiley growing in with its glow flaring out, then a last fade of the holder.
//
// Timings: smile at 750 ms, cheer 1000 ms later, the end at 2800 ms. Every tween belongs
// to its image, so removing the holder stops the show where it stands.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/image.h"
#include "engine/display/object.h"

namespace game {

struct SmileyShowStyle {
  std::string rays, smiley;  // image paths
  double raysSize = 384, smileyWidth = 169, smileyHeight = 168;
  engine::Point centre;
  double endAlpha = 0.01;  // of rays A and of the final fade
  std::function<void()> onSmile, onCheer;
  std::function<void()> onEnd;  // after the holder's fade
};

struct SmileyShow {
  std::shared_ptr<engine::Image> raysA, raysB, smiley, glow;
};

// Builds the four images into `holder` and starts the tweens; the holder makes the last
// fade (scale 1, endAlpha) after rays A.
SmileyShow playSmileyShow(engine::Group& holder, const SmileyShowStyle& style);

}  // namespace game
