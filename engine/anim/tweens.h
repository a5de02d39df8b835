#pragma once
// Tweens of display properties, run in the Tweens phase of each frame.
//
// A tween waits `delay` ms, then takes the start values of its properties, calls onStart and
// moves them to their targets over `time` ms along its easing; on the frame its time has run
// out the targets are set exactly and onComplete is called. Paused time is not counted.
// A tween belongs to an owner (the tweened object unless given) and also ends, silently,
// as soon as its object is removed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/schedule.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"
#include "engine/display/property.h"

namespace engine {

class App;

using TweenId = uint64_t;  // 0 is never a tween

struct PropTarget {
  Prop prop;
  double value;
};

struct TweenParams {
  std::vector<PropTarget> props;  // targets (offsets with `delta`)
  double time = 500;              // ms
  double delay = 0;               // ms before the start values are taken
  Easing transition;              // a name such as "outQuad"; none or unknown runs linear
  bool delta = false;             // targets are offsets from the start values
  std::string tag;
  std::function<void(DisplayObject&)> onStart, onComplete;
  OwnerToken owner;               // unowned: the tweened object owns the tween
};

class Tweens {
 public:
  explicit Tweens(App& app);

  // Returns 0 (and starts nothing) for an object already removed or not held by a handle.
  TweenId to(DisplayObject& object, TweenParams params);
  TweenId to(const ObjectPtr& object, TweenParams params);

  // Cancelling stops where the values stand; no callback runs.
  void cancel(TweenId id);
  void cancel(const DisplayObject& object);
  void cancelTag(std::string_view tag);
  void cancelOwnedBy(const OwnerToken& owner);
  void cancelAll();

  void pause(TweenId id);
  void resume(TweenId id);
  void pause(const DisplayObject& object);
  void resume(const DisplayObject& object);
  void pauseTag(std::string_view tag);
  void resumeTag(std::string_view tag);
  void pauseAll();
  void resumeAll();

  // Clock time a tween next moves: the present for a running one, the end of its delay
  // for one waiting (App::kNever: none, or all paused).
  double nextDue() const;

  // The tween stops moving one property (it no longer lands on it either) and runs on,
  // on time, with the others and its callbacks: another tween has taken the property over.
  void release(TweenId id, Prop prop);

  bool isRunning(TweenId id);  // not yet complete or cancelled (paused counts as running)
  size_t count() const;
  size_t countOn(const DisplayObject& object) const;
  size_t countTagged(std::string_view tag) const;
  size_t countOwnedBy(const OwnerToken& owner) const;

 private:
  struct Channel {
    Prop prop;
    double target, start = 0, change = 0;
  };
  struct Tween : ScheduledWork {
    DisplayObject* object = nullptr;
    OwnerToken objectLife;  // dies when the object is removed or freed, guarding `object`
    std::vector<Channel> channels;
    double begin = 0;        // clock time the tween was made, shifted by every pause
    double pausedAt = 0;
    double time = 0, delay = 0;
    Easing easing;
    bool delta = false, started = false, paused = false;
    std::string tag;
    std::function<void(DisplayObject&)> onStart, onComplete;
    bool live() const { return ScheduledWork::live() && objectLife.alive(); }
  };
  void update();
  void step(Tween& t, double now);
  void pauseTween(Tween& t);
  void resumeTween(Tween& t);
  template <class Pred, class F>
  void each(Pred pred, F f) {
    tweens_.forEachLive([&](Tween& t) {
      if (pred(t)) f(t);
    });
  }

  Owner life_;
  App& app_;
  Schedule<Tween> tweens_;
};

// The app's tweens.
Tweens& tweens();

}  // namespace engine
