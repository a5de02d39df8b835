#pragma once
// The shadow-matching scene ("Scenes.Shadow.shadow"): one slide, its items dragged onto
// their silhouettes one at a time. After the last, the mascot slides up and celebrates;
// 400 ms after it has gone (A) the cheer and applause, at A + 1400 the screen is locked
// (balloons falling above it, still poppable), at A + 6900 the screen and the back key are
// free again and a next button starts the following slide (after the last, the first).
//
// The back key is switched off from the celebration's start. The scene remembers it did
// so: leaving at any moment switches it on again, takes the screen lock away and ends
// every wait, so nothing of a celebration runs once the scene is left. The back button
// returns to the chooser on this slide's page, through the advert break when one is
// ready; the back key slides down to it. Every other visit in a run (the first, third,
// ...) asks for an interstitial as it is left.
#include <memory>

#include "engine/display/object.h"
#include "game/letter_games/shadow_matching/shadow_scene_names.h"
#include "game/letter_games/shadow_matching/shadow_slide.h"
#include "game/letter_games/shadow_matching/slide_layout.h"
#include "game/letter_games/shadow_matching/slide_play.h"
#include "game/services/game_scene.h"

namespace game {

class MascotCelebration;

class ShadowMatchingScene : public GameScene {
 public:
  // After the mascot has slid away.
  static constexpr double kCheerMs = 400, kBalloonsMs = 1400, kFreeMs = 6900;

  void create(engine::SceneEvent& e) override;

  int slideNumber() const { return number_; }
  const std::shared_ptr<Slide>& slide() const { return slide_; }
  const SlideFit& fit() const { return fit_; }
  SlidePlay* play() const { return play_.get(); }
  const std::shared_ptr<MascotCelebration>& mascot() const { return mascot_; }
  bool screenLocked() const { return screenLock_.alive(); }
  bool asksForInterstitial() const { return interstitial_; }

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;
  void backPressed() override;  // slides down to the chooser

 private:
  void celebrate();
  void cheer();
  void lockScreen();
  void unlockScreen();
  void showNextButton();
  void goNext();

  int number_ = 1;
  std::shared_ptr<Slide> slide_;
  SlideFit fit_;
  std::unique_ptr<SlidePlay> play_;
  std::shared_ptr<MascotCelebration> mascot_;
  engine::Handle<engine::DisplayObject> screenLock_;
  bool interstitial_ = false;
  bool lockedBackKey_ = false;
};

}  // namespace game
