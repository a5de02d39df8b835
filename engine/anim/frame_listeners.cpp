/*
 * Keeps a list of per-frame callbacks and calls the live ones in the order added, handing each the
 * same snapshot of the clock. The phase hook drives update(), while the due query answers with the
 * present as long as one entry lives. Both are tied to life_. Removal only marks an entry; the
 * sweep at the end of the run frees it.
 */
#include "engine/anim/frame_listeners.h"

#include "engine/core/app.h"

namespace engine {

FrameListeners::FrameListeners(App& app) : app_(app) {
  app.addPhaseHook(Phase::FrameListeners, [this] { update(); }, life_.token());
  // A listener runs every frame: while one lives, frames run.
  app.addDueQuery([this] { return count() > 0 ? app_.clock().now() : App::kNever; }, life_.token());
}

FrameListenerId FrameListeners::add(std::function<void(const FrameTick&)> fn, OwnerToken owner) {
  Listener l;
  l.owner = std::move(owner);
  l.fn = std::move(fn);
  return listeners_.add(std::move(l)).id;
}

void FrameListeners::update() {
  const FrameClock& clock = app_.clock();
  const FrameTick tick{clock.now(), clock.frameTime(), clock.frameCount()};
  listeners_.run([&](Listener& l) {
    // An entry with an empty function is skipped here but still counts as live, so it keeps frames
    // due until removed.
    if (l.fn) l.fn(tick);
  });
}

void FrameListeners::remove(FrameListenerId id) {
  if (Listener* l = listeners_.find(id)) l->ended = true;
}

void FrameListeners::removeOwnedBy(const OwnerToken& owner) {
  listeners_.forEachLive([&](Listener& l) {
    if (l.owner.sameLife(owner)) l.ended = true;
  });
}

bool FrameListeners::has(FrameListenerId id) { return listeners_.find(id) != nullptr; }
size_t FrameListeners::count() const {
  return listeners_.countLive([](const Listener&) { return true; });
}
size_t FrameListeners::countOwnedBy(const OwnerToken& owner) const {
  return listeners_.countLive([&](const Listener& l) { return l.owner.sameLife(owner); });
}

FrameListeners& frameListeners() { return App::current().service<FrameListeners>(); }

}  // namespace engine
