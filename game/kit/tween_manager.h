#pragma once
// The kit's own tweens, on a frame loop of their own, apart from the engine's: start
// values are read when `to` is called, onStart runs on the first frame (while a delay
// still runs), paused time is never counted, positions and rotation apply as
// differences (so other movers add up), and a removed object ends its tweens with a
// console line and without onComplete. Easing comes from the engine's library with
// parameters of its own (the slower outElastic). A tween given an owner (a scene's
// token()) ends silently with it, before its next frame: nothing of it runs after.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"
#include "engine/display/property.h"

namespace engine {
class App;
}

namespace game {

struct KitTweenParams {
  std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
  std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
  bool delta = false;  // targets are offsets
  std::string transition;  // an easing name; none or unknown: linear
  double time = 500, delay = 0;
  std::function<void(engine::DisplayObject&)> onStart, onComplete;
  struct Frac {
    double fraction;
    std::function<void(engine::DisplayObject&)> listener;
  };
  std::optional<Frac> onFrac;
  engine::OwnerToken owner;  // unowned: it lives until it ends or its object goes
};

// A running tween, kept by the manager; callers may hold it as a handle.
struct KitTween {
  struct Channel {
    engine::Prop prop;
    double start, end, change;
    double applied;  // the value last applied, for properties that move by differences
  };
  std::vector<Channel> channels;
  engine::Easing transition;
  double time = 500, delay = 0;
  std::function<void(engine::DisplayObject&)> onStart, onComplete;
  std::optional<KitTweenParams::Frac> onFrac;
  double prevTime = 0, timePassed = 0;
  bool isActive = true;
  bool live = true;  // false once completed or cancelled
  engine::Handle<> obj;
  engine::OwnerToken owner;
};

using KitTweenPtr = std::shared_ptr<KitTween>;

class TweenManager {
 public:
  explicit TweenManager(engine::App& app);

  // Nothing (with a console line) for an object already removed; nothing for an owner
  // already ended.
  KitTweenPtr to(const engine::ObjectPtr& object, KitTweenParams params);
  // Puts the object at the given values (or moves it by the offsets) and tweens it back.
  KitTweenPtr from(const engine::ObjectPtr& object, KitTweenParams params);
  void cancel(const KitTweenPtr& tween);
  void pause(const KitTweenPtr& tween);
  void resume(const KitTweenPtr& tween);
  void cancelAll();
  void pauseAll();
  void resumeAll();
  void cancelOwnedBy(const engine::OwnerToken& owner);
  size_t count() const;
  size_t countOwnedBy(const engine::OwnerToken& owner) const;

 private:
  void frame(double now);
  engine::App& app_;
  engine::Owner life_;
  std::vector<KitTweenPtr> tweens_;  // in the order they were made
};

// The running app's manager.
TweenManager& kitTweens();

}  // namespace game
