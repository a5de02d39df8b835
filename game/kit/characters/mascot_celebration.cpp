/*
 * Runs the celebration as a chain in which the end of each stage starts the next: slide in, clip,
 * pause, slide out, end signal. The mascot is prepared and placed first, since the slide in starts
 * from wherever it stands. The visible height is read once at the start and serves both slides.
 */
#include "game/kit/characters/mascot_celebration.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/gfx/screen.h"

namespace game {

std::shared_ptr<MascotCelebration> MascotCelebration::make(engine::Group* parent, const std::string& kind,
                                                           SoundControls* sound) {
  const auto& clips = celebrationClips(kind);
  // randint includes both ends, hence size - 1. An empty list is handled first, as it would ask
  // for a number from 0 to -1.
  CelebrationClip clip = clips.empty() ? CelebrationClip{"", 1}
                                       : clips[size_t(engine::rng().randint(0, int(clips.size()) - 1))];
  return engine::makeIn<MascotCelebration>(parent, clip, sound);
}

std::shared_ptr<MascotCelebration> MascotCelebration::construct(engine::Group* parent, const std::string& kind,
                                                                SoundControls* sound) {
  auto m = make(parent, kind, sound);
  m->prepareAnimation();
  m->place();
  return m;
}

std::shared_ptr<MascotCelebration> MascotCelebration::construct(engine::Group* parent, const std::string& kind,
                                                                SoundControls* sound, engine::Rig rig) {
  auto m = make(parent, kind, sound);
  m->prepareAnimation(std::move(rig));
  m->place();
  return m;
}

double MascotCelebration::visibleHeight() const {
  return engine::App::current().service<engine::Screen>().visibleContent().height();
}

// With a visible height of 768 this gives y = 1023, 255 below the bottom edge.
void MascotCelebration::place() {
  x = kLeft;
  y = visibleHeight() + kBelow;
}

void MascotCelebration::animateAnimal() {
  setAnimation(clip_.aname, clip_.acount);
  playAnimation();
}

void MascotCelebration::startPuzzleAnimation() {
  const double h = visibleHeight();
  auto self = std::static_pointer_cast<MascotCelebration>(shared_from_this());
  engine::tweens().to(self, {.props = {{engine::Prop::Y, h}},
                             .time = kSlideInMs,
                             .transition = "outBack",
                             .onComplete = [this, h](engine::DisplayObject&) {
                               // The connection outlives the first clip, so the flag keeps a later
                               // animateAnimal call from starting a second slide out. It is shared
                               // so that copies of the handler agree on it.
                               auto heard = std::make_shared<bool>(false);
                               // Connected before animateAnimal runs, so that even a clip that
                               // ends at once is heard.
                               onAnimationEnded.connect(token(), [this, h, heard] {
                                 if (*heard) return;  // listened to once
                                 *heard = true;
                                 auto me = std::static_pointer_cast<MascotCelebration>(shared_from_this());
                                 // Returns to the height place() set. The end signal comes 1500 ms
                                 // after the clip: a 1000 ms pause and a 500 ms slide.
                                 engine::tweens().to(me, {.props = {{engine::Prop::Y, h + kBelow}},
                                                          .time = kSlideOutMs,
                                                          .delay = kPauseMs,
                                                          .transition = "inBack",
                                                          .onComplete = [this](engine::DisplayObject&) {
                                                            onAnimationSeqFinished.emit();
                                                          }});
                               });
                               animateAnimal();
                             }});
}

}  // namespace game
