/*
 * Builds the winning show, the steam and the veil out of display objects, tweens and one repeating
 * timer. show_smily hangs an overlay in the parent and a touch blocker higher up the tree, and
 * keeps only handles to them, so the display tree owns both and clean() must remove each. The
 * balloon shower starts from the show's end callback. Steam runs apart from the show: its timer id
 * also serves as the running flag, and each tick calls puff, whose images remove themselves.
 */
#include "game/kit/effects/celebration_overlays.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "game/kit/effects/smiley_show.h"
#include "game/services/device.h"
#include "game/services/sound_controls.h"

namespace game {

namespace {

engine::Rect visible() { return engine::App::current().service<engine::Screen>().visibleContent(); }

// Answers every touch and tap as handled, dropping any focus the touch held.
void swallowInput(engine::DisplayObject& object) {
  object.addTouchListener([](engine::TouchEvent&) {
    engine::App::current().service<engine::Input>().clearFocus();
    return true;
  });
  object.addTapListener([](engine::TapEvent&) { return true; });
}

}  // namespace

CelebrationOverlays::CelebrationOverlays(SoundControls* sound, std::function<void(engine::Group&)> balloons)
    : sound_(sound), balloons_(std::move(balloons)) {}

CelebrationOverlays::~CelebrationOverlays() = default;

void CelebrationOverlays::show_smily(engine::Group& parent) {
  auto overlay = engine::Group::construct(&parent);
  parent.toFront(overlay.get());
  overlay_ = overlay;

  // The blocker goes into the parent's grandparent, outside the overlay, so removing the overlay
  // alone would leave it in place.
  engine::Group* grand = parent.parent() ? parent.parent()->parent() : nullptr;
  if (!grand) grand = &engine::App::current().stage();
  const engine::Rect area = visible();
  auto blocker = engine::RectShape::construct(grand, 0, 0, kBlockerWidth, kBlockerHeight);
  blocker->anchorX = blocker->anchorY = 0;
  blocker->x = 5;
  // The top left corner is the anchor, so with a visible height of 480 the blocker covers y 380 to
  // 480 and x 5 to 75.
  blocker->y = area.height() - kBlockerHeight;
  blocker->setAlpha(0);
  // Alpha 0 hides the blocker; this flag keeps it receiving touches all the same.
  blocker->isHitTestable = true;
  blocker->name = "smiley corner blocker";
  swallowInput(*blocker);
  blocker_ = std::static_pointer_cast<engine::DisplayObject>(blocker);

  auto inner = engine::Group::construct(overlay.get());
  // Cancels the parent's horizontal offset so that the centre given below is measured across the
  // screen: a parent at x 40 gets an inner group at -40.
  inner->x = -parent.x;
  SoundControls* sound = sound_;
  // The default shower captures this object, which therefore has to be alive when the show ends. A
  // replacement function is copied instead.
  auto balloons = balloons_ ? balloons_ : [this](engine::Group& g) { play_baloons(g); };
  engine::Handle<engine::Group> parentHandle(
      std::static_pointer_cast<engine::Group>(parent.shared_from_this()));
  auto show = playSmileyShow(*inner, {.rays = "common/Images/fx/rays.png",
                                      .smiley = "common/Images/fx/smiley.png",
                                      .raysSize = 384,
                                      .centre = {area.width() / 2, area.height() / 2},
                                      .endAlpha = 0.01,
                                      .onSmile = [sound] { if (sound) sound->play_effect("smile"); },
                                      .onCheer = [sound] { if (sound) sound->play_effect("cheer"); },
                                      .onEnd = [balloons, parentHandle] {
                                        if (auto p = parentHandle.lock()) balloons(*p);
                                      }});
  // The rays fade to almost nothing, and the flag lets them go on taking touches.
  show.raysA->isHitTestable = true;
  show.raysA->name = "smiley rays";
  swallowInput(*show.raysA);
}

void CelebrationOverlays::clean() {
  // Either object may already be gone with its parent; its handle then locks to null and the step
  // is skipped.
  if (auto o = overlay_.lock()) o->removeSelf();
  if (auto b = blocker_.lock()) b->removeSelf();
  overlay_ = {};
  blocker_ = {};
}

void CelebrationOverlays::generateSteam(engine::Group& group, engine::DisplayObject& object) {
  if (steam_) return;
  engine::Handle<engine::Group> g(std::static_pointer_cast<engine::Group>(group.shared_from_this()));
  engine::Handle<engine::DisplayObject> o(object.shared_from_this());
  // The interval is read once here, so a new steam_spray_count takes effect at the next start. A
  // repeat count of 0 means the timer runs until cancelled.
  steam_ = engine::timers().every(steam_spray_count, 0, [this, g, o](const engine::TimerTick&) {
    auto group = g.lock();
    auto object = o.lock();
    if (!group || !object) return stopSteam();
    puff(*group, *object);
  }, life_.token());
}

void CelebrationOverlays::stopSteam() {
  // Resetting the id matters as much as cancelling: generateSteam refuses to start while it is
  // non-zero.
  if (steam_) engine::timers().cancel(steam_);
  steam_ = 0;
}

void CelebrationOverlays::puff(engine::Group& group, engine::DisplayObject& object) {
  auto& r = engine::rng();
  const double w = r.randint(20, 40), h = r.randint(25, 40);
  auto p = engine::Image::construct(&group, "Assets/Images/foam.png", w, h);
  const int half = int(object.width() / 2);
  p->x = object.x + r.randint(-half, half);
  p->y = r.randint(int(object.y) - 20, int(object.y) + 20);
  p->rotation = r.randint(0, 360);
  p->setAlpha(0);
  auto& tw = engine::tweens();
  tw.to(p, {.props = {{engine::Prop::Alpha, 0.15}}, .time = 500});
  // Starts when the 500 ms fade-in ends and lasts 4500 ms, so the puff is invisible just as the
  // 5000 ms tween below removes it.
  tw.to(p, {.props = {{engine::Prop::Alpha, 0}}, .time = 4500, .delay = 500});
  // The puff triples in size and ends 100 to 110 above the object's y: for y 300, between 190 and
  // 200.
  tw.to(p, {.props = {{engine::Prop::XScale, 3 * p->xScale},
                      {engine::Prop::YScale, 3 * p->yScale},
                      {engine::Prop::Y, object.y - 90 - r.randint(10, 20)}},
            .time = 5000,
            .onComplete = [](engine::DisplayObject& d) { d.removeSelf(); }});
}

std::shared_ptr<engine::RectShape> CelebrationOverlays::get_blurred_image(DeviceFacts& device) {
  device.hasEffects = false;
  const engine::Rect area = visible();
  auto veil = engine::RectShape::construct(&engine::App::current().stage(), 0, 0, area.width(), area.height());
  veil->anchorX = veil->anchorY = 0;
  veil->x = area.xMin;
  veil->y = area.yMin;
  veil->fill = {0, 0, 0, 0.5f};
  return veil;
}

}  // namespace game
