/*
 * Builds the options panel once, then answers taps by changing three things together: the marks on
 * screen, the values in globals() and the saved preferences. construct() sets the first marks from
 * the current globals; a tap on a size goes to pickSize(), one on a row to toggle(), and the close
 * button just emits onClose. highlighted() and ticked() read the visibility of the marks, so the
 * dialog keeps no second copy of its state.
 */
#include "game/jigsaw/options_dialog.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "game/kit/effects/blend_group.h"
#include "game/kit/effects/vignette.h"
#include "game/kit/screen_area.h"
#include "engine/store/preferences.h"
#include "game/services/globals.h"

namespace game {
namespace {

constexpr const char* kFolder = "Assets/jigsaw/Settings/";
// The member pointer lets one loop read and flip the four flags without a case for each.
struct RowArt {
  const char* file;
  double w, h;
  bool Config::*field;
};
// Entry k belongs to kRows[k]: both are walked with one index, so reordering one without the other
// would make a row flip another row's flag.
constexpr RowArt kRowArt[] = {{"Background.png", 206, 40, &Config::overlay},
                              {"Border.png", 119, 32, &Config::border},
                              {"Autosnap.png", 162, 38, &Config::autosnap},
                              {"Hint.png", 75, 33, &Config::hint}};
constexpr double kSizeLabelW = 65, kSizeLabelH = 34, kCheckSide = 47.6;

std::string art(const std::string& file) { return kFolder + file; }

std::shared_ptr<engine::Image> image(engine::Group* parent, const std::string& file, double w, double h, double ax,
                                     double ay) {
  auto i = engine::Image::construct(parent, art(file), w, h);
  i->anchorX = ax, i->anchorY = ay;
  return i;
}

// Runs `then` when a touch ends on `o`; every touch on it is claimed.
void onRelease(engine::DisplayObject& o, std::function<void()> then) {
  o.addTouchListener([then = std::move(then)](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) then();
    return true;
  });
}

}  // namespace

std::shared_ptr<OptionsDialog> OptionsDialog::construct() {
  auto d = std::make_shared<OptionsDialog>();
  d->name = "jigsaw options";
  const engine::Rect area = actualContent();
  auto shade = BlendGroup::construct(d.get(), engine::BlendMode::Multiply);
  auto dim = Vignette::construct(shade.get(), area.width(), area.height());
  dim->name = "options backdrop";
  dim->color = {75 / 255.f, 54 / 255.f, 32 / 255.f, 1};
  // Touches and taps that reach the backdrop end here, so the chooser underneath does not react to
  // them.
  dim->isHitTestable = true;
  dim->addTouchListener([](engine::TouchEvent&) { return true; });
  dim->addTapListener([](engine::TapEvent&) { return true; });
  shade->x = area.xMin, shade->y = area.yMin;

  d->panel = engine::Group::construct(d.get());
  image(d->panel.get(), "panel.png", kPanelWidth, kPanelHeight, 0, 0);
  d->panel->x = area.xMin + (area.width() - kPanelWidth) * 0.5;
  d->panel->y = area.yMin + (area.height() - kPanelHeight) * 0.5 + 10;

  // The listeners belong to children of the dialog, so a shared pointer in them would form a cycle
  // and keep it alive for good.
  std::weak_ptr<OptionsDialog> weak = d;
  for (size_t k = 0; k < kSizes.size(); ++k) {
    const std::string label = kSizes[k];
    auto option = engine::Group::construct(d->panel.get());
    option->name = "size " + label;
    option->x = 43, option->y = 100 + kOptionHeight * double(k);
    auto area = engine::RectShape::construct(option.get(), 0, 0, kOptionWidth, kOptionHeight);
    area->anchorX = area->anchorY = 0;
    // The hidden rectangle makes the whole cell respond, not just the drawn label; the listener
    // itself sits on the group.
    area->isVisible = false;
    area->isHitTestable = true;
    auto highlight = image(option.get(), "selected-option-bg.png", kOptionWidth, kOptionHeight, 0, 0);
    highlight->isVisible = false;
    auto text = image(option.get(), label + ".png", kSizeLabelW * kLabelScale, kSizeLabelH * kLabelScale, 0.5, 0.5);
    text->x = kOptionWidth / 2, text->y = kOptionHeight / 2;
    d->highlights[k] = highlight;
    d->sizeAreas[k] = option;
    onRelease(*option, [weak, label] {
      if (auto self = weak.lock()) self->pickSize(label);
    });
  }
  // Must follow the loop: show() writes to all four highlights.
  d->show(globals().selected_size.label);

  const Config& config = globals().config;
  for (size_t k = 0; k < kRows.size(); ++k) {
    const RowArt& a = kRowArt[k];
    const std::string key = kRows[k];
    auto row = engine::Group::construct(d->panel.get());
    row->name = "row " + key;
    row->x = 240, row->y = 100 + kRowGap * double(k);
    image(row.get(), a.file, a.w * kLabelScale, a.h * kLabelScale, 0, 0);
    // Reaches from 10 above the row's origin to 37.6 below it; the next row's area starts at 48.8,
    // so neighbours do not overlap.
    auto hit = engine::RectShape::construct(row.get(), 0, -10, 250, kOptionHeight);
    hit->anchorX = hit->anchorY = 0;
    hit->x = 0, hit->y = -10;
    hit->isVisible = false;
    hit->isHitTestable = true;
    auto on = image(row.get(), "check-on.png", kCheckSide, kCheckSide, 0.5, 0.5);
    auto off = image(row.get(), "check-off.png", kCheckSide, kCheckSide, 0.5, 0.5);
    on->x = off->x = 220, on->y = off->y = 15;
    d->checksOn[k] = on, d->checksOff[k] = off, d->rowAreas[k] = row;
    d->showTick(k, config.*a.field);
    onRelease(*row, [weak, key] {
      if (auto self = weak.lock()) self->toggle(key);
    });
  }

  auto close = image(d->panel.get(), "close-button.png", 51, 52.2, 0.5, 0.5);
  close->name = "options close";
  close->x = kPanelWidth, close->y = 0;
  onRelease(*close, [weak] {
    // The locked self keeps the dialog alive until emit() returns, even if the handler drops the
    // owner's last reference.
    if (auto self = weak.lock()) self->onClose.emit();
  });
  d->closeButton = close;
  return d;
}

void OptionsDialog::show(const std::string& label) {
  for (size_t k = 0; k < kSizes.size(); ++k) highlights[k]->isVisible = label == kSizes[k];
}

std::string OptionsDialog::highlighted() const {
  for (size_t k = 0; k < kSizes.size(); ++k)
    if (highlights[k]->isVisible) return kSizes[k];
  return "";
}

// The highlight and the saved value take the label as given, while selected_size changes only if
// possibleSizes() has that label. Without a preference store the choice still applies to the
// running game.
void OptionsDialog::pickSize(const std::string& label) {
  auto& g = globals();
  show(label);
  if (g.preference) g.preference->save({{"selected_size", label}});
  for (const GridSize& size : possibleSizes())
    if (size.label == label) g.selected_size = size;
}

void OptionsDialog::showTick(size_t row, bool on) {
  checksOn[row]->isVisible = on;
  checksOff[row]->isVisible = !on;
}

bool OptionsDialog::ticked(const std::string& key) const {
  for (size_t k = 0; k < kRows.size(); ++k)
    if (key == kRows[k]) return checksOn[k]->isVisible;
  return false;
}

void OptionsDialog::toggle(const std::string& key) {
  auto& g = globals();
  for (size_t k = 0; k < kRows.size(); ++k) {
    if (key != kRows[k]) continue;
    // A reference into the global config, so the flip takes effect at once; the tick and the saved
    // value then use the new state. With overlay on, a tap turns it off, shows the empty box and
    // saves false.
    bool& field = g.config.*kRowArt[k].field;
    field = !field;
    showTick(k, field);
    if (g.preference) g.preference->save({{key, field}});
  }
}

}  // namespace game
