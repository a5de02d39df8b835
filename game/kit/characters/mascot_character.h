#pragma once
// The mascot's rig with its fixed-step clock, repeat count and clip sounds.
//
// The clock advances the clip a fixed 20 ms per displayed frame whatever the frame rate;
// the first step after prepareAnimation is 0. The clock is a frame listener owned by the
// group, so a character removed without clean() stops ticking with it.
#include <memory>
#include <string>

#include "engine/anim/frame_listeners.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "engine/skeleton/rig.h"
#include "game/kit/characters/mascot_clock.h"

namespace game {

class SoundControls;

class MascotCharacter : public engine::Group {
 public:
  static constexpr double kStepMs = FixedStepClock::kStepMs;
  static constexpr double kScale = 0.75;  // the rig's load scale
  static constexpr int kTrack = 1;
  static constexpr const char* kFolder = "Assets/Character";
  static constexpr const char* kRigName = "WOBNIK";
  static constexpr const char* kSoundEffect = "character_sound";

  // `sound` plays the clips' sounds; none: silent.
  static std::shared_ptr<MascotCharacter> construct(engine::Group* parent, std::string clipName,
                                                    SoundControls* sound = nullptr);

  // Loads the rig from the resources, then as below.
  void prepareAnimation();
  // Takes a rig at hand: the clip on track 1, clock reset, rig shown and posed once.
  void prepareAnimation(engine::Rig rig);
  void setAnimation(const std::string& clipName, int count);
  void playAnimation();
  void stopAnimation() { running_ = false; }
  bool isAnimationActive() const { return running_; }
  void clean();
  double getAbsWidth() const { return contentBounds().width(); }
  double getAbsHeight() const { return contentBounds().height(); }

  // The clip has played its repeat count. A rig that failed to load raises it on the
  // frame after playAnimation, so callers never wait for a clip that cannot play.
  engine::Signal<> onAnimationEnded;

  const std::string& clipName() const { return clipName_; }
  const engine::Rig& rig() const { return rig_; }
  double clockMs() const { return clock_.ms; }
  double lastStepSeconds() const { return clock_.lastStep; }

  MascotCharacter(std::string clipName, SoundControls* sound) : clipName_(std::move(clipName)), sound_(sound) {}

 private:
  void tick();
  void onComplete(engine::TrackEntry& entry);
  void onKeyEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);

  std::string clipName_;
  SoundControls* sound_;
  engine::Rig rig_;
  engine::Owner rigLife_;  // ends the rig's connections when it is dropped
  engine::FrameListenerId ticker_ = 0;
  FixedStepClock clock_;
  bool running_ = false;
  int repeatCount_ = 1, completedPlays_ = 1;
};

}  // namespace game
