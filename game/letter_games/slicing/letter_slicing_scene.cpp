/*
 * Ties the slicing game together: the field throws and reports through two callbacks, the cutter
 * turns swipes into cuts, and the scene answers with points, a penalty or a dialog. Pause, penalty
 * and game over can overlap, so flight and cutting stop and return separately: flight through
 * resume() or endPenalty(), cutting through endPenalty() alone. Once `leavingAsked_` is set,
 * further back presses and dialog buttons do nothing.
 */
#include "game/letter_games/slicing/letter_slicing_scene.h"

#include "engine/core/random.h"
#include "engine/input/events.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/button.h"
#include "game/letter_games/slicing/throw_rules.h"
#include "game/letters/letter_table.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"

namespace game {

namespace {

const EffectMap& slicingEffects() {
  static const EffectMap effects = {
      {"blade4", "Assets/sounds/effects/blade4.mp3"}, {"shake1", "Assets/sounds/effects/shake1.mp3"},
      {"shake2", "Assets/sounds/effects/shake2.mp3"}, {"throw", "Assets/sounds/effects/throw.mp3"},
      {"miss1", "Assets/sounds/effects/miss1.mp3"},   {"end", "Assets/sounds/effects/end1.mp3"},
      {"star", "Assets/sounds/effects/star.mp3"},
  };
  return effects;
}

constexpr double kMoveMs = 400;

}  // namespace

void LetterSlicingScene::create(engine::SceneEvent&) {
  auto& g = globals();
  layer_ = engine::Group::construct(&view());
  layer_->name = "game layer";
  // Set before the field exists, because the field finds each letter's silhouette through this
  // table.
  g.letters_to_code = selectLetterTable(g.language);
  g.sound_controls->prepare_effect(slicingEffects());

  const engine::Rect area = actualContent();
  field_ = std::make_unique<slicing::SliceField>(g.app, *layer_, area, token());
  field_->onLetterFell = [this] { letterFell(); };
  field_->onAnimalCut = [this] { punishAnimalSlice(); };
  cutter_ = std::make_unique<slicing::SwipeCutter>(*field_, token());

  points_ = Points::construct();
  layer_->insert(points_);
  // Right-aligned with a margin of 10; there is one gap fewer than there are slots. Three slots of
  // 30 with gaps of 5 would make 100, so x would be the width less 110.
  points_->x = area.width() - 10 - (Points::kSlots * PointSlot::kSize + (Points::kSlots - 1) * Points::kGap);
  points_->y = 15;

  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = layer_.get(), .sc = 1});
  back->name = "back button";
  back->x = g.aspectRatio > 2 ? 30 : 10;
  back->y = 10;
  back->addTapListener(
      [this](engine::TapEvent&) {
        // A second pause dialog would replace the first in `pauseDialog_`, and resume() could then
        // no longer remove the first.
        if (!dialogShown() && !leavingAsked_) openPauseDialog();
        return true;
      },
      token());

  // Paused for good: nothing here plays it again.
  g.sound_controls->stop_music();
  g.ads->loadInterstitial();
}

void LetterSlicingScene::entered(engine::SceneEvent&) { cutter_->attach(); }

void LetterSlicingScene::leaving(engine::SceneEvent&) {
  globals().ads->showInterstitial();
  field_->clear();
  cutter_->detach();
  if (pauseDialog_) pauseDialog_->removeSelf();
  if (completedDialog_) completedDialog_->removeSelf();
}

// A press during play pauses and a press with either dialog up goes home. Resuming empties
// `pauseDialog_`, so the press after that pauses again.
void LetterSlicingScene::backPressed() {
  auto& g = globals();
  if (leavingAsked_) return;
  if (!completedDialog_ && !pauseDialog_) {
    openPauseDialog();
    // The stack drops the handler it has run; this one stays for the next press.
    g.backbutton->push(
        [this] {
          if (!moving()) backPressed();
        },
        token());
    return;
  }
  leavingAsked_ = true;
  g.Director->animateTopTo(g.Director->home);
}

void LetterSlicingScene::openPauseDialog() {
  globals().sound_controls->play_effect("button");
  // With no last point the cutter's frame check returns at its first object, so a resting finger
  // cuts nothing.
  cutter_->swipePoint.reset();
  pauseDialog_ = PauseDialog::construct();
  view().insert(pauseDialog_);
  pauseDialog_->show();
  field_->pause();
  listenTo(*pauseDialog_);
}

void LetterSlicingScene::resume() {
  // During the penalty the objects fly on at once; cutting waits for its end.
  field_->resume();
  pauseDialog_->removeSelf();
  pauseDialog_.reset();
}

// Serves both dialogs. Resume also asks for `pauseDialog_`, which resume() uses without a check.
void LetterSlicingScene::listenTo(GameDialog& dialog) {
  dialog.onButtonSelected.connect(token(), [this](const std::string& section) {
    if (leavingAsked_) return;
    if (section == "Home")
      goHome();
    else if (section == "Replay")
      replay();
    else if (section == "Resume" && pauseDialog_)
      resume();
  });
}

void LetterSlicingScene::punishAnimalSlice() {
  auto& g = globals();
  // This runs inside the cutter's pass over the flying objects; clearing the point ends that pass,
  // so nothing more is cut in this frame.
  cutter_->swipePoint.reset();
  cutter_->detach();
  field_->pause();
  penalty_ = slicing::AnimalPenalty::start(view(), *layer_, actualContent(), [this] { endPenalty(); }, token());
  g.sound_controls->play_effect(engine::rng().randint(1, 2) == 1 ? "shake1" : "shake2");
}

void LetterSlicingScene::endPenalty() {
  if (field_->over) return;  // the completed dialog stays over a stopped game
  cutter_->attach();
  // With the pause dialog up, flight waits for resume().
  if (!dialogShown()) field_->resume();
}

void LetterSlicingScene::letterFell() {
  if (!points_->addPoint()) showGameOver();
}

void LetterSlicingScene::showGameOver() {
  // Set first: the field reads it before reporting each fallen letter, so a second one in the same
  // step opens no second dialog.
  field_->over = true;
  completedDialog_ = CompletedDialog::construct(slicing::starsFor(field_->slicedCount));
  view().insert(completedDialog_);
  completedDialog_->show();
  field_->pause();
  cutter_->detach();
  listenTo(*completedDialog_);
}

// Home and Replay go to the scene manager itself: the navigator's records stay as they are.
void LetterSlicingScene::goHome() {
  leavingAsked_ = true;
  globals().app.service<engine::SceneManager>().gotoScene(
      globals().Director->home, {.effect = engine::SceneEffect::SlideDown, .time = kMoveMs});
}

void LetterSlicingScene::replay() {
  leavingAsked_ = true;
  globals().app.service<engine::SceneManager>().gotoScene(
      kTransitionScene,
      {.effect = engine::SceneEffect::CrossFade, .time = kMoveMs, .params = SceneParams{.next_scene = kLetterSlicingScene}});
}

}  // namespace game
