#pragma once
// The small pieces of the more-apps kit: the button that slides up to a scene, the badge
// showing the icon of one of the maker's apps, and the list of those apps with their icons
// (MoreAppsConfig of the app's settings). An empty list, or an icon that is missing, says
// so in one console line for the run; what would show it then shows no icon.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/image.h"
#include "engine/display/image_fill.h"
#include "engine/display/shapes.h"
#include "game/kit/widgets/button.h"
#include "game/services/app_settings.h"
#include "game/services/scene_params.h"

namespace game {

// The rows of MoreAppsConfig.
const std::vector<MoreAppsEntry>& moreAppsRows();
// The icon "common/Images/V2/icons/<name>.png" as an image fill at scale 1, loaded once a
// run; nothing when it is missing.
std::shared_ptr<engine::ImageFill> moreAppsIcon(const std::string& name);

struct MoreAppsButton {
  // The sheet button "button-more-apps", inside `parent`, centred across with its bottom 10
  // above the bottom of the full content area; the end of a touch on it slides up to
  // `scene` with `params`.
  static ButtonPtr construct(engine::Group& parent, const std::string& scene, std::optional<SceneParams> params = {});
};

// The badge: "common/Images/V2/more-apps.png" with, behind it, a radius-26 circle showing
// the icon of a row drawn at random.
class MoreApps : public engine::Group {
 public:
  static constexpr double kRadius = 26, kCircleX = 3.6, kCircleY = 3;
  static std::shared_ptr<MoreApps> construct();

  std::shared_ptr<engine::Image> picture;
  std::shared_ptr<engine::Circle> icon;
  std::string iconName;  // empty without rows
};

}  // namespace game
