/*
 * Serves the app rows of the settings with a cache of their icons, and builds a scene-opening
 * button and an icon badge. The report flag and the cache live in one service of the current app,
 * so they last between calls and are common to the callers. The badge uses both helpers: it draws
 * a row, asks for that row's icon and falls back to a plain colour when there is none.
 */
#include "game/kit/widgets/more_apps.h"

#include <map>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/events.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"

namespace game {
namespace {

// Per run: whether the empty list was reported, and the icons loaded so far.
struct MoreAppsArt {
  explicit MoreAppsArt(engine::App&) {}
  bool emptyReported = false;
  std::map<std::string, std::shared_ptr<engine::ImageFill>> icons;
};

MoreAppsArt& art() { return engine::App::current().service<MoreAppsArt>(); }

}  // namespace

const std::vector<MoreAppsEntry>& moreAppsRows() {
  const auto& rows = appSettings().MoreAppsConfig;
  if (rows.empty() && !art().emptyReported) {
    art().emptyReported = true;
    engine::logLine("more apps: the settings list no apps (MoreAppsConfig); no icons or tiles");
  }
  return rows;
}

std::shared_ptr<engine::ImageFill> moreAppsIcon(const std::string& name) {
  auto& icons = art().icons;
  auto it = icons.find(name);
  // The result is stored even when it is null, so a missing picture is not looked for again on the
  // next call.
  if (it == icons.end())
    it = icons.emplace(name, engine::imageFill("common/Images/V2/icons/" + name + ".png", 1)).first;
  return it->second;
}

ButtonPtr MoreAppsButton::construct(engine::Group& parent, const std::string& scene,
                                    std::optional<SceneParams> params) {
  auto button = Button::constructFromSheet(
      {.off = "button-more-apps", .on = "button-more-apps", .parent = &parent, .sc = 1});
  button->name = "more apps button";
  const engine::Rect screen = actualContent();
  button->x = (screen.width() - button->width()) / 2;
  button->y = screen.height() - 10 - button->height();
  button->addTouchListener([scene, params](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) globals().Director->animateTopTo(scene, params);
    return false;
  });
  return button;
}

std::shared_ptr<MoreApps> MoreApps::construct() {
  const double gs = globals().globalScale;
  auto badge = std::make_shared<MoreApps>();
  badge->name = "more apps badge";
  // Made before the picture, so that it lies behind it.
  badge->icon = engine::Circle::construct(badge.get(), 0, 0, kRadius);
  // Anchored at 0, the circle is placed by the corner of its box: across, it runs from 3.6 to 3.6
  // + 2 * 26 = 55.6.
  badge->icon->anchorX = badge->icon->anchorY = 0;
  badge->icon->x = kCircleX, badge->icon->y = kCircleY;
  badge->icon->name = "more apps badge icon";
  const auto& rows = moreAppsRows();
  if (!rows.empty()) {
    // The bounds are 0 and the last index, 0 and 4 for five rows; the check for an empty list
    // keeps this from asking for 0 to -1.
    badge->iconName = rows[size_t(engine::rng().randint(0, int(rows.size()) - 1))].name;
    badge->icon->fillImage = moreAppsIcon(badge->iconName);
  }
  if (!badge->icon->fillImage) badge->icon->fill = {0.85f, 0.88f, 0.95f, 1};
  badge->picture = engine::Image::construct(badge.get(), "common/Images/V2/more-apps.png", 107 * gs, 45.5 * gs);
  badge->picture->anchorX = badge->picture->anchorY = 0;
  badge->picture->x = badge->picture->y = 0;
  return badge;
}

}  // namespace game
