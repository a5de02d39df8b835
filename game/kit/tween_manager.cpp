/*
 * `to` turns the parameters into channels, one for each property given, and appends the tween to a
 * list that `frame` walks on each tick. Each tween gathers its own elapsed time from the gaps
 * between frames, waits out its delay, then applies eased values until its time is up. `from`
 * first moves the object and swaps the targets, then relies on `to`. Ending a tween by any route
 * goes through `cancel`, which clears `live` and takes it off the list.
 */
#include "game/kit/tween_manager.h"

#include <algorithm>
#include <utility>

#include "engine/anim/frame_listeners.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace game {
namespace {

using engine::Prop;

struct Field {
  std::optional<double> KitTweenParams::*member;
  Prop prop;
};
// Both `to` and `from` read the parameters through this table, so a new tweened property needs a
// row here as well as its field.
constexpr Field kFields[] = {
    {&KitTweenParams::x, Prop::X},           {&KitTweenParams::y, Prop::Y},
    {&KitTweenParams::width, Prop::Width},   {&KitTweenParams::height, Prop::Height},
    {&KitTweenParams::xScale, Prop::XScale}, {&KitTweenParams::yScale, Prop::YScale},
    {&KitTweenParams::alpha, Prop::Alpha},   {&KitTweenParams::rotation, Prop::Rotation},
    {&KitTweenParams::maskX, Prop::MaskX},   {&KitTweenParams::maskY, Prop::MaskY},
    {&KitTweenParams::maskScaleX, Prop::MaskScaleX}, {&KitTweenParams::maskScaleY, Prop::MaskScaleY},
    {&KitTweenParams::maskRotation, Prop::MaskRotation},
};

bool movesByDifference(Prop p) { return p == Prop::X || p == Prop::Y || p == Prop::Rotation; }

bool isElastic(std::string_view name) { return name.find("Elastic") != std::string_view::npos; }

// The kit's periods: 0.3 of the time in, 0.45 in and out, 0.6 out (slower than published).
engine::Easing easingFor(const std::string& name, double time) {
  // The period is in the same unit as the time: a 500 ms outElastic gets 300. Other names keep the
  // default parameters.
  engine::EasingParams p;
  if (name == "inElastic") p.period = 0.3 * time;
  if (name == "inOutElastic") p.period = 0.45 * time;
  if (name == "outElastic") p.period = 0.6 * time;
  return engine::Easing(name, p);
}

// Adds only the change since the last application. If the last value was 100, another mover has
// put the object at 105 and the new value is 110, the object goes to 115, keeping the other's 5.
void apply(engine::DisplayObject& o, KitTween::Channel& c, double value) {
  if (movesByDifference(c.prop)) {
    o.set(c.prop, o.get(c.prop) + (value - c.applied));
    c.applied = value;
  } else {
    o.set(c.prop, value);
  }
}

}  // namespace

// The listener is tied to `life_`, so it doesn't outlast the manager it captures.
TweenManager::TweenManager(engine::App& app) : app_(app) {
  app.service<engine::FrameListeners>().add([this](const engine::FrameTick& t) { frame(t.time); }, life_.token());
}

TweenManager& kitTweens() { return engine::App::current().service<TweenManager>(); }

KitTweenPtr TweenManager::to(const engine::ObjectPtr& object, KitTweenParams params) {
  if (!object || object->removed()) {
    engine::logLine("Transition Warning: Object Missing. Cancelling transition.");
    return nullptr;
  }
  if (!params.owner.alive()) return nullptr;
  auto t = std::make_shared<KitTween>();
  for (const Field& f : kFields) {
    const auto& given = params.*f.member;
    if (!given) continue;
    if (!object->hasProp(f.prop)) {
      engine::logLine("kit: a tween of a property this object lacks is skipped");
      continue;
    }
    const double start = object->get(f.prop);
    // With a start of 100 and a given 20, the end is 120 for an offset and 20 for a plain target.
    const double end = params.delta ? start + *given : *given;
    t->channels.push_back({f.prop, start, end, end - start, start});
  }
  t->transition = easingFor(params.transition, params.time);
  t->time = params.time, t->delay = params.delay;
  t->onStart = std::move(params.onStart);
  t->onComplete = std::move(params.onComplete);
  t->onFrac = std::move(params.onFrac);
  t->prevTime = app_.clock().now();
  t->obj = engine::Handle<>(object);
  t->owner = std::move(params.owner);
  tweens_.push_back(t);
  return t;
}

// The given values become the starting point and the former ones the target. For an offset of 20
// at x = 100, the object jumps to 120 and the offset becomes -20, so `to` reads 120 and ends at
// 100.
KitTweenPtr TweenManager::from(const engine::ObjectPtr& object, KitTweenParams params) {
  if (object && !object->removed()) {
    for (const Field& f : kFields) {
      auto& given = params.*f.member;
      if (!given || !object->hasProp(f.prop)) continue;
      const double former = object->get(f.prop);
      if (params.delta) {
        object->set(f.prop, former + *given);
        given = -*given;
      } else {
        object->set(f.prop, *given);
        given = former;
      }
    }
  }
  return to(object, std::move(params));
}

void TweenManager::cancel(const KitTweenPtr& tween) {
  if (!tween || !tween->live) return;
  tween->live = false;
  std::erase(tweens_, tween);
}

void TweenManager::pause(const KitTweenPtr& tween) {
  if (tween && tween->live) tween->isActive = false;
}

void TweenManager::resume(const KitTweenPtr& tween) {
  if (tween && tween->live) tween->isActive = true;
}

void TweenManager::cancelAll() {
  // `cancel` erases from `tweens_`, so the loop needs its own copy.
  auto all = tweens_;
  for (auto it = all.rbegin(); it != all.rend(); ++it) cancel(*it);
}

void TweenManager::pauseAll() {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) pause(*it);
}

void TweenManager::resumeAll() {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) resume(*it);
}

void TweenManager::cancelOwnedBy(const engine::OwnerToken& owner) {
  auto all = tweens_;
  for (auto& t : all)
    if (t->owner.sameLife(owner)) cancel(t);
}

// A tween whose owner has ended stays listed until the next frame removes it, so it is left out of
// the count.
size_t TweenManager::count() const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const KitTweenPtr& t) { return t->owner.alive(); }));
}

size_t TweenManager::countOwnedBy(const engine::OwnerToken& owner) const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                              [&](const KitTweenPtr& t) { return t->owner.alive() && t->owner.sameLife(owner); }));
}

void TweenManager::frame(double now) {
  // Callbacks may start or cancel tweens while this loop runs. New ones wait for the next frame,
  // and cancelled ones are skipped by the `live` check.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    // A tween whose owner has ended (also in one of its own callbacks) goes without a word.
    auto ownerEnded = [&] {
      if (t->owner.alive()) return false;
      cancel(t);
      return true;
    };
    if (!t->live || ownerEnded()) continue;
    if (t->isActive) {
      const double step = now - t->prevTime;
      auto object = t->obj.lock();
      if (t->onStart && object) {
        // The callback is emptied before it runs, so it fires once.
        std::exchange(t->onStart, nullptr)(*object);
        if (ownerEnded()) continue;
      }
      t->timePassed += step;
      // onStart may have removed the object, so it is looked up again before anything is applied.
      object = t->obj.lock();
      if (!object) {
        engine::logLine("Transition Warning: Object Missing. Cancelling transition.");
        cancel(t);
        continue;
      }
      if (t->timePassed > t->delay) {
        const double e = t->timePassed - t->delay;
        // A zero time always ends here, so the division by `time` further down never meets zero.
        // The exact end values are applied, however late the frame came.
        if (e >= t->time) {
          for (auto& c : t->channels) apply(*object, c, c.end);
          // A long frame can jump past the fraction, so a pending listener still runs before
          // onComplete. A fraction above 1 never fires.
          if (t->onFrac && t->onFrac->fraction <= 1) std::exchange(t->onFrac, std::nullopt)->listener(*object);
          if (ownerEnded()) continue;
          if (t->onComplete) t->onComplete(*object);
          cancel(t);
          continue;
        }
        if (t->onFrac && e / t->time >= t->onFrac->fraction)
          std::exchange(t->onFrac, std::nullopt)->listener(*object);
        for (auto& c : t->channels) {
          // An elastic channel with no distance to cover holds its start value without consulting
          // the curve.
          const bool still = c.change == 0 && isElastic(t->transition.name());
          apply(*object, c, still ? c.start : t->transition(e, c.start, c.change, t->time));
        }
      }
    }
    // Updated for paused tweens too, so the first step after a resume covers one frame and not the
    // whole pause.
    if (t->live) t->prevTime = now;
  }
}

}  // namespace game
