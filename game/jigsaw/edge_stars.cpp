/*
 * Sends single stars outward from the sides of a rectangle given by its centre and half sizes.
 * Each call draws a side, a point on it, a direction and a distance, then makes one image and
 * hands it to a tween that moves, turns and fades it. The image removes itself as the tween ends,
 * so the caller keeps nothing.
 */
#include "game/jigsaw/edge_stars.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "game/kit/effects/emitters.h"

namespace game {

EdgeStarEmitter EdgeStarEmitter::createEmitter(double radiusRange, double thickness, double particleDuration,
                                               double initAlpha, double endAlpha, std::string image,
                                               double imageWidth, double imageHeight) {
  EdgeStarEmitter e;
  e.radiusRange = radiusRange, e.thickness = thickness, e.particleDuration = particleDuration;
  e.initAlpha = initAlpha, e.endAlpha = endAlpha;
  e.particleImage = std::move(image);
  e.particleImageWidth = imageWidth, e.particleImageHeight = imageHeight;
  return e;
}

engine::Point EdgeStarEmitter::VecFromAngleFixed(double angleDegrees, std::optional<double> length) {
  return ParticleEmitter::VecFromAngleFixed(angleDegrees, length);
}

void EdgeStarEmitter::setColor(std::optional<double> r, std::optional<double> g, std::optional<double> b) {
  colorR = r.value_or(-1), colorG = g.value_or(-1), colorB = b.value_or(-1);
}

void EdgeStarEmitter::emit(engine::Group* group, std::optional<double> x, std::optional<double> y, double halfWidth,
                           double halfHeight) {
  // Checked before any random draw, so a refused call leaves the random sequence as it was.
  if (!isactive || !group || !x || !y) return;
  engine::Random& r = engine::rng();
  // A whole distance within 30 percent of the radius: 46.8 gives 32 to 60.
  const int travel = r.randint(int(std::trunc(0.7 * radiusRange)), int(std::trunc(1.3 * radiusRange)));
  const int angle = r.randint(0, 359);
  // Stars start a tenth inside the sides: a half width of 80 puts them 72 from the centre.
  const double hw = halfWidth * 0.9, hh = halfHeight * 0.9;
  double sx = *x, sy = *y;
  if (r.randint(0, 1) == 0) {  // a vertical side
    // Rounding inward keeps the point within the side: for y = 100 and hh = 58.5 the draw runs
    // from 42 to 158. The side must be long enough to hold a whole number.
    sy = r.randint(int(std::ceil(*y - hh)), int(std::floor(*y + hh)));
    sx = r.randint(0, 1) == 0 ? *x + hw : *x - hw;
  } else {
    sx = r.randint(int(std::ceil(*x - hw)), int(std::floor(*x + hw)));
    sy = r.randint(0, 1) == 0 ? *y + hh : *y - hh;
  }
  const engine::Point v = VecFromAngleFixed(angle, travel);
  auto star = engine::Image::construct(group, particleImage, particleImageWidth, particleImageHeight);
  star->blendMode = engine::BlendMode::Add;
  star->x = sx, star->y = sy;
  // From 0.5 to 1.5 times the size, in steps of 0.1.
  star->xScale = star->yScale = 0.5 + r.randint(0, 10) / 10.0;
  star->rotation = angle;
  star->fill = {float(r.randint(0, 255) / 255.0), float(r.randint(0, 255) / 255.0), float(r.randint(0, 255) / 255.0), 1};
  // The targets are absolute, hence the start point added to the travel. The turn goes to an angle
  // unrelated to the starting one, so stars spin either way. At the end a star is still at alpha
  // 0.3 and vanishes by being removed.
  engine::App::current().service<engine::Tweens>().to(
      star, {.props = {{engine::Prop::X, sx + v.x}, {engine::Prop::Y, sy + v.y}, {engine::Prop::Alpha, 0.3},
                       {engine::Prop::Rotation, double(r.randint(0, 255))}},
             .time = particleDuration,
             .transition = engine::Easing("outQuad"),
             .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
}

}  // namespace game
