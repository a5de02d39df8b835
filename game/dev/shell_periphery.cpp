/*
 * Opens each gate, panel and page from its own button, and tries out the puzzle store by counting
 * visits in it. create must run before entering, which writes its result into the text line that
 * create built. The open methods connect closing signals to weakly held dialogs, so those signals
 * do not keep a dialog alive, and one that is already gone is left alone.
 */
#include "game/dev/shell_periphery.h"

#include <charconv>
#include <functional>
#include <string>

#include "engine/core/app.h"
#include "engine/widget/button.h"
#include "game/kit/dialogs/info_panel.h"
#include "game/kit/dialogs/product_gate.h"
#include "game/kit/dialogs/sum_gate.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/home_button.h"
#include "game/kit/widgets/more_apps.h"
#include "game/kit/widgets/more_apps_page.h"
#include "game/services/globals.h"
#include "game/services/puzzle_store.h"

namespace game {
namespace {

constexpr engine::Color kInk{0.29f, 0.21f, 0.40f, 1};

// The stored count, 0 for none or for a value that is no whole number.
int visitsIn(const std::optional<std::string>& stored) {
  int n = 0;
  if (!stored) return 0;
  auto [end, ec] = std::from_chars(stored->data(), stored->data() + stored->size(), n);
  // The whole text must read as a number that is not negative: 12 gives 12, while 12a stops early
  // and -3 is below zero, so both count as 0.
  return ec == std::errc() && end == stored->data() + stored->size() && n >= 0 ? n : 0;
}

}  // namespace

void ShellPeriphery::create(engine::SceneEvent&) {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  view().insert(Background::construct());

  auto title = engine::Text::construct(&view(), {.text = "Shell periphery", .font = "Roboto-Bold.ttf", .fontSize = 30});
  title->anchorX = 0, title->anchorY = 0;
  title->x = 20, title->y = 18;
  title->fill = kInk;

  auto badge = MoreApps::construct();
  view().insert(badge);
  badge->x = screen.width() - 20 - badge->width();
  badge->y = 14;

  const std::pair<const char*, std::function<void()>> buttons[] = {
      {"Sum gate", [this] { openSumGate(); }},
      {"Product gate", [this] { openProductGate(); }},
      {"Info panel", [this] { openInfoPanel(); }},
      {"More-apps page", [this] { openMoreAppsPage(); }},
  };
  const double w = 230, h = 54, gap = 18;
  // Two rows and their gap are 2 * 54 + 18 = 126 high, so this centres the block and lifts it by
  // 20: on a screen 768 high, top is 301.
  const double top = screen.height() / 2 - h - gap / 2 - 20;
  for (size_t i = 0; i < std::size(buttons); ++i) {
    // i % 2 picks the column and i / 2, a whole-number division, the row. Centres lie 124 units
    // either side of the middle, and the rows are 72 apart.
    const double cx = screen.width() / 2 + (i % 2 ? 1 : -1) * (w + gap) / 2;
    const double cy = top + h / 2 + double(i / 2) * (h + gap);
    auto button = engine::PushButton::construct(&view(), {.x = cx,
                                                          .y = cy,
                                                          .width = w,
                                                          .height = h,
                                                          .id = buttons[i].first,
                                                          .label = buttons[i].first,
                                                          .font = "Roboto-Bold.ttf",
                                                          .fontSize = 22});
    button->name = std::string("periphery ") + buttons[i].first;
    // The action is copied into the closure because the buttons array ends with create. Releases
    // are ignored while moving() holds.
    button->onRelease.connect(token(), [action = buttons[i].second, this](engine::PushButton&) {
      if (!moving()) action();
    });
  }

  storeLine_ = engine::Text::construct(&view(), {.text = "Puzzle store: …", .font = "Roboto-Bold.ttf", .fontSize = 20});
  storeLine_->anchorX = 0.5, storeLine_->anchorY = 0;
  storeLine_->x = screen.width() / 2;
  storeLine_->y = top + 2 * h + gap + 22;
  storeLine_->fill = kInk;
  storeLine_->name = "puzzle store line";

  MoreAppsButton::construct(view(), g.Director->home);
  BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
}

// Every visit counts itself in the puzzle store.
void ShellPeriphery::entering(engine::SceneEvent&) {
  auto& store = globals().app.service<PuzzleStore>();
  bool ok = store.create();
  // With no usable count stored, this visit becomes the first. If create failed, nothing is read
  // or written; a failed insert also shows the store as unavailable.
  const int visits = ok ? visitsIn(store.get_value(kVisitsKey)) + 1 : 0;
  ok = ok && store.insert(kVisitsKey, std::to_string(visits));
  storeLine_->setText(ok ? "Puzzle store: " + std::to_string(visits) + (visits == 1 ? " visit" : " visits")
                         : "Puzzle store: unavailable");
}

void ShellPeriphery::openSumGate() {
  auto gate = Parental::construct();
  view().insert(gate);
  engine::Handle<Parental> weak(gate);
  auto close = [weak] {
    if (auto g = weak.lock()) g->removeSelf();
  };
  // A right answer and a dismissal end the same way, since nothing lies behind the gate here.
  gate->onCorrect.connect(token(), close);
  gate->onClose.connect(token(), close);
}

void ShellPeriphery::openProductGate() {
  auto gate = ParentalGate::construct(view());
  engine::Handle<ParentalGate> weak(gate);
  auto close = [weak] {
    if (auto g = weak.lock()) {
      // Cleared before it is removed, while the lock still holds it.
      g->clear();
      g->removeSelf();
    }
  };
  gate->onComplete.connect(token(), close);
  gate->onCancel.connect(token(), close);
}

void ShellPeriphery::openInfoPanel() {
  auto panel = InfoPage::construct();
  view().insert(panel);
  engine::Handle<InfoPage> weak(panel);
  panel->onClose.connect(token(), [weak] {
    if (auto p = weak.lock()) p->removeSelf();
  });
}

void ShellPeriphery::openMoreAppsPage() {
  auto page = MoreAppsPage::construct();
  view().insert(page);
  engine::Handle<MoreAppsPage> weak(page);
  // Closing goes in two steps: onClose asks the page to hide, and onHide then removes it. Both are
  // connected before show.
  page->onClose.connect(token(), [weak] {
    if (auto p = weak.lock()) p->hide();
  });
  page->onHide.connect(token(), [weak] {
    if (auto p = weak.lock()) p->removeSelf();
  });
  page->show();
}

}  // namespace game
