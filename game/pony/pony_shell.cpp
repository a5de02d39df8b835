/*
 * Puts one game, a back button and up to two dialogs into a scene, driven by a row of the table.
 * Button and back key open the pause dialog, the game's end signal opens the completed one, and
 * both answer through one listener that resumes, replays or goes home. The ways out of a game
 * share leavingAsked_: once set it is not cleared, so later key presses and dialog choices do
 * nothing. The game is cleaned as the scene leaves, and its group is removed when the scene is
 * destroyed.
 */
#include "game/pony/pony_shell.h"

#include "engine/input/events.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/button.h"
#include "game/pony/feeding/feeding_game.h"
#include "game/pony/iphone.h"
#include "game/pony/jumping/jumping_game.h"
#include "game/pony/running/racing.h"
#include "game/pony/running/running_game.h"
#include "game/pony/washing/washing_game.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"

namespace game {

const std::vector<PonyShellRow>& ponyShells() {
  // A scene keeps a reference to its row, so the rows must not move or go while scenes live.
  static const std::vector<PonyShellRow> shells = {
      {.scene = kFeedingScene,
       .construct = &feeding::Feeding::constructForShell,
       .pausesGame = true,
       .backdrop = &feeding::feedingBackdrop},
      {.scene = kRunningScene, .construct = &running::Running::constructForShell, .pausesGame = true},
      {.scene = kJumpingScene, .construct = &jumping::Jumping::constructForShell},
      {.scene = kWashingScene, .construct = &washing::WashingGame::constructForShell},
      {.scene = kRacingScene, .construct = &running::Racing::constructForShell},
  };
  return shells;
}

void PonyShellScene::create(engine::SceneEvent&) {
  auto& g = globals();
  if (row_.backdrop) row_.backdrop(view());
  if (row_.construct) {
    game_ = row_.construct();
    // Inserted after the backdrop and before the button, so the button is drawn over the game.
    view().insert(game_);
    game_->onGameEnd.connect(token(), [this](int stars) { showGameOver(stars); });
  } else {
    view().insert(Background::construct());
  }
  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  back->x = kBackX + (onIPhone() ? kIPhoneInset : 0);
  back->y = kBackY;
  back->addTouchListener(
      [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended) {
          if (game_)
            openPauseDialog();
          else
            homePressed();
        }
        return false;
      },
      token());
  g.ads->loadInterstitial();
}

void PonyShellScene::backPressed() {
  if (!game_) {
    GameScene::backPressed();
    return;
  }
  if (leavingAsked_) return;
  if (pauseDialog_) {
    leavingAsked_ = true;
    auto& g = globals();
    g.Director->animateTopTo(g.Director->home);
    return;
  }
  // The stack drops the handler it has just run: this one stays for the next press.
  globals().backbutton->push(
      [this] {
        if (!moving()) backPressed();
      },
      token());
  openPauseDialog();
}

void PonyShellScene::openPauseDialog() {
  if (pauseDialog_ || leavingAsked_) return;
  pauseDialog_ = PauseDialog::construct();
  view().insert(pauseDialog_);
  pauseDialog_->show();
  if (row_.pausesGame && game_) game_->pause();
  listenTo(*pauseDialog_);
}

void PonyShellScene::showGameOver(int stars) {
  completedDialog_ = CompletedDialog::construct(stars);
  view().insert(completedDialog_);
  // An open pause dialog stays on top.
  if (pauseDialog_) view().toFront(pauseDialog_.get());
  completedDialog_->show();
  listenTo(*completedDialog_);
}

void PonyShellScene::listenTo(GameDialog& dialog) {
  GameDialog* which = &dialog;
  // Both dialogs may be open at once, so `which` tells whose button spoke; Resume counts only from
  // the pause dialog now open.
  dialog.onButtonSelected.connect(token(), [this, which](const std::string& section) {
    if (leavingAsked_) return;
    if (section == "Home") {
      goHome();
    } else if (section == "Replay") {
      replay();
    } else if (section == "Resume" && pauseDialog_ && which == pauseDialog_.get()) {
      pauseDialog_->removeSelf();
      // With the pointer cleared, the next back press opens a new dialog instead of going home.
      pauseDialog_.reset();
      if (row_.pausesGame && game_) game_->resume();
    }
  });
}

void PonyShellScene::goHome() {
  // A tap during a scene change leaves the flag unset, so that a later tap still works.
  if (moving()) return;
  leavingAsked_ = true;
  leaveGame(globals().Director->home);
}

void PonyShellScene::replay() {
  if (moving()) return;
  leavingAsked_ = true;
  reenterThrough(row_.scene);
}

void PonyShellScene::leaving(engine::SceneEvent&) {
  pauseDialog_.reset();
  completedDialog_.reset();
  // The end event's connection goes with the show; the game's own waits go now.
  if (game_) game_->clean();
}

// Relies on leaving having cleaned the game, since this only takes its group away.
void PonyShellScene::destroy(engine::SceneEvent&) {
  if (game_) game_->removeSelf();
  game_.reset();
}

}  // namespace game
