/*
 * Lays a dimmed page with a scrolling two-column list of languages and a close button, and leaves
 * again for a scene settled at creation. create() fixes that scene first and makes the list before
 * its rows, since buildRows() inserts into it. A touch on a name is either taken over by the list
 * as a drag or ends in pick(), which saves the choice. The close button, pick() and the back key
 * all go through leaveFor(), differing only in target and slide direction.
 */
#include "game/shell/language_chooser.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/widget/scroll_view.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"
#include "game/services/scene_params.h"
#include "game/shell/side_pages.h"

namespace game {

void LanguageChooser::create(engine::SceneEvent& e) {
  const auto* params = e.paramsAs<SceneParams>();
  // A missing parameter table and one without a caller both fall back to home.
  returnScene_ = params && params->coming_from ? *params->coming_from : kSidePagesHome;
  const engine::Rect screen = actualContent();
  view().insert(Background::construct());
  auto dim = engine::RectShape::construct(&view(), 0, 0, screen.width(), screen.height());
  dim->anchorX = dim->anchorY = 0;
  dim->fill = {0, 0, 0, 1};
  dim->setAlpha(0.6);
  list_ = engine::ScrollView::construct(&view(), {.width = screen.width(), .height = screen.height()});
  list_->name = "chooser list";
  buildRows();
  buildClose();
}

void LanguageChooser::buildRows() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  auto& input = g.app.service<engine::Input>();
  // Labels are anchored at their left edge, so this is the left side of a 150-wide box centred 25
  // right of the middle: on a screen 480 wide, 240 + 25 - 75 = 190.
  const double leftBox = screen.width() / 2 + kLeftCentre - kLabelWidth / 2, firstRow = screen.height() / 2;
  // The tick starts at the list's origin and shows only beside a matching entry.
  auto tick = engine::Image::construct(nullptr, "common/Images/check.png", kTickWidth, kTickHeight);
  tick->anchorX = tick->anchorY = 0.5;
  tick->x = leftBox;
  tick->y = firstRow;
  tick->isVisible = false;
  tick->name = "chooser tick";
  double bottom = 0;
  int i = 0;
  for (const LanguageEntry& entry : g.localization->the_lang_list()) {
    const bool left = i < kLeftColumnRows;
    const double boxX = leftBox + (left ? 0 : kColumnStep);
    // Counting restarts in the right column: entry 5 is level with entry 0, and entry 7 sits 2 *
    // 45 = 90 below them.
    const double y = firstRow + kRowStep * (left ? i : i - kLeftColumnRows);
    auto label = engine::Text::construct(nullptr, {.text = entry.value, .width = kLabelWidth, .font = "Helvetica",
                                                   .fontSize = kLabelSize, .align = engine::TextAlign::Left});
    label->anchorX = 0;
    label->anchorY = 0.5;
    label->x = boxX;
    label->y = y;
    label->name = "chooser " + entry.name;
    list_->insert(label);
    if (entry.name == g.language) {
      tick->x = boxX - kTickLeft;
      tick->y = y;
      tick->isVisible = true;
    }
    // Plain pointers, because a listener holding its own label's shared pointer would keep that
    // label alive through itself.
    engine::DisplayObject* self = label.get();
    auto* list = list_.get();
    label->addTouchListener(
        [this, self, list, &input, entry](engine::TouchEvent& t) {
          if (t.phase == engine::TouchPhase::Began) input.setFocus(self, t.id);
          // Once the list takes the touch as a drag, its end never gets to pick(), so scrolling
          // across a name does not choose it.
          if (list->handOff(t, kDragSlop)) return true;
          if (t.phase == engine::TouchPhase::Ended && !moving()) pick(entry);
          return true;
        },
        token());
    // The last entry need not be the lowest. With seven entries the fifth is, and bottom stays at
    // firstRow + 180 + 22.5.
    bottom = std::max(bottom, y + kRowStep / 2);
    ++i;
  }
  list_->insert(tick);
  list_->setScrollHeight(bottom + kRowStep);
}

void LanguageChooser::buildClose() {
  const engine::Rect screen = actualContent();
  auto close = engine::Image::construct(&view(), "common/Images/close.png", kCloseSize, kCloseSize);
  close->anchorX = close->anchorY = 0;
  close->x = kCloseInset;
  close->y = screen.height() - kCloseInset - kCloseSize;
  close->name = "chooser close";
  close->addTouchListener(
      [this](engine::TouchEvent& t) {
        if (t.phase == engine::TouchPhase::Ended && !moving()) {
          globals().sound_controls->play_effect("buttons-click");
          leaveFor(returnScene_, false);
        }
        return true;
      },
      token());
}

void LanguageChooser::pick(const LanguageEntry& entry) {
  auto& g = globals();
  g.sound_controls->play_effect("buttons-click");
  setLanguage(g, entry, SaveChoice::Save);
  leaveFor(returnScene_, false);
}

void LanguageChooser::backPressed() { leaveFor(kSidePagesHome, true); }

void LanguageChooser::leaveFor(const std::string& scene, bool down) {
  globals().app.service<engine::SceneManager>().gotoScene(
      scene, {.effect = down ? engine::SceneEffect::SlideDown : engine::SceneEffect::SlideUp, .time = kMoveMs});
}

}  // namespace game
