#pragma once
// Per-frame callbacks, run in the FrameListeners phase (after timers and tweens of the frame).
// Each belongs to an owner and stops when the owner ends.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/anim/schedule.h"
#include "engine/core/owner.h"

namespace engine {

class App;

using FrameListenerId = uint64_t;  // 0 is never a listener

struct FrameTick {
  double time;       // ms since the app started, as of this frame
  double frameTime;  // length of this frame in ms
  uint64_t frame;
};

class FrameListeners {
 public:
  explicit FrameListeners(App& app);

  // Runs fn every frame from the next FrameListeners phase on (the current one if it has not run yet).
  FrameListenerId add(std::function<void(const FrameTick&)> fn, OwnerToken owner = {});
  void remove(FrameListenerId id);
  void removeOwnedBy(const OwnerToken& owner);

  bool has(FrameListenerId id);
  size_t count() const;
  size_t countOwnedBy(const OwnerToken& owner) const;

 private:
  struct Listener : ScheduledWork {
    std::function<void(const FrameTick&)> fn;
  };
  void update();

  Owner life_;
  App& app_;
  Schedule<Listener> listeners_;
};

FrameListeners& frameListeners();

}  // namespace engine
