/*
 * Fires callbacks by comparing each timer's absolute due time with the frame clock. after() and
 * every() both fill in a Timer and pass it to add(); the phase hook then runs update() over the
 * list, and the due query reports the earliest time at which one could fire. Pausing stores the
 * wait left and resuming turns it back into a due time, so `due` is out of date while a timer is
 * paused.
 */
#include "engine/anim/timers.h"

#include "engine/core/app.h"

namespace engine {
namespace {
// Frame times add up in floating point: 60 frames of 1000/60 ms must reach a 1000 ms wait.
constexpr double kSlackMs = 1e-6;
double nonNegative(double ms) { return ms > 0 ? ms : 0; }  // also turns NaN into 0
}  // namespace

Timers::Timers(App& app) : app_(app) {
  app.addPhaseHook(Phase::Timers, [this] { update(); }, life_.token());
  app.addDueQuery([this] { return nextDue(); }, life_.token());
}

double Timers::nextDue() const {
  // The slack matches the one in update(): a frame run at the time given here is late enough for
  // the timer to fire.
  return timers_.earliest([](const Timer& t) { return t.paused ? App::kNever : t.due - kSlackMs; }, App::kNever);
}

TimerId Timers::add(Timer timer, OwnerToken owner) {
  timer.owner = std::move(owner);
  return timers_.add(std::move(timer)).id;
}

TimerId Timers::after(double delayMs, std::function<void()> fn, OwnerToken owner) {
  Timer t;
  t.due = app_.clock().now() + nonNegative(delayMs);
  t.times = 1;
  t.fn = [fn = std::move(fn)](const TimerTick&) {
    if (fn) fn();
  };
  return add(std::move(t), std::move(owner));
}

TimerId Timers::every(double intervalMs, int times, std::function<void(const TimerTick&)> fn, OwnerToken owner) {
  Timer t;
  t.interval = nonNegative(intervalMs);
  t.due = app_.clock().now() + t.interval;
  t.times = times > 0 ? times : 0;
  t.fn = std::move(fn);
  return add(std::move(t), std::move(owner));
}

void Timers::update() {
  const double now = app_.clock().now();
  timers_.run([now](Timer& t) {
    if (t.paused || now + kSlackMs < t.due) return;
    ++t.fired;
    // The interval is added to the old due time, not to now, which keeps the rhythm. With an
    // interval of 100 from time 0 and frames at 130 and 210, the first firing at 130 sets due to
    // 200 and the next comes at 210. After a long gap it fires on successive frames until due has
    // caught up.
    if (t.times > 0 && t.fired >= t.times)
      t.ended = true;  // before the call: the callback sees it gone and may cancel freely
    else
      t.due += t.interval;
    // Due already stands at the next firing, so a callback that pauses its own repeating timer
    // keeps the full wait up to that one.
    if (t.fn) t.fn({t.id, t.fired});
  });
}

void Timers::cancel(TimerId id) {
  if (Timer* t = timers_.find(id)) t->ended = true;
}

void Timers::pauseTimer(Timer& t) {
  if (t.paused) return;
  t.paused = true;
  t.pausedLeft = nonNegative(t.due - app_.clock().now());
}

void Timers::resumeTimer(Timer& t) {
  if (!t.paused) return;
  t.paused = false;
  // Due at 500 and paused at 300 leaves 200; resumed at 1000, the timer is due at 1200.
  t.due = app_.clock().now() + t.pausedLeft;
}

double Timers::pause(TimerId id) {
  Timer* t = timers_.find(id);
  if (!t || t->paused) return 0;
  pauseTimer(*t);
  // An overdue timer also gives 0 here although it was paused, so 0 alone does not mean that
  // nothing happened.
  return t->pausedLeft;
}

bool Timers::resume(TimerId id) {
  Timer* t = timers_.find(id);
  if (!t || !t->paused) return false;
  resumeTimer(*t);
  return true;
}

void Timers::cancelOwnedBy(const OwnerToken& owner) {
  timers_.forEachLive([&](Timer& t) {
    if (t.owner.sameLife(owner)) t.ended = true;
  });
}
void Timers::pauseOwnedBy(const OwnerToken& owner) {
  timers_.forEachLive([&](Timer& t) {
    if (t.owner.sameLife(owner)) pauseTimer(t);
  });
}
void Timers::resumeOwnedBy(const OwnerToken& owner) {
  timers_.forEachLive([&](Timer& t) {
    if (t.owner.sameLife(owner)) resumeTimer(t);
  });
}

bool Timers::isPending(TimerId id) { return timers_.find(id) != nullptr; }
size_t Timers::count() const {
  return timers_.countLive([](const Timer&) { return true; });
}
size_t Timers::countOwnedBy(const OwnerToken& owner) const {
  return timers_.countLive([&](const Timer& t) { return t.owner.sameLife(owner); });
}

Timers& timers() { return App::current().service<Timers>(); }
TimerId later(double ms, std::function<void()> fn, OwnerToken owner) {
  return timers().after(ms, std::move(fn), std::move(owner));
}

}  // namespace engine
