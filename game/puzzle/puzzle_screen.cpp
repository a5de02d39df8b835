/*
 * Runs one letter's puzzle from entry to exit. create reads the letter and its position from the
 * scene parameters, builds the board and hooks its completion to complete, which shows the
 * solution and starts celebrate a second later. celebrate then sets off timed steps, up to the
 * next button and a tap hint. The two ways out, goBack and goNext, share leaving_, so only the
 * first one taken changes the scene. Timers and tweens carry the show's token because their
 * callbacks use this screen and its board.
 */
#include "game/puzzle/puzzle_screen.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "engine/scene/scene_manager.h"
#include "engine/physics/physics.h"
#include "game/kit/characters/book.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/next_button.h"
#include "game/kit/effects/balloon_shower.h"
#include "game/kit/effects/particle_burst.h"
#include "game/puzzle/picker_pages.h"
#include "game/services/theme_config.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

using engine::Prop;

// Runs `then` when a touch on `object` ends; the touch is not consumed.
void onRelease(const engine::ObjectPtr& object, std::function<void()> then, engine::OwnerToken owner) {
  object->addTouchListener(
      [then = std::move(then)](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) then();
        return false;
      },
      owner);
}

}  // namespace

void PuzzleScreen::create(engine::SceneEvent& e) {
  auto& g = globals();
  view().insert(Background::construct());
  // The colour is settled in steps: the default, then the caller's colour if one was given, and
  // last the theme's colour for the position, which receives the earlier result as its fallback.
  LetterColorSet fallback = kDefaultLetterColor;
  if (const auto* params = e.paramsAs<SceneParams>()) {
    letterId_ = params->selected_object.value_or("A");
    position_ = params->selected_object_index.value_or(1);
    if (params->color) fallback = *params->color;
  }
  // The celebration's balloons are bodies that drift by their own velocity.
  auto& physics = g.app.service<engine::Physics>();
  physics.setGravity(0, 0);
  physics.start();
  const LetterColorSet color = themeConfig(g.app).colorForPosition(position_, fallback);
  // goNext looks the next letter up in this table, so it has to be chosen for the current language
  // before the puzzle can be finished.
  g.letters_to_code = selectLetterTable(g.language);

  board_ = LetterBoard::construct(
      g.app, view(), letterId_, color,
      {.playEffect = [&g](const std::string& name) { g.sound_controls->play_effect(name); },
       .dificulty = [&g] { return g.dificulty; },
       .pronounce =
           [&g, this] {
             // The recording depends on the language and the position, so the name "object_name"
             // is bound to it again before every play.
             g.sound_controls->prepare_effect({{"object_name", letterNameSound(g.language, std::to_string(position_))}});
             g.sound_controls->play_effect("object_name");
           },
       .starsAt = [this](engine::Point at) {
         // board_ is assigned only once construct has returned, so a burst asked for during
         // construction is dropped here.
         if (!board_) return;
         auto stars = EffectsSheetBursts::emitSmallRareStarsFromPoint(at.x, at.y);
         stars->name = "snap stars";
         board_->group()->insert(stars);
       },
       .drawDance =
           [] {
             // The draw is an index into the list, hence the upper bound of size − 1: with five
             // dances it is 4. The list must not be empty.
             auto list = celebrations();
             return list[size_t(engine::rng().randint(0, int(list.size()) - 1))];
           },
       .preferences = g.preference.get(),
       .owner = token()});
  // construct may give no board. The screen then has just its backdrop and back button, and
  // complete, which uses board_ unchecked, is not reached.
  if (board_) {
    board_->onPuzzleComplete = [this] { complete(); };
  }

  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  back->x = 10;
  back->y = 10;
  onRelease(back, [this] { goBack(false); }, token());
  g.ads->loadInterstitial();
}

void PuzzleScreen::leaving(engine::SceneEvent&) {
  // The show's token ends with the show: every tween and wait it owns goes with it.
  if (board_) board_->clean();
  // Still empty when the screen is left before the balloon step, 3000 ms into the celebration.
  if (balloons_) balloons_->removeSelf();
  balloons_.reset();
}

// The back key stays locked from here until celebrate's kNextMs wait unlocks it, 1000 + 15000 =
// 16000 ms later.
void PuzzleScreen::complete() {
  auto& g = globals();
  g.backbutton->lock();
  board_->showSolution();
  g.Overlay->overlayAndWait(1000, [this] { celebrate(); }, false, token());
}

// The waits all start together instead of one after another, so each delay counts from the same
// moment: the name is said at 6000 ms and the dance starts at 7000 ms, however long the balloons
// take. Changing one constant moves only the steps that use it.
void PuzzleScreen::celebrate() {
  auto& g = globals();
  playCheer();
  auto wait = [&g, this](double ms, std::function<void()> then) { g.Overlay->overlayAndWait(ms, std::move(then), false, token()); };
  wait(kBalloonsMs, [this] { releaseBalloons(); });
  wait(kNameMs, [this] { board_->say_my_name(); });
  wait(kDanceMs, [this] { board_->startAnimation(); });
  // Three steps share kNextMs, so tapping the board for its name, going on and the back key all
  // open at the same time.
  wait(kNextMs, [this] { enableNameTap(); });
  wait(kNextMs, [this] { showNextButton(); });
  wait(kHintMs, [this] { showTapHint(); });
  wait(kNextMs, [&g] { g.backbutton->unlock(); });
}

void PuzzleScreen::playCheer() {
  // The board's cheer: the sounds start before the book lip-syncs.
  cheerWithBook(*board_->group(), {.sequenceBeforeSay = true, .byContentArea = true});
}

void PuzzleScreen::releaseBalloons() {
  // Cut short when the screen is left (see leaving).
  balloons_ = releaseBalloonShower({.owner = token()});
}

// The listener sits on the board's whole group, so it is not tied to one piece. Each call would
// add another listener and say the name once more per touch; celebrate calls this once.
void PuzzleScreen::enableNameTap() {
  onRelease(board_->group(), [this] { board_->say_my_name(); }, token());
}

void PuzzleScreen::showNextButton() {
  auto& g = globals();
  const double cw = g.app.config().contentWidth, ch = g.app.config().contentHeight;
  // The place is worked out from the button's width alone, which takes the button as square: in a
  // content area of 1024 by 768, a width of 100 gives x = 1024 − 100 − 70 = 854 and y = (768 −
  // 100) / 2 = 334.
  nextButton_ = popInNextButton({.parent = &view(),
                                 .at = [cw, ch](double w, double) { return engine::Point{cw - w - 70, (ch - w) / 2}; },
                                 .onRelease = [this] { goNext(); },
                                 .once = false,  // goNext itself acts once, and only when the next letter has a puzzle
                                 .owner = token()});
}

void PuzzleScreen::showTapHint() {
  auto& g = globals();
  auto hint = engine::Image::construct(&view(), "Assets/Interface/pointing-tip.png", 95, 46);
  hint->name = "tap hint";
  hint->anchorX = hint->anchorY = 0.5;
  hint->x = (g.app.config().contentWidth - 95) * 0.35;
  hint->y = g.app.config().contentHeight / 2 - 33;
  hint->setAlpha(0);
  auto& tweens = g.app.service<engine::Tweens>();
  tweens.to(hint, {.props = {{Prop::Alpha, 1}}, .time = 500, .owner = token()});
  // Six relative moves of 500 ms follow the fade-in back to back, starting at 500, 1000 and so on
  // up to 3000 ms. They alternate +10 and −10 on both axes, so an even count brings the hint back
  // to its starting place at 3500 ms.
  for (int i = 0; i < 6; ++i) {
    const double step = i % 2 == 0 ? 10 : -10;
    tweens.to(hint, {.props = {{Prop::X, step}, {Prop::Y, step}}, .time = 500, .delay = 500 + 500.0 * i, .delta = true,
                     .owner = token()});
  }
  // The hint rests for a second after the last move and is invisible at 5000 ms; only its alpha
  // changes, the image stays in the view.
  tweens.to(hint, {.props = {{Prop::Alpha, 0}}, .time = 500, .delay = 4500, .owner = token()});
  tapHint_ = hint;
}

// Both ways back hand position_ to the picker. The device key asks the Director for the
// transition, the on-screen button goes through leaveGame. The flag is set before either, so a
// second press during the change does nothing.
void PuzzleScreen::goBack(bool deviceKey) {
  if (leaving_) return;
  leaving_ = true;
  auto& g = globals();
  SceneParams params{.bobject_index = position_};
  if (deviceKey)
    g.Director->animateBottomTo(kPickerScene, params);
  else
    leaveGame(kPickerScene, params);
}

void PuzzleScreen::goNext() {
  if (leaving_) return;
  auto& g = globals();
  const int next = nextPosition(position_, g.localization->get_alphabet_count());
  const auto letter = g.localization->get(std::to_string(next));
  const auto id = letter ? letterIdFor(g.letters_to_code, *letter) : std::string_view{};
  // No letter text or no puzzle id both end here. leaving_ is still false, so the back button
  // keeps working and the next button can be pressed again.
  if (id.empty()) {
    engine::logLine("puzzle: no puzzle for the letter at " + std::to_string(next));
    return;
  }
  leaving_ = true;
  // The same scene name with other parameters: create reads the new letter and position from them.
  reenterThrough(kPuzzleScene, SceneParams{.selected_object = std::string(id), .selected_object_index = next});
}

}  // namespace game
