/*
 * Runs one visit to a slide, from choosing it to moving on. On creation the slide is built, fitted
 * to the screen and handed with its item order to a SlidePlay, whose signal that all is placed
 * starts the celebration. The mascot's own finish signal then sets the timers for the cheer, the
 * balloons and the release. The back key and the screen lock are shared between those timers and
 * the leaving of the scene: whichever comes first releases them, and the other must then find
 * nothing left to release.
 */
#include "game/letter_games/shadow_matching/shadow_matching_scene.h"

#include <cmath>

#include "engine/anim/timers.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/platform/system_facts.h"
#include "engine/store/files.h"
#include "game/kit/characters/mascot_celebration.h"
#include "game/kit/effects/balloon_shower.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/next_button.h"
#include "game/letter_games/shadow_matching/item_order.h"
#include "game/services/globals.h"
#include "game/services/leave_game.h"
#include "game/services/theme_config.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

// Describes the running screen in the form IsiPhone takes; an aspect ratio of 1.78 becomes 18
// tenths.
bool onIPhone(Globals& g) {
  BuildSettings shape;
  shape.aspectTenths = int(std::lround(g.aspectRatio * 10));
  shape.aspectRatio = g.aspectRatio;
  return IsiPhone(g.app.service<engine::SystemFacts>().platformName(), shape);
}

int slideCount(Globals& g) { return shadowSlideCount(themeConfig(g.app).themeConf); }

// The slide a visit plays, read once: the one asked for, or the first when none is asked
// for or the theme has none of that number.
std::optional<ShadowSlideConfig> slideToPlay(Globals& g, std::optional<int> asked, int& number) {
  const auto& themeConf = themeConfig(g.app).themeConf;
  number = asked.value_or(1);
  // A number below 1 skips the lookup and ends at slide 1 like one the theme lacks. The number is
  // rewritten too, so that the back button and the next slide count from the slide really shown.
  if (number >= 1)
    if (auto slide = readShadowSlide(themeConf, number)) return slide;
  engine::logLine("shadow matching: no slide " + std::to_string(number) + " in the theme; slide 1 instead");
  number = 1;
  return readShadowSlide(themeConf, 1);
}

}  // namespace

void ShadowMatchingScene::create(engine::SceneEvent& e) {
  auto& g = globals();
  const auto* params = e.paramsAs<SceneParams>();
  const auto config = slideToPlay(g, params ? params->slide_index : std::nullopt, number_);
  // When not even slide 1 can be read, the overload taking a number builds an empty slide, so the
  // code below has a slide to work with.
  slide_ = config ? Slide::construct(*config, false, token()) : Slide::construct(number_, false, token());
  view().insert(slide_);
  fit_ = slide_->fixSize();
  const engine::Rect screen = actualContent();
  // The order comes from the slide and not from the theme, so an item whose picture failed to load
  // is not offered.
  play_ = std::make_unique<SlidePlay>(
      SlidePlay::Options{.slide = slide_,
                         .order = itemOrder(slide_->getItems(), slide_->getConfig(), engine::rng()),
                         .fit = fit_,
                         .aspect = g.aspect,
                         .W = screen.width(),
                         .H = screen.height(),
                         .burstLayer = &view(),
                         .owner = token()});
  // Connected before the start, so a signal raised while starting is not missed.
  play_->onAllPlaced.connect(token(), [this] { celebrate(); });
  play_->start();

  auto back = Button::constructFromSheet({.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1});
  back->name = "back button";
  back->x = onIPhone(g) ? 30 : 10;
  back->y = 10;
  back->addTouchListener(
      [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended) leaveGame(kShadowChooserScene, SceneParams{.slide_index = number_});
        return false;
      },
      token());
}

void ShadowMatchingScene::entered(engine::SceneEvent&) {
  auto& g = globals();
  // The pacing is asked once, on entry, and this flag carries the answer to the leaving, where the
  // advert loaded here is shown.
  interstitial_ = false;
  if (g.adPacing.can_show_interstitial()) {
    g.ads->loadInterstitial();
    interstitial_ = true;
  }
}

void ShadowMatchingScene::leaving(engine::SceneEvent&) {
  auto& g = globals();
  // The flag is already false when the last timer has run, so one lock of the back key is not
  // unlocked twice.
  if (lockedBackKey_) g.backbutton->unlock();
  lockedBackKey_ = false;
  unlockScreen();
  if (interstitial_) g.ads->showInterstitial();
}

void ShadowMatchingScene::backPressed() {
  globals().Director->animateBottomTo(kShadowChooserScene, SceneParams{.slide_index = number_});
}

void ShadowMatchingScene::celebrate() {
  auto& g = globals();
  g.backbutton->lock();
  lockedBackKey_ = true;
  mascot_ = MascotCelebration::construct(&view(), "puzzle", g.sound_controls.get());
  mascot_->onAnimationSeqFinished.connect(token(), [this] {
    auto& timers = engine::timers();
    // The three waits all start now, not one after another, so the screen stays locked for 6900 -
    // 1400 = 5500 ms. They belong to the scene's token, as they call back into the scene.
    timers.after(kCheerMs, [this] { cheer(); }, token());
    timers.after(
        kBalloonsMs,
        [this] {
          lockScreen();
          releaseBalloonShower({.owner = token()});
        },
        token());
    timers.after(
        kFreeMs,
        [this] {
          globals().backbutton->unlock();
          lockedBackKey_ = false;
          unlockScreen();
          showNextButton();
        },
        token());
  });
  mascot_->startPuzzleAnimation();
}

void ShadowMatchingScene::cheer() {
  auto& g = globals();
  std::vector<std::string> names;
  // The list may be missing, and its names go into a sound's path, so those that are not plain
  // file names are dropped. With none left, or a language that is not a plain name, the applause
  // plays alone.
  if (auto listed = get_random_cheer())
    for (auto& n : *listed)
      if (engine::isPlainFileName(n)) names.push_back(n);
  if (names.empty() || !engine::isPlainFileName(g.language)) {
    g.sound_controls->play_effect("aplause");
    return;
  }
  // Both ends of randint can come up, hence the minus one: three names give 0 to 2. The list is
  // not empty here.
  const std::string& name = names[size_t(engine::rng().randint(0, int(names.size()) - 1))];
  g.sound_controls->prepare_effect({{"cheer", cheerSound(g.language, name)}});
  g.sound_controls->play_effectseq({"cheer", "aplause"});
}

void ShadowMatchingScene::lockScreen() {
  // A second lock would overwrite the handle to the first, which could then no longer be removed
  // and would go on blocking the scene.
  if (screenLock_) return;
  const engine::Rect screen = actualContent();
  auto lock = engine::RectShape::construct(&view(), 0, 0, screen.width(), screen.height());
  lock->name = "screen lock";
  lock->anchorX = lock->anchorY = 0;
  lock->x = lock->y = 0;
  lock->setAlpha(0);
  // At alpha 0 the rectangle is unseen, so it is marked to take touches all the same. Its
  // listeners return true to keep them from what lies beneath.
  lock->isHitTestable = true;
  lock->addTouchListener([](engine::TouchEvent&) { return true; });
  lock->addTapListener([](engine::TapEvent&) { return true; });
  screenLock_ = engine::Handle<engine::DisplayObject>(std::static_pointer_cast<engine::DisplayObject>(lock));
}

void ShadowMatchingScene::unlockScreen() {
  // The handle may be empty or its object gone, so this can be called when no lock stands, as it
  // is on leaving without a celebration.
  if (auto lock = screenLock_.lock()) lock->removeSelf();  // its listeners go with it
  screenLock_ = {};
}

void ShadowMatchingScene::showNextButton() {
  const engine::Rect screen = actualContent();
  popInNextButton({.parent = &view(),
                   .at = [screen](double, double) {
                     return engine::Point{screen.width() - 140, (screen.height() - 30) / 2};
                   },
                   .onRelease = [this] { goNext(); },
                   .owner = token()});
}

void ShadowMatchingScene::goNext() {
  // A press during a scene change is dropped, so a second one cannot start another fade.
  if (moving()) return;
  auto& g = globals();
  // With 5 slides, 4 leads to 5, and 5 leads to 1 because 6 is past the count.
  const int next = number_ + 1 > slideCount(g) ? 1 : number_ + 1;
  // The next slide goes without the advert break.
  g.Director->animateFadeTo(kTransitionScene, SceneParams{.next_scene = kShadowScene, .slide_index = next});
}

}  // namespace game
