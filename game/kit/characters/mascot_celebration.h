#pragma once
// The mascot's celebration of a finished puzzle: slides up from below the bottom left,
// plays a clip of the kind picked at random its play count times, waits a second, slides
// back down and raises onAnimationSeqFinished. It then stays, out of sight, in its parent.
#include <memory>
#include <string>

#include "game/kit/characters/mascot_character.h"
#include "game/kit/characters/mascot_clips.h"

namespace game {

class MascotCelebration : public MascotCharacter {
 public:
  static constexpr double kLeft = 100, kBelow = 255;
  static constexpr double kSlideInMs = 750, kPauseMs = 1000, kSlideOutMs = 500;

  // Prepared, posed once and placed below the visible area; a kind without clips (or a
  // rig that fails to load) still runs the slide and the end event.
  static std::shared_ptr<MascotCelebration> construct(engine::Group* parent, const std::string& kind,
                                                      SoundControls* sound = nullptr);
  // Same, with the rig at hand instead of the resources (tests, tools).
  static std::shared_ptr<MascotCelebration> construct(engine::Group* parent, const std::string& kind,
                                                      SoundControls* sound, engine::Rig rig);

  void animateAnimal();
  void startPuzzleAnimation();
  engine::Signal<> onAnimationSeqFinished;

  const CelebrationClip& clip() const { return clip_; }

  MascotCelebration(CelebrationClip clip, SoundControls* sound) : MascotCharacter(clip.aname, sound), clip_(clip) {}

 private:
  static std::shared_ptr<MascotCelebration> make(engine::Group* parent, const std::string& kind, SoundControls* sound);
  void place();
  double visibleHeight() const;

  CelebrationClip clip_;
};

}  // namespace game
