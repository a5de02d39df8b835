#pragma once
// Timers and delayed calls, run in the Timers phase of each frame. Every timer belongs to an
// owner: when the owner ends (an object removed, a scene left) the timer never fires again.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/anim/schedule.h"
#include "engine/core/owner.h"

namespace engine {

class App;

using TimerId = uint64_t;  // 0 is never a timer

struct TimerTick {
  TimerId id;
  int count;  // 1 on the first firing
};

class Timers {
 public:
  explicit Timers(App& app);

  // Calls fn once, on the first frame at least delayMs after now.
  TimerId after(double delayMs, std::function<void()> fn, OwnerToken owner = {});
  // Calls fn every intervalMs, `times` times in all (0 or less: until cancelled).
  // It fires at most once a frame; a late firing does not push the later ones back.
  TimerId every(double intervalMs, int times, std::function<void(const TimerTick&)> fn, OwnerToken owner = {});

  void cancel(TimerId id);
  // Stops the timer's clock; returns the ms it still had to wait (0 if unknown or already paused).
  double pause(TimerId id);
  // Starts the clock again with the wait it had left; false if it was not paused.
  bool resume(TimerId id);
  void cancelOwnedBy(const OwnerToken& owner);
  void pauseOwnedBy(const OwnerToken& owner);
  void resumeOwnedBy(const OwnerToken& owner);

  // Clock time of the next firing of any timer (App::kNever: none waits).
  double nextDue() const;

  bool isPending(TimerId id);
  size_t count() const;
  size_t countOwnedBy(const OwnerToken& owner) const;

 private:
  struct Timer : ScheduledWork {
    double due = 0, interval = 0, pausedLeft = 0;
    int times = 1, fired = 0;
    bool paused = false;
    std::function<void(const TimerTick&)> fn;
  };
  TimerId add(Timer timer, OwnerToken owner);
  void update();
  void pauseTimer(Timer& t);
  void resumeTimer(Timer& t);

  Owner life_;  // ends the phase hook with the service
  App& app_;
  Schedule<Timer> timers_;
};

// The app's timers.
Timers& timers();
// A delayed call: fn once after ms, dropped if its owner ends first.
TimerId later(double ms, std::function<void()> fn, OwnerToken owner = {});

}  // namespace engine
