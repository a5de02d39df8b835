/*
 * Lays out the home screens' row of sheet buttons and connects their touches to signals, the rate
 * pop-up or the music switch. Info, rate and music run from the left, each placed by the width of
 * the one before, while language is measured from the right edge and more apps is centred. The two
 * music buttons share one place with one of them visible, and that visibility is the state the
 * switch reads before it passes the result to the sound, the globals and the preferences.
 */
#include "game/kit/widgets/footer.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/store/preferences.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"
#include "game/services/links.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

ButtonPtr footerButton(engine::Group* parent, const char* frame, double x) {
  auto b = Button::constructFromSheet({.off = frame, .on = frame, .parent = parent, .sc = 1});
  b->name = frame;
  b->x = x;
  return b;
}

// Any ended phase over the control acts: no movement threshold, no need to begin there.
template <class F>
void onEnded(engine::DisplayObject& control, F action) {
  control.addTouchListener([action](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) action();
    return false;
  });
}

}  // namespace

std::shared_ptr<Footer> Footer::construct(engine::Group* parent) {
  auto f = std::make_shared<Footer>();
  f->name = "footer";
  // Listeners capture this raw pointer, because a shared one held by the footer's own buttons
  // would form a cycle and keep the footer alive.
  Footer* self = f.get();
  const double w = actualContent().width();

  f->info = footerButton(self, "button-info", 0);
  f->rate = footerButton(self, "button-like", f->info->x + f->info->width() + kGap);
  const double musicX = f->rate->x + f->rate->width() + kGap;
  f->musicOn = footerButton(self, "button-music-on", musicX);
  f->musicOff = footerButton(self, "button-music-off", musicX);
  // Just the value "off" hides the music-on button; an unset value counts as on.
  const bool off = globals().music == "off";
  f->musicOn->isVisible = !off;
  f->musicOff->isVisible = off;

  f->languageButton = footerButton(self, "button-language", 0);
  f->languageButton->x = w - kRightMargin - f->languageButton->width();
  TextStyle style{.color = "ffffff"};
  f->languageLabel = StyledText::renderWithStyle(self, globals().language, kLabelSize, style);
  f->languageLabel->name = "language label";
  const auto& lb = *f->languageButton;
  // Centred by the size of the text itself: a text 60 wide on a button 100 wide starts 20 in.
  f->languageLabel->x = lb.x + (lb.width() - f->languageLabel->mainText->width()) / 2;
  f->languageLabel->y = lb.y + (lb.height() - f->languageLabel->mainText->height()) / 2 - 1;

  f->moreApps = footerButton(self, "button-more-apps", 0);
  f->moreApps->x = (w - f->moreApps->width()) / 2;

  onEnded(*f->info, [self] { self->onInfoSelected.emit(); });
  onEnded(*f->rate, [] { openRatePopup(); });
  onEnded(*f->musicOn, [self] { self->switchMusic(); });
  onEnded(*f->musicOff, [self] { self->switchMusic(); });
  onEnded(*f->languageButton, [self] { self->onLanguageSelected.emit(); });
  onEnded(*f->moreApps, [self] { self->onMoreAppsSelected.emit(); });

  if (parent) parent->insert(f);
  return f;
}

void Footer::switchMusic() {
  Globals& g = globals();
  // Read before either button changes, since the sound and the saved value below follow from the
  // old state.
  const bool wasOn = musicOn->isVisible;
  musicOn->isVisible = !wasOn;
  musicOff->isVisible = wasOn;
  if (wasOn) {
    if (g.sound_controls) g.sound_controls->stop_music(), g.sound_controls->set_stream(std::nullopt);
    g.music = "off";
  } else {
    if (g.sound_controls) g.sound_controls->play_music(themeMusicPath());
    g.music = "on";
  }
  if (g.preference) g.preference->save({{"music", *g.music}});
}

}  // namespace game
