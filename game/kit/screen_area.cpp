/*
 * Uses the visible area's right and bottom edges as the size, so the result starts at 0, 0
 * wherever that area itself begins. The screen service must be both present and ready.
 */
#include "game/kit/screen_area.h"

#include "engine/core/app.h"
#include "engine/gfx/screen.h"

namespace game {
engine::Rect actualContent() {
  auto& app = engine::App::current();
  if (app.hasService<engine::Screen>() && app.service<engine::Screen>().ready()) {
    engine::Rect r = app.service<engine::Screen>().visibleContent();
    return {0, 0, r.xMax, r.yMax};
  }
  return {0, 0, app.config().contentWidth, app.config().contentHeight};
}
}  // namespace game
