/*
 * Moves object properties by working out each value afresh from the time elapsed, so uneven frames
 * add no drift. to() turns the parameters into a Tween in the list, and update() hands each live
 * one to step(), which waits out the delay, takes the start values once, writes eased values and
 * finally lands on the targets. Cancelling only marks a tween and resuming shifts its begin time;
 * ended entries leave the list in the sweep after a run.
 */
#include "engine/anim/tweens.h"

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Frame times add up in floating point: 60 frames of 1000/60 ms must finish a 1000 ms tween.
constexpr double kSlackMs = 1e-6;
double nonNegative(double ms) { return ms > 0 ? ms : 0; }  // also turns NaN into 0
std::string describe(const DisplayObject& o) { return o.name.empty() ? "(unnamed)" : "\"" + o.name + "\""; }
}  // namespace

Tweens::Tweens(App& app) : app_(app) {
  app.addPhaseHook(Phase::Tweens, [this] { update(); }, life_.token());
  app.addDueQuery([this] { return nextDue(); }, life_.token());
}

// A running tween moves every frame; a delayed one waits for its start.
double Tweens::nextDue() const {
  const double now = app_.clock().now();
  // The maximum keeps a tween under way from reporting a time in the past. Made at 1000 with a
  // delay of 200, a tween reports just under 1200 while it waits and the current time after that.
  return tweens_.earliest(
      [now](const Tween& t) { return t.paused ? App::kNever : std::max(now, t.begin + t.delay - kSlackMs); },
      App::kNever);
}

TweenId Tweens::to(const ObjectPtr& object, TweenParams params) {
  if (!object) {
    logLine("tween: no object to tween; ignored");
    return 0;
  }
  return to(*object, std::move(params));
}

TweenId Tweens::to(DisplayObject& object, TweenParams params) {
  if (object.removed()) return 0;
  // weak_from_this() is empty for an object that no shared pointer owns, such as one on the stack
  // or still in its constructor.
  if (object.weak_from_this().expired()) {
    logLine("tween: object " + describe(object) + " is not held by a handle; ignored");
    return 0;
  }
  Tween t;
  t.object = &object;
  t.objectLife = object.token();
  // The object's life is kept apart from the owner because live() needs both: a tween given
  // another owner ends when either of the two does.
  t.owner = params.owner.owned() ? std::move(params.owner) : t.objectLife;
  // A target the object lacks is dropped, but the tween is still made. With no channels left it
  // simply holds its time and runs its callbacks.
  for (const PropTarget& p : params.props) {
    if (object.hasProp(p.prop))
      t.channels.push_back({p.prop, p.value});
    else
      logLine("tween: object " + describe(object) + " has no property " + std::to_string(int(p.prop)) + "; ignored");
  }
  t.begin = app_.clock().now();
  t.time = nonNegative(params.time);
  t.delay = nonNegative(params.delay);
  t.easing = params.transition;
  t.delta = params.delta;
  t.tag = std::move(params.tag);
  t.onStart = std::move(params.onStart);
  t.onComplete = std::move(params.onComplete);
  return tweens_.add(std::move(t)).id;
}

void Tweens::update() {
  const double now = app_.clock().now();
  tweens_.run([&](Tween& t) { step(t, now); });
}

void Tweens::step(Tween& t, double now) {
  if (t.paused) return;
  const double elapsed = now - t.begin;
  if (elapsed + kSlackMs < t.delay) return;
  DisplayObject& object = *t.object;
  if (!t.started) {
    t.started = true;
    // onStart first: it may still place the object, and the tween then runs from there.
    if (t.onStart) {
      t.onStart(object);
      // The entry stays allocated until the sweep, so t can still be read after the callback has
      // ended it; the object must not be touched from here on.
      if (!t.live()) return;  // the callback cancelled the tween or removed the object
    }
    // With a property at 40 and a target of 100 the change is 60; with delta set the change is 100
    // and the tween lands on 140. This comes before the landing below because a tween of no time
    // needs its start value for delta too.
    for (Channel& c : t.channels) {
      c.start = object.get(c.prop);
      c.change = t.delta ? c.target : c.target - c.start;
    }
  }
  // Time past the delay counts towards the move: with a delay of 100, a first frame at 150 is
  // already 50 ms into it.
  const double e = elapsed - t.delay;
  if (e + kSlackMs >= t.time) {
    // The stored target is written as it is, since start + (target - start) can round to a
    // slightly different number.
    for (const Channel& c : t.channels) object.set(c.prop, t.delta ? c.start + c.target : c.target);
    t.ended = true;  // before the call: the callback sees it gone and may start new tweens freely
    if (t.onComplete) t.onComplete(object);
    return;
  }
  for (const Channel& c : t.channels) object.set(c.prop, t.easing(e, c.start, c.change, t.time));
}

void Tweens::pauseTween(Tween& t) {
  if (t.paused) return;
  t.paused = true;
  t.pausedAt = app_.clock().now();
}

void Tweens::resumeTween(Tween& t) {
  if (!t.paused) return;
  t.paused = false;
  // Moving begin forward hides the pause from elapsed. Begun at 0, paused at 300 and resumed at
  // 1000, begin becomes 700 and elapsed is 300 again. The delay is counted from begin as well, so
  // a pause during it works the same way.
  t.begin += app_.clock().now() - t.pausedAt;
}

void Tweens::cancel(TweenId id) {
  if (Tween* t = tweens_.find(id)) t->ended = true;
}
void Tweens::cancel(const DisplayObject& object) {
  // Entries are marked and not erased, so this may be called from a tween's callback while
  // update() is walking the list.
  each([&](const Tween& t) { return t.object == &object; }, [](Tween& t) { t.ended = true; });
}
void Tweens::cancelTag(std::string_view tag) {
  each([&](const Tween& t) { return t.tag == tag; }, [](Tween& t) { t.ended = true; });
}
void Tweens::cancelOwnedBy(const OwnerToken& owner) {
  each([&](const Tween& t) { return t.owner.sameLife(owner); }, [](Tween& t) { t.ended = true; });
}
void Tweens::cancelAll() {
  each([](const Tween&) { return true; }, [](Tween& t) { t.ended = true; });
}

void Tweens::pause(TweenId id) {
  if (Tween* t = tweens_.find(id)) pauseTween(*t);
}
void Tweens::resume(TweenId id) {
  if (Tween* t = tweens_.find(id)) resumeTween(*t);
}
void Tweens::pause(const DisplayObject& object) {
  each([&](const Tween& t) { return t.object == &object; }, [this](Tween& t) { pauseTween(t); });
}
void Tweens::resume(const DisplayObject& object) {
  each([&](const Tween& t) { return t.object == &object; }, [this](Tween& t) { resumeTween(t); });
}
void Tweens::pauseTag(std::string_view tag) {
  each([&](const Tween& t) { return t.tag == tag; }, [this](Tween& t) { pauseTween(t); });
}
void Tweens::resumeTag(std::string_view tag) {
  each([&](const Tween& t) { return t.tag == tag; }, [this](Tween& t) { resumeTween(t); });
}
void Tweens::pauseAll() {
  each([](const Tween&) { return true; }, [this](Tween& t) { pauseTween(t); });
}
void Tweens::resumeAll() {
  each([](const Tween&) { return true; }, [this](Tween& t) { resumeTween(t); });
}

void Tweens::release(TweenId id, Prop prop) {
  // Erasing would upset a loop over the same channels; step() runs its callbacks outside those
  // loops, so a callback may release a property even of its own tween.
  if (Tween* t = tweens_.find(id)) std::erase_if(t->channels, [prop](const Channel& c) { return c.prop == prop; });
}

bool Tweens::isRunning(TweenId id) { return tweens_.find(id) != nullptr; }
size_t Tweens::count() const {
  return tweens_.countLive([](const Tween&) { return true; });
}
size_t Tweens::countOn(const DisplayObject& object) const {
  return tweens_.countLive([&](const Tween& t) { return t.object == &object; });
}
size_t Tweens::countTagged(std::string_view tag) const {
  return tweens_.countLive([&](const Tween& t) { return t.tag == tag; });
}
size_t Tweens::countOwnedBy(const OwnerToken& owner) const {
  return tweens_.countLive([&](const Tween& t) { return t.owner.sameLife(owner); });
}

Tweens& tweens() { return App::current().service<Tweens>(); }

}  // namespace engine
