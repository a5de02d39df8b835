/*
 * Runs one visit to a memory level, from building the grid to moving on. create places the scene's
 * parts and listens for the grid's finish signal; that signal starts a chain of owned waits
 * leading to the book, the balloons and the next button. lockedBackKey_ records whether this scene
 * still owes the back key an unlock, so each lock or unlock must change it too.
 */
#include "game/letter_games/memory/memory_scene.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/platform/system_facts.h"
#include "game/kit/characters/book.h"
#include "game/kit/effects/balloon_shower.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/next_button.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"

namespace game {

namespace {

bool onIPhone(Globals& g) {
  // The ratio is also passed in whole tenths, rounded: 1.78 becomes 18.
  return IsiPhone(g.app.service<engine::SystemFacts>().platformName(),
                  BuildSettings{.aspectTenths = int(std::lround(g.aspectRatio * 10)), .aspectRatio = g.aspectRatio});
}

}  // namespace

void MemoryScene::create(engine::SceneEvent& e) {
  auto& g = globals();
  view().insert(Background::construct());
  const auto* params = e.paramsAs<SceneParams>();
  // A scene entered without parameters plays level 1.
  level_ = currentMemoryLevel(params ? params->level : std::nullopt);
  // The alphabet of this language, whatever table the scene before left behind.
  g.letters_to_code = selectLetterTable(g.language);

  const MemoryLevel& row = level();
  // Constructing the grid deals it at once from g.letters_to_code, so the table must be selected
  // before this line.
  grid_ = Memory::construct(
      {.columns = row.columns, .rows = row.rows, .shuffleMode = row.shuffleMode, .finishAt = row.finishAt, .owner = token()});
  view().insert(grid_);
  grid_->onGameFinished.connect(token(), [this] { finished(); });
  // The fit is worked out from the unscaled size, then applied as scale and corner together.
  const GridFit fit = fitGrid(grid_->gridWidth(), grid_->gridHeight(), actualContent());
  grid_->xScale = grid_->yScale = fit.scale;
  grid_->x = fit.x, grid_->y = fit.y;

  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  back->x = onIPhone(g) ? 30 : 10;
  back->y = 10;
  back->addTouchListener(
      [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended) homePressed();
        return false;
      },
      token());
  g.ads->loadInterstitial();
}

void MemoryScene::leaving(engine::SceneEvent&) {
  // Left before the finish let go of the back key: let go of it now.
  if (lockedBackKey_) globals().backbutton->unlock();
  // Clearing the flag keeps a second call from unlocking a key this scene no longer holds.
  lockedBackKey_ = false;
}

void MemoryScene::backPressed() {
  auto& g = globals();
  g.Director->animateBottomTo(g.Director->home);
}

void MemoryScene::finished() {
  auto& g = globals();
  // The key is locked at once, so the back key cannot interrupt the two seconds before the book.
  g.backbutton->lock();
  lockedBackKey_ = true;
  g.Overlay->overlayAndWait(kBookMs, [this] { onLevelDone(); }, false, token());
}

// The three waits start together and each counts from the book, not from the one before. The next
// button therefore comes 2 + 10 = 12 seconds after the last pair.
void MemoryScene::onLevelDone() {
  auto& g = globals();
  cheerWithBook(view(), {.dropDelay = kBookDropMs});
  auto wait = [&g, this](double ms, std::function<void()> then) {
    g.Overlay->overlayAndWait(ms, std::move(then), false, token());
  };
  // This wait is as long as the next button's, so the back key returns at about the time the
  // button appears.
  wait(kNextMs, [this] {
    globals().backbutton->unlock();
    lockedBackKey_ = false;
  });
  wait(kNextMs, [this] { showNextButton(); });
  wait(kBalloonsMs, [this] { releaseBalloonShower({.owner = token()}); });
}

void MemoryScene::showNextButton() {
  const engine::Rect screen = actualContent();
  popInNextButton({.parent = &view(),
                   .at = [screen](double, double) {
                     // The point comes from the screen area measured above and ignores the
                     // arguments: 480 by 320 gives 340, 145.
                     return engine::Point{screen.width() - 140, (screen.height() - 30) / 2};
                   },
                   .onRelease = [this] { goNext(); },
                   .owner = token()});
}

void MemoryScene::goNext() {
  // A second release during a scene change is dropped. Level 5 asks for level 6, which create
  // clamps back to 5.
  if (moving()) return;
  // The next level goes without the advert break.
  globals().Director->animateFadeTo(kTransitionScene, SceneParams{.next_scene = kMemoryScene, .level = level_ + 1});
}

}  // namespace game
