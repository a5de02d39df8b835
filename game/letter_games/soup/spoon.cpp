/*
 * Lays a dry and a wet picture of the spoon over each other and runs them through timed tweens,
 * reporting progress by two signals. pullOut() shows both, then fades the wet one away over the
 * dry one and emits onAlmostThere while that is still going on. insertObject() takes a load into
 * the group, so that zoomInFade() scales and fades it together with the spoon before emitting
 * onComplete. Callbacks lock a handle and do nothing if the spoon is gone.
 */
#include "game/letter_games/soup/spoon.h"

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/mask.h"
#include "game/letter_games/soup/soup_sound.h"

namespace game {
namespace {
using engine::Prop;

// Both pictures share size, anchor and corner offsets, so their outlines match. The two left
// corners move 12 in x and 12 in opposite directions in y, which gives the tilted look.
std::shared_ptr<engine::Image> spoonPicture(engine::Group& spoon, const engine::TexturePtr& texture, const char* name) {
  auto image = engine::Image::construct(&spoon, texture, SoupArt::kSpoonW, SoupArt::kSpoonH);
  image->name = name;
  image->anchorX = Spoon::kAnchorX, image->anchorY = Spoon::kAnchorY;
  image->setAlpha(0);
  image->setCorner(1, Spoon::kTilt, Spoon::kTilt);
  image->setCorner(2, Spoon::kTilt, -Spoon::kTilt);
  return image;
}

// Zero offsets for the same two corners that spoonPicture() moved; another corner bent there would
// need its target here too.
std::vector<engine::PropTarget> straight() {
  return {{Prop::Corner1X, 0}, {Prop::Corner1Y, 0}, {Prop::Corner2X, 0}, {Prop::Corner2Y, 0}};
}

}  // namespace

std::shared_ptr<Spoon> Spoon::construct(SoupArtPtr art, engine::OwnerToken owner) {
  auto s = std::make_shared<Spoon>();
  s->name = "spoon";
  s->owner_ = std::move(owner);
  s->spoon = spoonPicture(*s, art->spoon, "dry spoon");
  s->wet = spoonPicture(*s, art->wetSpoon, "wet spoon");
  // The mask was looked for once with the rest of the soup's pictures.
  if (art->spoonMask && engine::setMask(*s->wet, art->files.spoonMask)) {
    // Reached only when setMask() succeeded, as the mask's place and scale are set through the
    // picture's mask pointer.
    s->wet->mask->x = kMaskX;
    s->wet->mask->scaleX = s->wet->mask->scaleY = kMaskScale;
  }
  return s;
}

void Spoon::pullOut() {
  playSoupEffect("spoon");
  auto& tweens = engine::tweens();
  tweens.to(spoon, {.props = {{Prop::Alpha, 1}}, .time = kFadeInMs, .transition = "outExpo", .owner = owner_});
  engine::Handle<Spoon> self(as<Spoon>());
  tweens.to(wet, {.props = {{Prop::Alpha, 1}},
                  .time = kFadeInMs,
                  .transition = "outExpo",
                  .onComplete =
                      [self](engine::DisplayObject&) {
                        auto s = self.lock();
                        if (!s) return;
                        // The wet picture straightens and fades in one tween, leaving the dry one
                        // visible beneath.
                        auto drain = straight();
                        drain.push_back({Prop::Alpha, 0});
                        // Only a masked picture has a mask to slide, here from -150 to -200.
                        if (s->wet->mask) drain.push_back({Prop::MaskX, kDrainedMaskX});
                        auto& tw = engine::tweens();
                        tw.to(s->wet, {.props = drain, .time = kDrainMs, .delay = kDrainDelayMs,
                                       .transition = "outExpo", .owner = s->owner_});
                        // Time, delay and transition equal those of the wet picture, so the two
                        // keep the same shape while they straighten.
                        tw.to(s->spoon, {.props = straight(), .time = kDrainMs, .delay = kDrainDelayMs,
                                         .transition = "outExpo", .owner = s->owner_});
                      },
                  .owner = owner_});
  // This timer runs beside the fade, not after it. The drain starts at 300 + 100 = 400 ms and
  // lasts until 1900, so the signal at 800 ms comes in mid-drain.
  tweens.to(*this, {.time = kAlmostThereMs,
                    .onComplete =
                        [self](engine::DisplayObject&) {
                          if (auto s = self.lock()) s->onAlmostThere.emit();
                        },
                    .owner = owner_});
}

void Spoon::insertObject(const engine::ObjectPtr& object) {
  if (!object) return;
  // The place is worked out before the insert, while the old parent can still convert it; an
  // object without a parent is taken to be in content coordinates already. Only the position is
  // converted, not scale or rotation.
  engine::Point at{object->x, object->y};
  if (auto* from = object->parent()) at = from->localToContent(at.x, at.y);
  at = contentToLocal(at.x, at.y);
  insert(object);
  object->x = at.x, object->y = at.y;
}

// With the default time the steps add up to 1000 ms of zoom, 500 of delay and 500 of fading, so
// onComplete comes about 2000 ms after the call.
void Spoon::zoomInFade(double time) {
  engine::Handle<Spoon> self(as<Spoon>());
  auto fade = [self](engine::DisplayObject&) {
    auto s = self.lock();
    if (!s) return;
    engine::tweens().to(*s, {.props = {{Prop::Alpha, 0}},
                             .time = kSipMs,
                             .delay = kSipDelayMs,
                             .transition = "inSine",
                             .onStart =
                                 [](engine::DisplayObject&) {
                                   playSoupEffect("sip" + std::to_string(engine::rng().randint(1, 3)));
                                 },
                             .onComplete =
                                 [self](engine::DisplayObject&) {
                                   if (auto done = self.lock()) done->onComplete.emit();
                                 },
                             .owner = s->owner_});
  };
  engine::tweens().to(*this, {.props = {{Prop::XScale, kZoomScale}, {Prop::YScale, kZoomScale}, {Prop::Y, 0}},
                              .time = time,
                              .transition = "inSine",
                              .onComplete = fade,
                              .owner = owner_});
}

}  // namespace game
