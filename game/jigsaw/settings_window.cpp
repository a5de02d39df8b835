/*
 * Builds a panel of switches over a dimming layer and carries each change into the shared globals.
 * A switch's press raises onOptionUpdate, whose listener, connected in build(), hands the action
 * and state to the static apply(). The action string ties a row to the setting it reads at the
 * start and writes later. A tap or the back key sets closing_ and raises onClose once; the window
 * stays in its parent until close() is called.
 */
#include "game/jigsaw/settings_window.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/store/preferences.h"
#include "engine/widget/switch.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"

namespace game {

// The number places the switch beside its label once kSwitchShift is taken off: 45 gives x 25, and
// 70 gives x 50 for the longer labels on the right.
const SettingsWindow::Row SettingsWindow::kLeft[2] = {{"Music:", "music", 45}, {"Sound:", "sound", 45}};
const SettingsWindow::Row SettingsWindow::kRight[4] = {
    {"Background:", "overlay", 70}, {"Border:", "border", 70}, {"Autosnap:", "autosnap", 70}, {"Hint:", "hint", 70}};

namespace {

constexpr double kLabelSize = 8, kRowGap = 5, kSwitchShift = 20, kSwitchY = -10;
constexpr double kWideScale = 1.25, kWideShift = 21;

// The option of `config` an action names, or none for music and sound.
bool* option(Config& config, const std::string& action) {
  // The pointer leads into the live config: initiallyOn() reads through it and apply() writes
  // through it. A new option needs its action here as well as in the row table.
  if (action == "overlay") return &config.overlay;
  if (action == "border") return &config.border;
  if (action == "autosnap") return &config.autosnap;
  if (action == "hint") return &config.hint;
  return nullptr;
}

// Swallows every touch; runs `ended` when one ends on the object.
void onRelease(engine::DisplayObject& o, std::function<void()> ended, engine::OwnerToken owner) {
  o.addTouchListener(
      [ended = std::move(ended)](engine::TouchEvent& e) {
        // An empty `ended` is allowed, for an object that only has to stop touches.
        if (e.phase == engine::TouchPhase::Ended && ended) ended();
        return true;
      },
      std::move(owner));
}

}  // namespace

std::shared_ptr<SettingsWindow> SettingsWindow::construct(engine::Group* parent) {
  auto window = engine::makeIn<SettingsWindow>(parent);
  window->build();
  return window;
}

bool SettingsWindow::initiallyOn(const std::string& action) {
  Globals& g = globals();
  // Anything but "off" counts as on, so music that has never been set starts on.
  if (action == "music") return g.music != "off";
  if (action == "sound") return g.sound != "off";
  if (bool* on = option(g.config, action)) return *on;
  return true;
}

void SettingsWindow::apply(const std::string& action, bool value) {
  Globals& g = globals();
  playKitEffect("buttons-click");
  if (action == "music") {
    g.config.music = value;
    if (g.sound_controls) value ? g.sound_controls->play_music() : g.sound_controls->stop_music();
    g.music = value ? "on" : "off";
    if (g.preference) g.preference->save({{"music", *g.music}});
  } else if (action == "sound") {
    g.config.sound = value;
    if (g.sound_controls) value ? g.sound_controls->enable_sounds() : g.sound_controls->disable_sounds();
  } else if (bool* on = option(g.config, action)) {
    *on = value;
    // The action doubles as the preference key, so renaming one in the row table also changes
    // where its value is stored.
    if (g.preference) g.preference->save({{action, value}});
  }
}

void SettingsWindow::build() {
  name = "settings window";
  const engine::Rect area = actualContent();
  overlay = engine::RectShape::construct(this, area.xMin, area.yMin, area.width(), area.height());
  overlay->name = "settings layer";
  overlay->anchorX = overlay->anchorY = 0;
  overlay->fill = engine::Color{0, 0, 0, 1};
  overlay->setAlpha(0.75);
  onRelease(*overlay, [this] { tapClose(); }, token());

  panel = engine::makeIn<engine::Group>(this);
  panel->name = "settings panel";
  auto bg = engine::Image::construct(panel.get(), kPanelImage, kPanelWidth, kPanelHeight);
  bg->anchorX = bg->anchorY = 0;
  bg->setAlpha(0.9);
  // Without this a touch on the bare panel would fall through to the layer and close the window.
  onRelease(*bg, nullptr, token());

  const struct {
    const Row* rows;
    size_t count;
    double x, y;
  } columns[] = {{kLeft, std::size(kLeft), 20, 40}, {kRight, std::size(kRight), 120, 40}};
  for (const auto& column : columns) {
    auto group = engine::makeIn<engine::Group>(panel.get());
    group->x = column.x;
    group->y = column.y;
    for (size_t k = 1; k <= column.count; ++k) {
      auto node = get_node(column.rows[k - 1]);
      group->insert(node);
      const engine::Rect b = node->localBounds();
      node->x = 5;
      // k starts at 1, so even the first row stands one step below the column's origin: rows 15
      // high would come at 20, 40, 60 and 80.
      node->y = double(k) * (b.height() + kRowGap);
    }
  }

  auto closeButton = engine::Image::construct(panel.get(), kCloseImage, kCloseSize, kCloseSize);
  closeButton->name = "settings close";
  closeButton->anchorX = 1;
  closeButton->anchorY = 0;
  // The right edge lies 12 past the panel's 247.5, and the top 12 above it, so the button
  // overhangs the corner equally both ways.
  closeButton->x = 259.5;
  closeButton->y = -12;
  onRelease(*closeButton, [this] {
    playKitEffect("buttons-click");
    tapClose();
  }, token());
  close_btn = closeButton;

  if (globals().aspect == "wi") {
    panel->xScale = panel->yScale = kWideScale;
    // The centring uses the scaled size, 309.375 wide: in an area 480 wide starting at 0 the panel
    // would be centred at 85.3125, then moved left to 64.3125.
    panel->x = area.xMin + (area.width() - kPanelWidth * kWideScale) / 2 - kWideShift;
    panel->y = area.yMin + (area.height() - kPanelHeight * kWideScale) / 2;
  } else {
    panel->x = area.xMin + (area.width() - kPanelWidth) / 2;
    panel->y = area.yMin + (area.height() - kPanelHeight) / 2;
  }

  onOptionUpdate.connect(token(), [](const std::string& action, bool value) { apply(action, value); });
  globals().backbutton->push(
      [this] {
        if (closing_) return;
        // Set before the signal, so a tap that comes before the owner removes the window cannot
        // raise onClose again.
        closing_ = true;
        onClose.emit();
      },
      token());
}

std::shared_ptr<engine::Group> SettingsWindow::get_node(const Row& row) {
  auto node = std::make_shared<engine::Group>();
  node->name = "settings row " + row.action;
  auto label = engine::Text::construct(node.get(), {.text = row.label, .fontSize = kLabelSize});
  label->anchorX = label->anchorY = 0;
  label->fill = engine::Color{1, 1, 1, 1};
  auto toggle = engine::Switch::construct(node.get(), {.id = "switch " + row.action, .initialOn = initiallyOn(row.action)});
  toggle->xScale = toggle->yScale = 0.5;
  toggle->anchorX = toggle->anchorY = 0;
  toggle->x = row.switchOffset - kSwitchShift;
  toggle->y = kSwitchY;
  // The listener outlives this call and perhaps the caller's row, so it keeps its own copy.
  const std::string action = row.action;
  toggle->onPress.connect(token(), [this, action](engine::Switch& s) { onOptionUpdate.emit(action, s.isOn()); });
  return node;
}

void SettingsWindow::tapClose() {
  if (closing_) return;
  closing_ = true;
  // Taken off before onClose, so a handler the owner pushes in answer is not the one removed. The
  // closing_ check above keeps a second tap from popping somebody else's handler.
  globals().backbutton->pop();
  onClose.emit();
}

void SettingsWindow::close() { removeSelf(); }

}  // namespace game
