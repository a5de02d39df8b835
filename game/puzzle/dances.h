#pragma once
// The five dances a finished letter's face plays: step tables run as engine sequences on
// the face group, each step from wherever the face stands, ending back at its resting
// place and scale.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace engine {
class Tweens;
}

namespace game {

enum class Dance { Squeeze, Spin, StretchJump, Dance, Hop };

// The draw list: the squeeze twice, so it comes up twice as often as each other dance.
std::span<const Dance> celebrations();

// The face a dance moves, with its resting centre and scale.
struct DancingFace {
  engine::ObjectPtr face;
  double ox = 0, oy = 0, os = 1;
  bool isAnimating = false;
};

struct DanceHooks {
  std::function<void(std::string_view)> playEffect;  // named effects, played as a step starts
  std::function<void()> onAnimationFinished;
  engine::OwnerToken owner;  // the screen: leaving it cancels the dance's tweens
};

// Starts `dance` after `leadInMs`; false (and nothing runs) while another dance runs.
bool startDance(engine::Tweens& tweens, const std::shared_ptr<DancingFace>& face, Dance dance, double leadInMs,
                DanceHooks hooks);

// The dance's length after its lead-in, in ms.
double danceLength(Dance dance);

}  // namespace game
