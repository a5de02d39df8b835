#pragma once
// Plays a rig's animations on numbered tracks. Each step: update(seconds) moves the
// tracks on and raises key events and completions; apply(skeleton) poses the skeleton
// (from its setup pose, tracks in ascending order, higher ones on top); then the caller
// runs skeleton.updateWorldTransform().
//
// Setting an animation on a busy track mixes over from the old one for the mix time
// (per pair, else the default). A looping entry completes at the end of every loop; one
// that does not loop completes once and holds its last pose. Callbacks run after the
// update has moved every track, events of an entry in time order before its completion;
// a callback may set or clear tracks, and an entry that has left its track raises nothing
// more. Connections belong to their listener's owner: none runs after the owner ended.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

struct TrackEntry {
  int track = 0;
  const Animation* animation = nullptr;
  bool loop = false;
  double timeScale = 1;
  double trackTime = 0;   // seconds played
  int completedLoops = 0;
  double mixDuration = 0, mixTime = 0;
  std::shared_ptr<TrackEntry> mixingFrom;

  const std::string& name() const { return animation->name; }
  // The time within the animation that apply() shows.
  double animationTime() const;

 private:
  friend class AnimationState;
  bool startInclusive = true;  // events at the start of the next loop are still due
  bool done = false;           // a non-looping entry that completed
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data, double defaultMix = 0);

  double defaultMix = 0;  // seconds
  void setMix(const std::string& from, const std::string& to, double seconds);
  double mixFor(const Animation& from, const Animation& to) const;

  // An unknown animation logs one line, leaves the track as it was and answers null.
  std::shared_ptr<TrackEntry> setAnimation(int track, const std::string& name, bool loop);
  // Ends the track at once (no mix, no completion); the skeleton keeps its last pose
  // until the next apply.
  void clearTrack(int track);
  void clearTracks();
  std::shared_ptr<TrackEntry> current(int track) const;

  void update(double seconds);
  void apply(Skeleton& skeleton) const;

  Signal<TrackEntry&> onComplete;
  Signal<TrackEntry&, const SkeletonEvent&> onEvent;

 private:
  struct Notice {
    std::shared_ptr<TrackEntry> entry;
    const SkeletonEvent* event;  // null: completion
  };
  void advance(const std::shared_ptr<TrackEntry>& entry, double seconds, std::vector<Notice>& out);

  std::shared_ptr<const SkeletonData> data_;
  std::map<std::pair<std::string, std::string>, double> mixes_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace engine
