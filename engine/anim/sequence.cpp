#include "engine/anim/sequence.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace engine {

// What a sequence under way holds. Its moves' completions hold it, so it goes with the
// last of them: a move dropped with its owner or object takes the rest of its track along.
struct SequenceRun {
  struct Move {
    TweenId id;
    std::vector<Prop> props;  // what it still drives
    bool started;             // its delay has run out
  };
  Tweens* tweens;
  Handle<> object;
  Sequence plan;            // never changed once started: tracks are known by address
  std::vector<Move> moving;  // the moves under way
  int tracks = 0;           // tracks not yet past their last step
  bool cancelled = false, paused = false;

  bool alive() const { return !cancelled && plan.owner.alive() && object.alive(); }
  void forgetEnded() {
    std::erase_if(moving, [&](const Move& m) { return !tweens->isRunning(m.id); });
  }
  // The move has started: the properties it drives are its own from now on.
  void takeOver(TweenId id) {
    forgetEnded();
    auto self = std::find_if(moving.begin(), moving.end(), [&](const Move& m) { return m.id == id; });
    if (self == moving.end()) return;
    self->started = true;
    for (Move& other : moving) {
      if (other.id == id || !other.started) continue;
      std::erase_if(other.props, [&](Prop p) {
        if (std::find(self->props.begin(), self->props.end(), p) == self->props.end()) return false;
        tweens->release(other.id, p);
        return true;
      });
    }
  }
};

namespace {

void setValues(DisplayObject& object, const std::vector<PropTarget>& values) {
  for (const PropTarget& p : values) {
    if (object.hasProp(p.prop))
      object.set(p.prop, p.value);
    else
      logLine("sequence: the object has no property " + std::to_string(int(p.prop)) + "; ignored");
  }
}

// Walks the track from `index`: steps that pass at once are taken on the spot, a move
// hands the walk on to its completion.
void reach(const std::shared_ptr<SequenceRun>& run, const SequenceTrack* track, size_t index) {
  for (;; ++index) {
    ObjectPtr object = run->object.lock();
    if (!object || !run->alive()) return;
    if (index == track->size()) {
      --run->tracks;
      if (track == &run->plan.steps && run->plan.onComplete) run->plan.onComplete(*object);
      return;
    }
    const SequenceStep& step = (*track)[index];
    if (step.onStart) {
      step.onStart(*object);
      if (!run->alive()) return;
    }
    setValues(*object, step.set);
    std::vector<PropTarget> targets = step.to;
    for (const PropTarget& p : step.by)
      targets.push_back({p.prop, object->hasProp(p.prop) ? object->get(p.prop) + p.value : p.value});
    if (step.targets) {
      std::vector<PropTarget> more = step.targets(*object);
      if (!run->alive()) return;
      targets.insert(targets.end(), more.begin(), more.end());
    }
    const bool passes = step.time <= 0 && step.delay <= 0;
    if (passes) {
      setValues(*object, targets);
    } else {
      std::vector<Prop> props;
      for (const PropTarget& p : targets)
        if (object->hasProp(p.prop)) props.push_back(p.prop);
      auto id = std::make_shared<TweenId>(0);
      const bool waits = step.delay > 0;
      TweenParams move{.props = std::move(targets),
                       .time = step.time,
                       .delay = step.delay,
                       .transition = step.transition,
                       .tag = run->plan.tag,
                       .onComplete =
                           [run, track, index](DisplayObject& o) {
                             run->forgetEnded();
                             if (const auto& done = (*track)[index].onComplete) done(o);
                             reach(run, track, index + 1);
                           },
                       .owner = run->plan.owner};
      if (waits) move.onStart = [run, id](DisplayObject&) { run->takeOver(*id); };
      *id = run->tweens->to(object, std::move(move));
      if (*id == 0) return;
      run->moving.push_back({*id, std::move(props), false});
      if (!waits) run->takeOver(*id);
      if (run->paused) run->tweens->pause(*id);
    }
    for (const SequenceTrack& side : step.alongside) {
      ++run->tracks;
      reach(run, &side, 0);
      if (!run->alive()) return;
    }
    if (!passes) return;
    if (step.onComplete) step.onComplete(*object);
  }
}

}  // namespace

bool SequenceHandle::running() const {
  auto run = run_.lock();
  return run && run->alive() && run->tracks > 0;
}

void SequenceHandle::cancel() {
  auto run = run_.lock();
  if (!run) return;
  run->cancelled = true;
  for (const auto& m : run->moving) run->tweens->cancel(m.id);
  run->moving.clear();
}

void SequenceHandle::pause() {
  auto run = run_.lock();
  if (!run || run->paused) return;
  run->paused = true;
  for (const auto& m : run->moving) run->tweens->pause(m.id);
}

void SequenceHandle::resume() {
  auto run = run_.lock();
  if (!run || !run->paused) return;
  run->paused = false;
  for (const auto& m : run->moving) run->tweens->resume(m.id);
}

SequenceHandle playSequence(Tweens& tweens, const ObjectPtr& object, Sequence sequence) {
  if (!object) {
    logLine("sequence: no object to play on; ignored");
    return {};
  }
  if (object->removed()) return {};
  auto run = std::make_shared<SequenceRun>(SequenceRun{&tweens, Handle<>(object), std::move(sequence)});
  run->tracks = 1;
  reach(run, &run->plan.steps, 0);
  return SequenceHandle(run);
}

SequenceHandle playSequence(const ObjectPtr& object, Sequence sequence) {
  return playSequence(tweens(), object, std::move(sequence));
}

double sequenceLength(const SequenceTrack& track) {
  double total = 0;
  for (const SequenceStep& step : track) total += std::max(0.0, step.delay) + std::max(0.0, step.time);
  return total;
}

}  // namespace engine
