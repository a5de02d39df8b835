/*
 * Holds the parts of the step builder that combine callbacks and targets. Repeated calls on one
 * step add to what is already there instead of replacing it, and earlier additions come first.
 */
#include "game/jigsaw/chain_steps.h"

#include "game/jigsaw/chain_fields.h"

namespace game::chains {

std::function<void(DisplayObject&)> clearFlag() {
  return [](DisplayObject& o) { setShaking(o, false); };
}

namespace {
// Runs `first`, then `next`, as one callback.
std::function<void(DisplayObject&)> joined(std::function<void(DisplayObject&)> first,
                                           std::function<void(DisplayObject&)> next) {
  // Without a first callback the second is used alone. `next` is called unchecked, so it must not
  // be empty.
  if (!first) return next;
  return [first = std::move(first), next = std::move(next)](DisplayObject& o) {
    first(o);
    next(o);
  };
}
}  // namespace

Step& Step::worked(std::function<Targets(const DisplayObject&)> targets) {
  if (!s_.targets) {
    s_.targets = std::move(targets);
    return *this;
  }
  // Both functions run as the step is reached and see the same object; their targets are joined in
  // the order they were added.
  s_.targets = [before = std::move(s_.targets), more = std::move(targets)](const DisplayObject& o) {
    Targets t = before(o);
    Targets m = more(o);
    t.insert(t.end(), m.begin(), m.end());
    return t;
  };
  return *this;
}

Step& Step::setWorked(std::function<void(DisplayObject&)> f) {
  s_.onStart = joined(std::move(s_.onStart), std::move(f));
  return *this;
}

Step& Step::then(std::function<void(DisplayObject&)> f) {
  s_.onComplete = joined(std::move(s_.onComplete), std::move(f));
  return *this;
}

std::vector<SequenceTrack> fromTheCall(std::vector<std::pair<double, SequenceStep>> steps) {
  std::vector<SequenceTrack> tracks;
  for (auto& [at, step] : steps) {
    // The start time adds to the step's own wait: at 200 with after(50) it moves 250 ms from the
    // call. Each step gets a track of its own, so none waits for another.
    step.delay += at;
    tracks.push_back({std::move(step)});
  }
  return tracks;
}

}  // namespace game::chains
