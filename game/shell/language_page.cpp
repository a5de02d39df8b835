/*
 * Shows the languages as full-width rows in a scroller, with a mark on the current one, and
 * applies the tapped one. create() builds the rows once and records them in rows_; entering() then
 * hangs the touch listeners on those records, so the rows must exist before the page comes on. A
 * touch is offered to the scroller first and gets to pick() only if it was not a drag. Both pick()
 * and the close button return to the Director's previous scene.
 */
#include "game/shell/language_page.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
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

namespace game {

std::string languageRowLabel(const LanguageEntry& entry) {
  if (entry.name != entry.value) return entry.name + " (" + entry.value + ")";
  return entry.name == "English" ? "English (International)" : entry.name;
}

void LanguagePage::create(engine::SceneEvent&) {
  auto& g = globals();
  // The whole screen, which may show a little more than the content area.
  const engine::Rect screen = actualContent();
  view().insert(Background::construct());
  auto dim = engine::RectShape::construct(&view(), 0, 0, screen.width(), screen.height());
  dim->anchorX = dim->anchorY = 0;
  dim->fill = {0, 0, 0, 1};
  dim->setAlpha(0.7);

  scroller_ = engine::ScrollView::construct(
      &view(), {.left = 0, .top = kListTop, .width = screen.width(), .height = screen.height()});
  scroller_->name = "language list";
  buildRows();

  auto close = engine::Image::construct(&view(), "Assets/Interface/close.png", 40 * g.globalScale, 39 * g.globalScale);
  close->x = screen.width() - 30;
  close->y = 40;
  close->name = "close";
  close->addTouchListener([&g](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) {
      // previousScene is read at the tap rather than when the page is built.
      g.Director->animateBottomTo(g.Director->previousScene);
      g.sound_controls->play_effect("button");
    }
    return true;
  });
}

void LanguagePage::buildRows() {
  auto& g = globals();
  const double w = actualContent().width();
  // -1 stands for no current row; 0 could not, as it is the first row's own position.
  double y = 0, currentY = -1;
  const auto& languages = g.localization->the_lang_list();
  if (languages.size() > kMaxRows)
    engine::logLine("language page: the list holds " + std::to_string(languages.size()) + " languages; showing the first " +
                    std::to_string(kMaxRows));
  rows_.clear();
  // A current language beyond the cap gets no row, so it is treated below as if none were current.
  for (size_t i = 0; i < std::min(languages.size(), kMaxRows); ++i) {
    const LanguageEntry& entry = languages[i];
    bool selected = entry.name == g.language;
    auto row = engine::Group::construct();
    scroller_->insert(row);
    // The record keeps a handle to the group, which is locked before use, and its own copy of the
    // entry for the listener.
    rows_.push_back({row, entry});
    row->name = "row " + entry.name;
    row->y = y;
    auto hit = engine::RectShape::construct(row.get(), 0, 0, w, kRowHeight);
    hit->anchorX = hit->anchorY = 0;
    hit->fill = {1, 1, 1, 1};
    hit->setAlpha(selected ? 0.1 : 0);
    // Rows other than the current one have alpha 0; this flag keeps them touchable although
    // nothing of them is drawn.
    hit->isHitTestable = true;
    auto divider = engine::RectShape::construct(row.get(), 0, kRowHeight - 1, w, 1);
    divider->anchorX = divider->anchorY = 0;
    divider->fill = {1, 1, 1, 1};
    divider->setAlpha(0.1);
    auto label = engine::Text::construct(row.get(), {.text = languageRowLabel(entry), .font = "Helvetica", .fontSize = 30});
    label->anchorX = 0;
    label->x = 30;
    label->y = kRowHeight / 2;
    if (selected) currentY = y;
    y += kRowHeight;
  }
  // The scroller is as tall as the screen but starts 60 down, so its lowest 60 units lie off the
  // screen. The 70 of empty space lets the last row rise above that. Three rows end at 180, the
  // filler sits at 250 and the scroll height is 251.
  auto filler = engine::RectShape::construct(nullptr, 0, y + kFiller, 1, 1);
  filler->anchorX = filler->anchorY = 0;
  filler->setAlpha(0);
  scroller_->insert(filler);
  scroller_->setScrollHeight(y + kFiller + 1);

  // Without a current row the mark sits at the list's top-left corner.
  auto mark = engine::Image::construct(nullptr, "Assets/Interface/checkmark.png", 22 * g.globalScale, 17 * g.globalScale);
  scroller_->insert(mark);
  mark->name = "checkmark";
  mark->x = currentY >= 0 ? 15 : 0;
  mark->y = currentY >= 0 ? currentY + kRowHeight / 2 : 0;
  // Leaves the current row 110 below the top of the list, so the rows before it show too: the
  // sixth row, at 300, gives a scroll position of 190.
  if (currentY >= 0) scroller_->scrollTo(currentY - kCurrentRowOffset);
}

void LanguagePage::entering(engine::SceneEvent&) { listenToRows(); }

void LanguagePage::listenToRows() {
  auto& g = globals();
  auto& input = g.app.service<engine::Input>();
  for (const Row& r : rows_) {
    auto row = r.group.lock();
    // A row whose group is gone is passed over.
    if (!row) continue;
    engine::DisplayObject* self = row.get();
    row->addTouchListener(
        [this, &input, entry = r.entry, self](engine::TouchEvent& t) {
          // Focus keeps the rest of the touch coming to this row when the finger leaves it, which
          // the drag test on the next line depends on.
          if (t.phase == engine::TouchPhase::Began) input.setFocus(self, t.id);
          if (scroller_->handOff(t, kDragSlop)) return true;
          if (t.phase == engine::TouchPhase::Ended) pick(entry);
          return true;
        },
        token());
  }
}

void LanguagePage::pick(const LanguageEntry& entry) {
  auto& g = globals();
  g.sound_controls->play_effect("button");
  // Comes before the analytics call, whose text reads g.language: the order decides which language
  // is reported.
  setLanguage(g, entry, SaveChoice::Save);
  g.Director->animateBottomTo(g.Director->previousScene);
  g.analytics->selectContent("scene_enter", "Language " + g.language + " Selected");
}

}  // namespace game
