/*
 * Plays a named clip of the mascot's skeleton rig a set number of times, then signals that it has
 * ended. Preparing comes first: it takes the rig, lets go of the previous one and connects the
 * completion and key events. Playing adds a frame listener that steps the rig by the clock, and
 * the rig's events in turn count the repeats and start the sounds.
 */
#include "game/kit/characters/mascot_character.h"

#include "engine/anim/timers.h"
#include "engine/core/log.h"
#include "game/kit/characters/mascot_rig.h"
#include "game/services/sound_controls.h"

namespace game {

std::shared_ptr<MascotCharacter> MascotCharacter::construct(engine::Group* parent, std::string clipName,
                                                            SoundControls* sound) {
  return engine::makeIn<MascotCharacter>(parent, std::move(clipName), sound);
}

void MascotCharacter::prepareAnimation() {
  prepareAnimation(engine::loadRig({.folder = kFolder,
                                    .atlas = std::string(kRigName) + ".atlas",
                                    .skeleton = std::string(kRigName) + ".json",
                                    .scale = kScale,
                                    .flipY = true}));
}

void MascotCharacter::prepareAnimation(engine::Rig rig) {
  // Must run while rig_ still holds the old rig: once the new one is moved in, the old picture
  // could no longer be taken off.
  clean();
  rig_ = std::move(rig);
  if (rig_.state) {
    rig_.state->defaultMix = 0;
    rig_.state->onComplete.connect(rigLife_, [this](engine::TrackEntry& e) { onComplete(e); });
    rig_.state->onEvent.connect(rigLife_,
                                [this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { onKeyEvent(e, ev); });
    if (rig_.loaded) rig_.state->setAnimation(kTrack, clipName_, false);
  }
  if (rig_.skeleton && rig_.skeleton->group()) {
    rig_.skeleton->group()->name = kRigName;
    insert(rig_.skeleton->group());
  }
  clock_.reset();
  if (rig_.loaded) rig_.step(0);
}

void MascotCharacter::setAnimation(const std::string& clipName, int count) {
  repeatCount_ = count;
  if (!rig_.loaded) return;
  rig_.state->clearTrack(kTrack);
  rig_.state->setAnimation(kTrack, clipName, false);
}

void MascotCharacter::playAnimation() {
  if (running_ || removed()) return;
  running_ = true;
  if (!rig_.loaded) {
    // Nothing can play: report the clip done so the celebration moves on.
    engine::later(0, [this] {
      running_ = false;
      onAnimationEnded.emit();
    }, token());
    return;
  }
  // stopAnimation leaves the listener in place, so a later play reuses it and the clip goes on
  // from where it stood; only prepareAnimation resets the clock.
  if (!ticker_) ticker_ = engine::frameListeners().add([this](const engine::FrameTick&) { tick(); }, token());
}

void MascotCharacter::tick() {
  if (!running_ || !rig_.loaded) return;
  rig_.step(clock_.next());
}

void MascotCharacter::clean() {
  running_ = false;
  dropRig(rig_, rigLife_, ticker_);
}

void MascotCharacter::onComplete(engine::TrackEntry& entry) {
  if (entry.track != kTrack) return;
  // The count starts at 1 for the play under way: with repeatCount_ 2, the first completion sees 1
  // and restarts the clip, the second sees 2 and ends it.
  if (completedPlays_ >= repeatCount_) {
    running_ = false;
    completedPlays_ = 1;
    onAnimationEnded.emit();
  } else {
    rig_.state->setAnimation(kTrack, clipName_, false);
    ++completedPlays_;
  }
}

void MascotCharacter::onKeyEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
  if (!running_ || !event.name.starts_with("snd_") || !sound_) return;
  // The file is named after the track entry, not the event: an entry named "hello" gives
  // Assets/Character/audio/hello.mp3.
  sound_->prepare_effect({{kSoundEffect, std::string(kFolder) + "/audio/" + entry.name() + ".mp3"}});
  sound_->play_effect(kSoundEffect);
}

}  // namespace game
