#pragma once
// The corner settings button: a small gear whose bottom-right corner stands 8 units from
// the screen's. A tap clicks and tells the owner through onSettingSelected ("settings");
// the button swallows every touch on it.
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/object.h"

namespace game {

class SettingsMenu : public engine::Group {
 public:
  static constexpr const char* kImage = "Assets/jigsaw/Common/buttons/settings.png";
  static constexpr double kSize = 38, kMargin = 8;

  static std::shared_ptr<SettingsMenu> construct(engine::Group* parent = nullptr);

  // The action named: always "settings".
  engine::Signal<const std::string&> onSettingSelected;

  std::shared_ptr<engine::DisplayObject> settingsMenuButton;

 private:
  void init();
};

}  // namespace game
