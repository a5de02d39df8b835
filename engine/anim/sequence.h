#pragma once
// Sequences: chains of tween steps on one display object, written as data.
//
// The steps of a track follow each other: a step is reached in the completion of the step
// before it, so targets worked out as it is reached see the pose that step left exactly.
// Reaching a step runs, in order: its onStart, its set values, its move (targets worked out
// now; it takes its start values once its delay has run out), then the tracks it starts
// alongside; a step with neither time nor delay passes at once, its targets set on the spot.
// A move with no targets just holds its time. As the move ends its onComplete runs and the
// next step is reached. The sequence's onComplete runs once, as the last step of its own
// track ends; tracks started alongside run on to their own ends.
//
// Where two moves of one sequence drive the same property at once, the one that started
// moving later shows: as a move starts it takes that property over from the moves already
// under way, which run on, on time, with the rest (they no longer land on it). Of two that
// start together the one reached later wins, so a track alongside wins over its own step.
//
// Every move is an engine tween with the sequence's owner and tag, so a sequence dies,
// silently and whole, with its owner or its object, and cancelling or pausing its tweens
// by tag, owner or object (Tweens::cancelTag, pauseTag, resumeTag, cancelOwnedBy, ...)
// holds it too: nothing of it runs after that, or while it is held.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tweens.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace engine {

struct SequenceStep;
using SequenceTrack = std::vector<SequenceStep>;

struct SequenceStep {
  std::vector<PropTarget> to;  // targets
  std::vector<PropTarget> by;  // offsets from where the object stands as the step is reached
  // Targets worked out as the step is reached (from the pose the step before left, a random
  // draw); they join `to` and `by`.
  std::function<std::vector<PropTarget>(const DisplayObject&)> targets;
  double time = 0;   // ms of the move
  double delay = 0;  // ms waited once reached, before the move takes its start values
  Easing transition;
  std::vector<PropTarget> set;                    // set at once as the step is reached
  std::function<void(DisplayObject&)> onStart;    // first thing as the step is reached (a sound)
  std::vector<SequenceTrack> alongside;           // started as the step is reached
  std::function<void(DisplayObject&)> onComplete; // as the move ends, before the next step
};

struct Sequence {
  SequenceTrack steps;
  std::function<void(DisplayObject&)> onComplete;  // once, as the last of `steps` ends
  std::string tag;   // carried by every move, so the tag holds the whole sequence
  OwnerToken owner;  // unowned: the object owns it
};

struct SequenceRun;

// A sequence under way, held weakly: asking after one that has ended is harmless.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  // True until every track has ended, or the sequence is cancelled or dies with its owner
  // or object (paused counts as running).
  bool running() const;
  // Stops where the values stand; nothing of the sequence runs any more.
  void cancel();
  // Holds every move under way (and those reached while held) until resumed.
  void pause();
  void resume();

 private:
  friend SequenceHandle playSequence(Tweens&, const ObjectPtr&, Sequence);
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}
  std::weak_ptr<SequenceRun> run_;
};

// Starts the sequence on the object at once (steps that pass at once have passed on return).
// Nothing runs for a missing or removed object.
SequenceHandle playSequence(Tweens& tweens, const ObjectPtr& object, Sequence sequence);
// The same on the app's tweens.
SequenceHandle playSequence(const ObjectPtr& object, Sequence sequence);

// The ms a track takes by its steps' delays and times (tracks alongside not counted).
double sequenceLength(const SequenceTrack& track);

}  // namespace engine
