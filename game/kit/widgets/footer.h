#pragma once
// The bar of buttons along the bottom of the home screens: info, rate, the music switch,
// the language button with the language's English name, and more apps. It opens the rate
// pop-up (for the settings' rate store id) and switches the music itself; the other three
// it reports.
#include <memory>

#include "engine/core/signal.h"
#include "game/kit/widgets/button.h"
#include "game/kit/widgets/styled_text.h"

namespace game {

class Footer : public engine::Group {
 public:
  static constexpr double kGap = 10, kRightMargin = 20, kLabelSize = 25;

  static std::shared_ptr<Footer> construct(engine::Group* parent);

  engine::Signal<> onInfoSelected, onLanguageSelected, onMoreAppsSelected;

  ButtonPtr info, rate, musicOn, musicOff, languageButton, moreApps;
  StyledTextPtr languageLabel;

 private:
  void switchMusic();
};

}  // namespace game
