/*
 * Makes single particles as display objects and hands each one to a tween that removes it when its
 * time is up, so the emitter keeps no list of them. emit checks the active flag, the x and what
 * the kind needs, then passes to one of three makers. Stars are moved by their tween alone.
 * Balloons and confetti are moved by a physics body while a tween turns them, which is why their
 * bodies have fixed rotation.
 */
#include "game/kit/effects/emitters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/color.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/physics/physics.h"
#include "game/kit/effects/blend_group.h"
#include "game/kit/kit_sound.h"
#include "game/kit/widgets/styled_text.h"
#include "game/services/theme_config.h"
#include "game/services/globals.h"

namespace game {
namespace {

using engine::Prop;

// Rounds both bounds to whole numbers before drawing, so 0.3 to 0.4 can give only 0.
int draw(double a, double b) { return engine::rng().randint(int(std::lround(a)), int(std::lround(b))); }

engine::Color randomColour() {
  auto c = [] { return float(engine::rng().randint(0, 255)) / 255.f; };
  return {c(), c(), c(), 1};
}

// A whole number from `from` to `to` across a width, kept inside it when too narrow.
double across(double from, double width, double margin) {
  // For a start and margin of 150, a width of 1000 gives 150 to 850. A width of 280 leaves 130,
  // less than the start, so the middle, 140, is used and the draw never gets reversed bounds.
  if (width - margin < from) return width / 2;
  return draw(from, width - margin);
}

// The turn that owns a falling piece's rotation: 90 to 270 degrees, backwards four
// times in ten, over the piece's life; then the piece goes, with its body.
void spinThenRemove(const engine::ObjectPtr& piece, double duration) {
  const double angle = draw(90, 270);
  const double dir = engine::rng().randint(1, 10) < 5 ? -1 : 1;
  // This tween is also the piece's life timer: if it is cancelled, whoever cancels it has to
  // remove the piece.
  engine::tweens().to(piece, {.props = {{Prop::Rotation, dir * angle}},
                              .time = duration,
                              .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
}

}  // namespace

std::shared_ptr<ParticleEmitter> ParticleEmitter::createEmitter(Kind kind, EmitterSettings settings,
                                                                engine::Physics* physics) {
  auto e = std::make_shared<ParticleEmitter>();
  e->kind = kind;
  e->settings = std::move(settings);
  e->physics = physics;
  // The emitter is still returned, so callers need no null check; emit tests the physics pointer
  // again and does nothing without it.
  if (kind != Kind::Star && !physics) engine::logLine("kit: a balloon or confetti emitter needs a physics world");
  return e;
}

void ParticleEmitter::setColor(double r, std::optional<double> g, std::optional<double> b) {
  // Missing green and blue are stored as -1, but emitStar looks only at red to choose a random
  // colour.
  colorR = r, colorG = g.value_or(-1), colorB = b.value_or(-1);
}

engine::Point ParticleEmitter::VecFromAngleFixed(double angle, std::optional<double> length) {
  // Angle 0 with length 10 gives (0, 10), and angle 90 gives (-10, 0). Without a length the result
  // is a unit vector.
  const double a = (angle + 90) * std::numbers::pi / 180, l = length.value_or(1);
  return {std::cos(a) * l, std::sin(a) * l};
}

void ParticleEmitter::emit(engine::Group* group, std::optional<double> x, std::optional<double> y) {
  // A missing x stops every kind, though only stars use the point; a missing y counts as 0.
  if (!isactive || !x) return;
  switch (kind) {
    case Kind::Star:
      if (group) emitStar(*group, *x, y.value_or(0));
      break;
    case Kind::Balloon:
      if (group && physics) emitBalloon(*group);
      break;
    case Kind::Confetti:
      if (physics) emitConfetti();
      break;
  }
}

void ParticleEmitter::emitStar(engine::Group& group, double x, double y) {
  const double angle = engine::rng().randint(0, 359);
  const double r = settings.radiusRange;
  // The travel varies by 30 percent either way: a radiusRange of 30 gives 21 to 39.
  const engine::Point to = VecFromAngleFixed(angle, draw(r - 0.3 * r, r + 0.3 * r));
  engine::ObjectPtr star;
  if (!settings.particleImage.empty()) {
    // Additive, randomly tinted whatever setColor said.
    auto glow = BlendGroup::construct(&group, engine::BlendMode::Add);
    auto img = engine::Image::construct(glow.get(), settings.particleImage, settings.particleImageWidth,
                                        settings.particleImageHeight);
    img->anchorX = img->anchorY = 0.5;
    img->fill = randomColour();
    // Scale runs from 0.5 to 1.5 in steps of 0.1. It is set on the group, and the centred image
    // inside grows and turns about the star's own point.
    glow->xScale = glow->yScale = 0.5 + engine::rng().randint(0, 10) / 10.0;
    glow->rotation = angle;
    star = glow;
  } else {
    auto square = engine::RectShape::construct(&group, 0, 0, settings.thickness, settings.thickness);
    square->anchorX = square->anchorY = 0.5;
    square->setAlpha(settings.initAlpha);
    // If setColor was never called, the square keeps the fill it was constructed with.
    if (colorR) square->fill = *colorR == -1 ? randomColour()
                                             : engine::Color{float(*colorR), float(colorG.value_or(0)), float(colorB.value_or(0)), 1};
    star = square;
  }
  // From here the glow group and the plain square are treated alike. The position must be set
  // before the tween starts, since the star flies from there to the target.
  star->x = x, star->y = y;
  engine::tweens().to(star, {.props = {{Prop::X, x + to.x}, {Prop::Y, y + to.y}, {Prop::Alpha, 0.8},
                                       {Prop::Rotation, double(engine::rng().randint(0, 255))}},
                             .time = settings.particleDuration,
                             .transition = "outQuad",
                             .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
}

void ParticleEmitter::emitBalloon(engine::Group& group) {
  const double angle = engine::rng().randint(0, 359);
  const ThemeConfig& theme = themeConfig(engine::App::current());
  // Checked before the draw below, whose upper bound would be -1 for an empty list.
  if (theme.baloons.empty()) {
    engine::logLine("kit: the theme has no balloons");
    return;
  }
  // Overwrites the emitter's own setting, so particleImage holds the picture of the latest balloon
  // and a caller's choice is not used.
  settings.particleImage = theme.baloons[size_t(engine::rng().randint(0, int(theme.baloons.size()) - 1))];
  auto balloon = engine::Image::construct(&group, settings.particleImage, theme.baloonWidth, theme.baloonHeight);
  balloon->name = "balloon";
  balloon->anchorX = balloon->anchorY = 0.5;
  balloon->x = across(150, engine::App::current().config().contentWidth, 150);
  balloon->y = -engine::rng().randint(20, 100);
  balloon->rotation = angle;
  const double scale = engine::rng().randint(80, 150) / 100.0;
  balloon->xScale = balloon->yScale = scale;
  // The rotation tween owns the turn: the body only carries the balloon down.
  engine::BodyPtr body = physics->addBody(balloon, {.density = 0.1, .friction = 0.5, .bounce = 0.7, .groupIndex = 1,
                                                    .fixedRotation = true});
  // Speed follows size: a balloon at scale 0.8 falls at 80 and one at 1.5 falls at 150.
  body->setLinearVelocity(0, 100 * scale);
  // The balloon owns its listener, so a shared pointer captured there would keep the balloon alive
  // in a cycle.
  engine::Handle<engine::Image> weak(balloon);
  balloon->addTouchListener([weak](engine::TouchEvent&) {
    if (auto b = weak.lock()) {
      playKitEffect("baloon_pop");
      // Ends the rotation tween first, since its completion would remove the balloon a second
      // time.
      engine::tweens().cancel(*b);
      b->removeSelf();  // takes its body with it
    }
    // The touch is reported as not handled, even when it popped a balloon.
    return false;
  });
  spinThenRemove(balloon, settings.particleDuration);
}

void ParticleEmitter::emitConfetti() {
  const double angle = engine::rng().randint(0, 359);
  engine::Group& top = engine::App::current().stage();
  engine::ObjectPtr piece;
  // Seven pieces in ten are rectangles, the rest small circles.
  if (engine::rng().randint(1, 10) > 3)
    piece = engine::RectShape::construct(&top, 0, 0, engine::rng().randint(4, 7), engine::rng().randint(5, 25));
  else
    piece = engine::Circle::construct(&top, 0, 0, engine::rng().randint(2, 5));
  piece->name = "confetti";
  piece->anchorX = piece->anchorY = 0.5;
  const auto& colors = globals().colors;
  // With no palette the piece keeps its default fill; an entry that can't be read as a colour
  // falls back to a default Color.
  if (!colors.empty())
    piece->fill = engine::colorFromHex(colors[size_t(engine::rng().randint(0, int(colors.size()) - 1))]).value_or(engine::Color{});
  piece->x = across(30, engine::App::current().config().contentWidth, 30);
  piece->y = -engine::rng().randint(20, 150);
  piece->rotation = angle;
  // A weightless piece would never fall in this physics engine: unit density falls the same.
  engine::BodyPtr body = physics->addBody(piece, {.density = 1, .friction = 0, .bounce = 1, .groupIndex = 2,
                                                  .fixedRotation = true});
  // Pieces take 0.4 of the world's gravity, so they fall more slowly than other bodies.
  body->setGravityScale(0.4);
  spinThenRemove(piece, settings.particleDuration);
}

}  // namespace game
