/*
 * Builds plain file buttons as simple groups, and sheet buttons as objects that stack their looks
 * and switch visibility between them. A sheet button's own listener feeds `handleTouch`, which
 * swaps the looks and plays the sound but reports each touch as unhandled. `disable` and `enable`
 * swap the released look for the disabled one and keep the enabled flag in step.
 */
#include "game/kit/widgets/button.h"

#include "engine/core/log.h"
#include "engine/input/events.h"
#include "game/kit/kit_sound.h"
#include "game/kit/sheet_descriptor.h"
#include "game/kit/widgets/styled_text.h"

namespace game {

engine::GroupPtr Button::construct(const FileButtonOptions& options) {
  auto g = engine::Group::construct();
  auto img = engine::Image::construct(g.get(), options.file_on, options.w, options.h);
  img->anchorX = img->anchorY = 0;
  if (options.parent)
    options.parent->insert(g);
  else
    engine::logLine("kit: the button \"" + options.file_on + "\" has no parent group");
  return g;
}

engine::GroupPtr Button::constructWithLabel(const FileButtonOptions& options) {
  engine::GroupPtr g = construct(options);
  TextStyle style{.color = "ffffff"};
  auto label = StyledText::renderWithStyle(g.get(), options.label, 20, style);
  label->x = options.w / 2;
  // For an image 60 high and a label 20 high this gives 40, the image's middle plus half the
  // label.
  label->y = (options.h + label->height()) / 2;
  return g;
}

std::shared_ptr<Button> Button::constructFromSheet(const ButtonOptions& options) {
  auto b = std::make_shared<Button>();
  b->options_ = options;
  const KitSheet& ui = interfaceSheet();
  b->offImage = ui.image(b.get(), options.off);
  b->onImage = ui.image(b.get(), options.on);
  for (auto* img : {b->offImage.get(), b->onImage.get()}) {
    if (options.sc && *options.sc == 1) img->xScale = img->yScale = kScale;
    // `ay` counts only together with `ax`; `ax` alone puts the vertical anchor at 0.
    if (options.ax) img->anchorX = *options.ax, img->anchorY = options.ay.value_or(0);
  }
  b->onImage->isVisible = false;
  if (options.parent) options.parent->insert(b);
  // The button holds its own listener, so capturing a shared pointer there would keep the button
  // alive for ever.
  std::weak_ptr<Button> weak = b;
  b->listener_ = b->addTouchListener([weak](engine::TouchEvent& e) {
    if (auto self = weak.lock()) self->handleTouch(e);
    return false;
  });
  if (options.disabled) {
    b->disabledImage = ui.image(b.get(), *options.disabled);
    b->disabledImage->isVisible = false;
  }
  return b;
}

void Button::showPressed(bool pressed) {
  onImage->isVisible = pressed;
  offImage->isVisible = !pressed;
}

bool Button::handleTouch(const engine::TouchEvent& e) {
  const bool ends = e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
  // In this mode the look changes only at the end of a touch that began here. `touched_` is then
  // cleared, so a stray end does nothing, and the button stays pressed until other code changes
  // it.
  if (options_.onClickedOver) {
    if (e.phase == engine::TouchPhase::Began) touched_ = true;
    if (ends) {
      if (touched_) showPressed(true);
      touched_ = false;
    }
    return false;
  }
  if (e.phase == engine::TouchPhase::Began) showPressed(true);
  if (ends) {
    showPressed(false);
    if (!options_.ignoreSound) playKitEffect("button");
  }
  return false;
}

void Button::disable() {
  // Without a disabled look nothing changes, the enabled flag included.
  if (!disabledImage) {
    engine::logLine("kit: disable() on the button \"" + options_.off + "\" that has no disabled look");
    return;
  }
  offImage->isVisible = false;
  disabledImage->isVisible = true;
  enabled_ = false;
}

void Button::enable() {
  if (!disabledImage) {
    engine::logLine("kit: enable() on the button \"" + options_.off + "\" that has no disabled look");
    return;
  }
  offImage->isVisible = true;
  disabledImage->isVisible = false;
  enabled_ = true;
}

// A listener id of 0 means none is attached, so a second call does nothing.
void Button::clean() {
  if (listener_) removeTouchListener(listener_);
  listener_ = 0;
}

}  // namespace game
