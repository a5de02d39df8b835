/*
 * Puts one gear image in the corner of the visible area and turns a release on it into a click and
 * a signal, leaving what opens next to whoever listens.
 */
#include "game/jigsaw/settings_menu.h"

#include "engine/display/image.h"
#include "engine/input/events.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"

namespace game {

std::shared_ptr<SettingsMenu> SettingsMenu::construct(engine::Group* parent) {
  auto menu = engine::makeIn<SettingsMenu>(parent);
  menu->init();
  return menu;
}

void SettingsMenu::init() {
  name = "settings menu";
  const engine::Rect area = actualContent();
  auto button = engine::Image::construct(this, kImage, kSize, kSize);
  button->name = "settings button";
  // With the anchor on its bottom-right corner, the position below is that corner's, so a new
  // kSize keeps the same margin.
  button->anchorX = button->anchorY = 1;
  button->x = area.xMax - kMargin;
  button->y = area.yMax - kMargin;
  button->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) {
          playKitEffect("buttons-click");
          onSettingSelected.emit("settings");
        }
        return true;
      },
      token());
  settingsMenuButton = button;
}

}  // namespace game
