#pragma once
// The smiley-and-rays show as a standalone overlay on the top level: a full-screen
// blocker under it holds every touch from construction until its owner removes it;
// onEffectComplete comes once, 2800 ms in, when it has faded out.
#include <memory>

#include "engine/core/signal.h"
#include "engine/display/object.h"

namespace game {

class TimedWaits;

class Smiley : public engine::Group {
 public:
  static std::shared_ptr<Smiley> construct(TimedWaits& overlay);
  engine::Signal<> onEffectComplete;
};

}  // namespace game
