/*
 * Runs the drag-and-drop play on one slide as a small state machine driven by tweens, timers and
 * touches. offerNextPiece() slides the panel in, and the end of that tween calls showPiece(),
 * after which the piece waits for a finger. pieceTouch() follows the drag until either place()
 * fixes the piece on its silhouette or letGo() sends it back. place() moves current_ on and
 * schedules the next offer, so the round repeats until the order runs out. piece_ and place_
 * describe the current offer and are replaced by the next one.
 */
#include "game/letter_games/shadow_matching/slide_play.h"

#include <cmath>

#include "engine/anim/sequence.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/input/input.h"
#include "game/kit/effects/emitters.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using engine::Prop;

engine::Input& input() { return engine::App::current().service<engine::Input>(); }

void play(const char* effect) { globals().sound_controls->play_effect(effect); }

}  // namespace

SlidePlay::SlidePlay(Options options) : options_(std::move(options)) {}

// With nothing to offer the play is Done at once and onAllPlaced is not emitted. The first
// silhouette is shown here; place() sees to the later ones.
void SlidePlay::start() {
  if (options_.order.empty() || !options_.slide) {
    state_ = State::Done;
    return;
  }
  offerNextPiece();
  options_.slide->showTarget(options_.order.front());
}

void SlidePlay::offerNextPiece() {
  Slide& slide = *options_.slide;
  // current_ counts from 1, hence the - 1. The order has to name keys of this slide's items; an
  // unknown one ends the offer here with the state unchanged.
  const ShadowSlideItem* item = slide.getConfig().find(options_.order[size_t(current_ - 1)]);
  if (!item) return;
  state_ = State::Offering;
  if (!panel_) {
    panel_ = engine::Image::construct(&slide, kPanelImage, PanelPlace::kSize, PanelPlace::kSize);
    panel_->name = "shadow panel";
    panel_->anchorX = panel_->anchorY = 0;
  }
  // The panel comes to the front before the new piece is made, so that pieces placed earlier do
  // not lie over it.
  slide.toFront(panel_.get());

  place_ = placePanel(*item, options_.fit, options_.aspect, options_.W, options_.H);
  auto image = engine::Image::construct(&slide, shadowSlideFolder(slide.getConfig().slideName) + item->name, item->w,
                                        item->h);
  image->name = "piece " + item->key;
  image->anchorX = image->anchorY = 0.5;
  // A fresh Piece also clears hasBegan and the drag marks left by the one before.
  piece_ = Piece{.image = image,
                 .item = item->key,
                 .w = item->w,
                 .h = item->h,
                 .end_x = item->centreX(),
                 .end_y = item->centreY(),
                 .start_x = place_.pieceStart.x,
                 .start_y = place_.pieceStart.y,
                 .oScale = place_.pieceScale};
  image->x = piece_.start_x, image->y = piece_.start_y;
  image->xScale = image->yScale = piece_.oScale;
  image->isVisible = false;

  // The one panel is reused and may have to come from the other side this time, so it jumps to its
  // new waiting place before sliding in.
  panel_->x = place_.away.x, panel_->y = place_.away.y;
  auto& tweens = engine::tweens();
  tweens.cancel(*panel_);
  // With the 700 ms delay and the 750 ms slide, the piece shows 1450 ms after the offer.
  tweens.to(panel_, {.props = {{Prop::X, place_.rest.x}, {Prop::Y, place_.rest.y}},
                     .time = kPanelInMs,
                     .delay = kPanelInDelayMs,
                     .transition = "outExpo",
                     .onStart = [](engine::DisplayObject&) { play("circle-come"); },
                     .onComplete = [this](engine::DisplayObject&) { showPiece(); },
                     .owner = options_.owner});
  // The id is kept because place() needs it to remove the listener.
  piece_.listener = image->addTouchListener([this](engine::TouchEvent& e) { return pieceTouch(e); }, options_.owner);
}

void SlidePlay::showPiece() {
  auto& image = *piece_.image;
  image.isVisible = true;
  // It grows by its size, not its scale, from a dot to its full size at the resting scale.
  image.setWidth(1);
  image.setHeight(1);
  play("bubble-pop");
  engine::tweens().to(piece_.image, {.props = {{Prop::Width, piece_.w}, {Prop::Height, piece_.h}},
                                     .time = kGrowMs,
                                     .transition = "outElastic",
                                     .owner = options_.owner});
  // A state that has already moved on is left as it is.
  if (state_ == State::Offering) state_ = State::Waiting;
}

bool SlidePlay::pieceTouch(const engine::TouchEvent& e) {
  using engine::TouchPhase;
  auto& image = *piece_.image;
  auto& tweens = engine::tweens();
  switch (e.phase) {
    case TouchPhase::Began:
      // Stops the growth or the flight back, so the marks below hold the spot where the finger
      // caught the piece.
      tweens.cancel(image);
      options_.slide->toFront(&image);
      piece_.markX = image.x, piece_.markY = image.y;
      // The growth may have been cut short by the cancel, so the full size is set at once.
      image.setWidth(piece_.w);
      image.setHeight(piece_.h);
      piece_.hasBegan = true;
      // Both ways out of a drag, place() and letGo(), clear this focus by the same touch id.
      input().setFocus(&image, e.id);
      tweens.to(piece_.image, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                               .time = kLiftMs,
                               .transition = "outExpo",
                               .owner = options_.owner});
      tweens.cancel(*panel_);
      tweens.to(panel_,
                {.props = {{Prop::X, place_.away.x}}, .time = kLiftMs, .transition = "outExpo", .owner = options_.owner});
      state_ = State::Dragging;
      break;
    case TouchPhase::Moved: {
      if (!piece_.hasBegan) break;
      // At scale 0.85 k is 1.15: a finger travel of 100 moves the piece 115 slide units, which is
      // 97.75 on screen.
      const double k = 2 - options_.fit.scale;
      image.x = piece_.markX + (e.x - e.xStart) * k;
      image.y = piece_.markY + (e.y - e.yStart) * k;
      // The snap area is a square with its edge left out: 29 off both ways snaps, 30 off in one
      // direction does not.
      if (std::abs(image.x - piece_.end_x) < kSnap && std::abs(image.y - piece_.end_y) < kSnap) place(e);
      break;
    }
    // After a snap hasBegan is false already, so lifting the finger leaves the placed piece alone.
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      // A cancelled touch (the system took it) puts the piece back without the reproach.
      if (piece_.hasBegan) letGo(e, e.phase == TouchPhase::Ended);
      break;
  }
  return true;
}

void SlidePlay::letGo(const engine::TouchEvent& e, bool wrong) {
  if (wrong) play("wrong");
  auto& tweens = engine::tweens();
  tweens.to(piece_.image, {.props = {{Prop::X, piece_.start_x},
                                     {Prop::Y, piece_.start_y},
                                     {Prop::XScale, piece_.oScale},
                                     {Prop::YScale, piece_.oScale}},
                           .time = kBackMs,
                           .transition = "outExpo",
                           .owner = options_.owner});
  // Stops the slide outwards that began with the drag. Tweening x is enough, as the drag left the
  // panel's y alone.
  tweens.cancel(*panel_);
  tweens.to(panel_,
            {.props = {{Prop::X, place_.rest.x}}, .time = kPanelBackMs, .transition = "outExpo", .owner = options_.owner});
  input().clearFocus(e.id);
  piece_.hasBegan = false;
  state_ = State::Waiting;
}

void SlidePlay::place(const engine::TouchEvent& e) {
  auto& g = globals();
  Slide& slide = *options_.slide;
  auto& image = *piece_.image;
  slide.hideTarget(piece_.item);
  play("click");
  // The lift tween may still be running and would go on changing the scale set below.
  engine::tweens().cancel(image);
  image.x = piece_.end_x, image.y = piece_.end_y;
  image.xScale = image.yScale = 1;
  // From here on the placed piece cannot be picked up again.
  image.removeTouchListener(piece_.listener);
  burstStarsAt(e.x, e.y);
  input().clearFocus(e.id);
  piece_.hasBegan = false;
  // The sound is chosen anew for each piece, so it is prepared under "object_name" before being
  // played by that name.
  g.sound_controls->prepare_effect({{"object_name", dinoSoundPath(get_dino_sound())}});
  g.sound_controls->play_effect("object_name");
  slide.addTarget(piece_.item);
  ++current_;
  state_ = State::Placed;

  // current_ has moved on already: with three items the third placing makes it 4, past the end of
  // the order.
  const bool last = current_ > int(options_.order.size());
  engine::playSequence(piece_.image,
                       {.steps = {{.to = {{Prop::XScale, kPulseScale}, {Prop::YScale, kPulseScale}},
                                   .time = kPulseHalfMs,
                                   .delay = kPulseAtMs,
                                   .transition = "outExpo"},
                                  {.to = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                                   .time = kPulseHalfMs,
                                   .transition = "outExpo"}},
                        .onComplete =
                            [this, last](engine::DisplayObject&) {
                              if (last) {
                                // Done is set before the signal goes out, so whoever receives it
                                // already sees the final state.
                                state_ = State::Done;
                                onAllPlaced.emit();
                              } else {
                                options_.slide->showTarget(options_.order[size_t(current_ - 1)]);
                              }
                            },
                        .owner = options_.owner});
  // The next offer is set up at 1200 ms, 400 ms before its silhouette shows; the panel's own 700
  // ms delay has it moving at 1900 ms.
  if (!last) engine::timers().after(kNextOfferMs, [this] { offerNextPiece(); }, options_.owner);
}

void SlidePlay::burstStarsAt(double x, double y) {
  if (!options_.burstLayer) return;
  auto emitter = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Star,
                                                {.radiusRange = 60,
                                                 .thickness = 1,
                                                 .particleDuration = 800,
                                                 .initAlpha = 1,
                                                 .endAlpha = 0.3,
                                                 .particleImage = "common/Images/star.png",
                                                 .particleImageWidth = 8,
                                                 .particleImageHeight = 8});
  emitter->setColor(-1);
  // The finger's place is in screen units, so the stars go into burstLayer and not into the scaled
  // slide.
  auto group = engine::Group::construct(options_.burstLayer);
  group->name = "placing stars";
  engine::Handle<engine::Group> into(group);
  engine::timers().every(
      10, 10,
      [emitter, into, x, y](const engine::TimerTick&) {
        // The group may be gone before the ticks end; the handle then gives nothing and the tick
        // emits nothing.
        if (auto g = into.lock())
          for (int i = 0; i < 3; ++i) emitter->emit(g.get(), x, y);
      },
      options_.owner);
}

}  // namespace game
