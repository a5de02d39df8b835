/*
 * Lays out an end dialog and a pause dialog from single image files around a shared backdrop and
 * panel. The panel has to be built first, since buttons and stars are placed relative to it. Each
 * button raises one of the dialog's signals, which the owner connects to. The end dialog starts
 * its entrance tweens while it is being constructed, whereas the pause dialog appears at once in
 * its final state.
 */
#include "game/kit/dialogs/image_dialogs.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/input/events.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"

namespace game {
namespace {

using engine::Prop;

constexpr double kPanelW = 228, kPanelH = 263;

}  // namespace

std::shared_ptr<engine::Image> ImageDialog::button(const std::string& name) const {
  for (auto& [n, img] : buttons)
    if (n == name) return img;
  // Null is a normal answer: the end dialog, for one, has no "Play" or "Close".
  return nullptr;
}

void ImageDialog::build(double backdropAlpha) {
  const engine::Rect area = actualContent();
  backdrop = engine::RectShape::construct(this, (area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2, area.width(),
                                          area.height());
  backdrop->fill = {36 / 255.f, 14 / 255.f, 0, 1};
  backdrop->setAlpha(backdropAlpha);
  backdrop->isHitTestable = true;
  backdrop->addTouchListener([](engine::TouchEvent&) { return true; });
  // Unlike the buttons, the backdrop keeps its listener, so every tap on it raises onPlay, in the
  // end dialog as well.
  backdrop->addTapListener([this](engine::TapEvent&) { return onPlay.emit(), true; });
  panel = engine::Image::construct(this, "Assets/Images/UI/panel-pause.png", kPanelW, kPanelH);
  panel->anchorX = panel->anchorY = 0.5;
  panel->x = (area.xMin + area.xMax) / 2 + 10;
  panel->y = (area.yMin + area.yMax) / 2;
}

std::shared_ptr<engine::Image> ImageDialog::addButton(const std::string& name, const std::string& file, double size,
                                                      double x, double y, engine::Signal<>& event) {
  auto img = engine::Image::construct(this, file, size, size);
  img->name = "image dialog " + name;
  img->anchorX = img->anchorY = 0.5;
  img->x = panel->x + x, img->y = panel->y + y;
  // The listener has to know its own id to remove itself, but the id exists only once
  // addTapListener has returned. The shared int is filled in afterwards and read at the tap. The
  // image is captured as a raw pointer, so that its own listener doesn't keep it alive.
  auto id = std::make_shared<int>(0);
  *id = img->addTapListener([img = img.get(), id, &event](engine::TapEvent&) {
    img->removeTapListener(*id);  // one tap each
    playKitEffect("button");
    event.emit();
    return true;
  });
  buttons.emplace_back(name, img);
  return img;
}

std::shared_ptr<ImageEndDialog> ImageEndDialog::construct(int stars) {
  auto d = std::make_shared<ImageEndDialog>();
  d->name = "image end dialog";
  if (stars > kSlots) engine::logLine("kit: an end dialog has at most 3 stars, not " + std::to_string(stars));
  // A negative count becomes 0 without a log line; the loop that fills the stars relies on the
  // upper limit to stay inside slots.
  stars = std::clamp(stars, 0, kSlots);
  d->build(0);
  for (int i = 0; i < kSlots; ++i) {
    StarSlot s;
    s.group = engine::Group::construct(d.get());
    // Offsets from the panel's centre: the stars stand at x -70, 0 and 70, turned by -20, 0 and 20
    // degrees, with the middle one 10 higher.
    s.group->x = d->panel->x + (i - 1) * 70;
    s.group->y = d->panel->y - 55 + (i == 1 ? 0 : 10);
    s.group->rotation = (i - 1) * 20.0;
    s.empty = engine::Image::construct(s.group.get(), "Assets/Images/star_empty.png", 59, 55);
    s.first = engine::Image::construct(s.group.get(), "Assets/Images/star_full.png", 59, 55);
    s.second = engine::Image::construct(s.group.get(), "Assets/Images/star_full.png", 59, 55);
    for (auto* full : {s.first.get(), s.second.get()}) {
      full->setAlpha(0);
      full->xScale = full->yScale = 0.2;
      full->rotation = 90;
    }
    d->slots.push_back(s);
  }
  auto home = d->addButton("Home", "Assets/Images/UI/btn-home-big.png", 55, -40, 50, d->onHome);
  auto replay = d->addButton("Replay", "Assets/Images/UI/btn-replay-big.png", 55, 40, 50, d->onReplay);

  // Entrance: the shade, then the panel, the buttons and the stars one after the other.
  auto& tw = engine::tweens();
  d->panel->setAlpha(0), home->setAlpha(0), replay->setAlpha(0);
  tw.to(d->backdrop, {.props = {{Prop::Alpha, 0.6}}, .time = 1000});
  tw.to(d->panel, {.props = {{Prop::Alpha, 1}}, .time = 500, .delay = 1000});
  tw.to(replay, {.props = {{Prop::Alpha, 1}}, .time = 500, .delay = 2000});
  tw.to(home, {.props = {{Prop::Alpha, 1}}, .time = 500, .delay = 2300});
  // Star i starts after 2500 + 500 * i ms, so at 3000, 3500 and 4000, when both buttons have
  // finished fading in at 2800.
  for (int i = 1; i <= stars; ++i) d->fill(d->slots[size_t(i - 1)], 1000 + 1500 + 500 * i);
  return d;
}

void ImageEndDialog::fill(StarSlot& slot, double delay) {
  // Two identical full stars arrive together and look like one. When the second lands, the first
  // swells to twice its size and fades out as a flash, leaving the second in the slot.
  const engine::TweenParams arrive{.props = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 1}, {Prop::Rotation, 0}},
                                   .time = 1500,
                                   .delay = delay,
                                   .transition = "outElastic"};
  auto first = arrive;
  first.onStart = [](engine::DisplayObject&) { playKitEffect("star"); };
  engine::tweens().to(slot.first, first);
  auto second = arrive;
  // Held weakly so that the pending callback doesn't keep the star alive; if the star is gone by
  // then, the flash is skipped.
  std::weak_ptr<engine::Image> flash = slot.first;
  second.onComplete = [flash](engine::DisplayObject&) {
    if (auto f = flash.lock())
      engine::tweens().to(f, {.props = {{Prop::XScale, 2}, {Prop::YScale, 2}, {Prop::Alpha, 0}},
                              .time = 500,
                              .transition = "outExpo"});
  };
  engine::tweens().to(slot.second, second);
}

std::shared_ptr<ImagePauseDialog> ImagePauseDialog::construct() {
  auto d = std::make_shared<ImagePauseDialog>();
  d->name = "image pause dialog";
  d->build(0.6);
  d->addButton("Play", "Assets/Images/UI/btn-play-big.png", 100, 0, -45, d->onPlay);
  d->addButton("Home", "Assets/Images/UI/btn-home-big.png", 55, -40, 70, d->onHome);
  d->addButton("Replay", "Assets/Images/UI/btn-replay-big.png", 55, 40, 70, d->onReplay);
  // Centred on the panel's top right corner, at (114, -131.5) from its centre. It shares onPlay
  // with the Play button, but each has its own single tap.
  d->addButton("Close", "Assets/Images/UI/btn-close.png", 40, kPanelW / 2, -kPanelH / 2, d->onPlay);
  return d;
}

}  // namespace game
