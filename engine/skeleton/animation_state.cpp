/*
 * Turns elapsed time into notices and poses for a set of numbered tracks. setAnimation puts a
 * fresh entry on a track and keeps the entry it replaces as the source of a fade. update moves the
 * clocks, collects what they passed and emits it afterwards; apply reads the clocks without
 * changing them and writes bones, attachments and draw order into the skeleton. Entries hold plain
 * pointers into the shared SkeletonData, which the state keeps alive through data_.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/skeleton/pose_sample.h"

namespace engine {

// Relies on advance having counted the finished loops: with duration 2, trackTime 4.5 and
// completedLoops 2 it gives 0.5. An entry that is fading out has its trackTime moved but not its
// loop count, so the clamp holds a looping one at its end instead of wrapping it.
double TrackEntry::animationTime() const {
  double d = animation->duration;
  if (!loop) return std::min(trackTime, d);
  return d > 0 ? std::clamp(trackTime - completedLoops * d, 0.0, d) : 0;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data, double mix)
    : defaultMix(mix), data_(std::move(data)) {}

// The pair is ordered: a mix from A to B does not apply from B to A.
void AnimationState::setMix(const std::string& from, const std::string& to, double seconds) {
  mixes_[{from, to}] = seconds;
}

double AnimationState::mixFor(const Animation& from, const Animation& to) const {
  auto it = mixes_.find({from.name, to.name});
  return it == mixes_.end() ? defaultMix : it->second;
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, const std::string& name, bool loop) {
  const Animation* animation = data_->findAnimation(name);
  if (!animation || track < 0) {
    logLine("skeleton " + data_->name + ": no animation \"" + name + "\"");
    return nullptr;
  }
  // Growing the list leaves null entries on the tracks in between, which is why update and apply
  // skip nulls.
  if (track >= int(tracks_.size())) tracks_.resize(track + 1);
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animation = animation;
  entry->loop = loop;
  // An entry that has completed still sits on its track, so the new one mixes from it as well.
  // With a mix of 0 no source is kept and the new clip shows at full weight at once.
  if (auto& old = tracks_[track]) {
    entry->mixDuration = mixFor(*old->animation, *animation);
    if (entry->mixDuration > 0) {
      old->mixingFrom = nullptr;  // only one clip fades out at a time
      entry->mixingFrom = old;
    }
  }
  tracks_[track] = entry;
  return entry;
}

void AnimationState::clearTrack(int track) {
  if (track >= 0 && track < int(tracks_.size())) tracks_[track] = nullptr;
}

void AnimationState::clearTracks() { tracks_.clear(); }

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
  return track >= 0 && track < int(tracks_.size()) ? tracks_[track] : nullptr;
}

// With a duration of 1, a step from 0.8 to 1.3 takes two passes: events after 0.8 up to 1.0 and a
// completion, then events from 0 to 0.3 of the next loop. Times a and b are relative to the start
// of the loop.
void AnimationState::advance(const std::shared_ptr<TrackEntry>& e, double seconds, std::vector<Notice>& out) {
  if (e->done) return;
  double from = e->trackTime, to = from + seconds * e->timeScale, d = e->animation->duration;
  e->trackTime = to;
  // One pass per loop crossed: its events in time, then its completion.
  for (int guard = 0; guard < 100000; ++guard) {
    double start = e->completedLoops * d, end = start + d;
    double a = std::max(from, start) - start, b = std::min(to, end) - start;
    for (auto& ev : e->animation->events)
      if ((ev.time > a || (e->startInclusive && ev.time >= a)) && ev.time <= b) out.push_back({e, &ev});
    // The end of one step is the start of the next, so the start is exclusive from here on;
    // otherwise an event lying exactly there would be raised twice.
    e->startInclusive = false;
    // Landing exactly on the end counts as completing, and a looping entry then raises the events
    // at time 0 of its next loop in the same step.
    if (to < end) return;
    out.push_back({e, nullptr});
    ++e->completedLoops;
    e->startInclusive = true;
    if (!e->loop) {
      e->done = true;
      return;
    }
    if (d <= 0) return;  // an empty loop completes once per step
  }
}

void AnimationState::update(double seconds) {
  // The notices share ownership of their entries, and they are emitted after the loop over tracks_
  // has ended, so a callback can replace, clear or add tracks without upsetting the iteration.
  std::vector<Notice> notices;
  for (auto& e : tracks_) {
    if (!e) continue;
    if (auto& from = e->mixingFrom) {
      from->trackTime += seconds * from->timeScale;  // fades out silently
      // The fade runs in plain seconds; the entry's timeScale does not stretch it.
      e->mixTime += seconds;
      if (e->mixTime >= e->mixDuration) from = nullptr;
    }
    advance(e, seconds, notices);
  }
  for (auto& n : notices) {
    if (current(n.entry->track) != n.entry) continue;  // replaced or cleared by a callback
    if (n.event)
      onEvent.emit(*n.entry, *n.event);
    else
      onComplete.emit(*n.entry);
  }
}

// The skeleton must be built from the same SkeletonData, because bone and slot indices of the
// animations are used directly on its lists.
void AnimationState::apply(Skeleton& skeleton) const {
  skeleton.setToSetupPose();
  auto& bones = skeleton.bones();
  for (auto& e : tracks_) {
    if (!e) continue;
    PoseSample to = sampleAnimation(*e->animation, skeleton.data(), e->animationTime());
    std::optional<PoseSample> from;
    double alpha = 1;
    if (e->mixingFrom) {
      from = sampleAnimation(*e->mixingFrom->animation, skeleton.data(), e->mixingFrom->animationTime());
      alpha = e->mixDuration > 0 ? std::min(1.0, e->mixTime / e->mixDuration) : 1;
    }
    // Each channel goes from the old clip's value to the new one's; a clip that does not
    // key a channel leaves it at the pose below (setup or lower tracks).
    for (size_t i = 0; i < bones.size(); ++i) {
      Bone& bone = bones[i];
      const BoneData& setup = *bone.data;
      // The base is the value the bone has so far. If the old clip gives 30, the new one keys
      // nothing, the base is 0 and alpha is 0.25, the result is 30 + (0 - 30) * 0.25 = 22.5.
      auto blend = [&](double base, auto pick, auto value) {
        const BoneSample* samples[2] = {from ? &from->bones[i] : nullptr, &to.bones[i]};
        double v[2];
        for (int k = 0; k < 2; ++k) v[k] = samples[k] && pick(*samples[k]) ? value(*samples[k]) : base;
        return from ? v[0] + (v[1] - v[0]) * alpha : v[1];
      };
      // Keyed values are built on the setup pose, not on the base, so a higher track replaces what
      // a lower one keyed and does not add to it.
      bone.x = blend(bone.x, [](auto& s) { return bool(s.translate); }, [&](auto& s) { return setup.x + s.translate->x; });
      bone.y = blend(bone.y, [](auto& s) { return bool(s.translate); }, [&](auto& s) { return setup.y + s.translate->y; });
      bone.rotation =
          blend(bone.rotation, [](auto& s) { return bool(s.rotate); }, [&](auto& s) { return setup.rotation + *s.rotate; });
      bone.scaleX =
          blend(bone.scaleX, [](auto& s) { return bool(s.scale); }, [&](auto& s) { return setup.scaleX * s.scale->x; });
      bone.scaleY =
          blend(bone.scaleY, [](auto& s) { return bool(s.scale); }, [&](auto& s) { return setup.scaleY * s.scale->y; });
    }
    // Attachments and draw order switch, they do not blend: the new clip's win.
    for (const PoseSample* s : {from ? &*from : nullptr, &to}) {
      // A slot or draw order that just the old clip keys keeps showing that clip's choice until
      // the fade ends, because the new sample leaves it unset.
      if (!s) continue;
      for (size_t i = 0; i < s->attachments.size(); ++i)
        if (s->attachments[i]) skeleton.slots()[i].attachment = *s->attachments[i];
      if (s->drawOrder) skeleton.drawOrder() = *s->drawOrder;
    }
  }
}

}  // namespace engine
