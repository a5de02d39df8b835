/*
 * Draws short-lived sprays, foam, steam, sparks and fragments by creating small images or shapes
 * and giving each a few parallel tweens, one of which removes it at the end. One-shot effects make
 * their pieces within the call. Continuous ones go through stream, which runs a repeating timer
 * and records its id in a slot. Spray, water foam and glitter foam share one slot, so only one of
 * them runs at a time and stopSpray ends whichever it is; steam has its own slot and can run
 * beside them.
 */
#include "game/kit/effects/foam_spray_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "game/services/sound_controls.h"

namespace game {

namespace {

using engine::Prop;

constexpr const char* kDrop = "Assets/Images/Diagnosis/Cold/FeverDrop.png";
constexpr const char* kBubble = "Assets/Images/Diagnosis/Teeth/Tools/foam.png";
constexpr const char* kStreak = "Assets/Images/Kids/swollen-streak.png";
constexpr const char* kSpark = "Assets/Images/glitter.png";
constexpr const char* kFlake = "Assets/Images/CleanUp/glitter.png";

// Whole-number arguments pick this overload and fractional ones the next. A call mixing int and
// double is ambiguous and won't compile, so keep both bounds of one type. With a width of 15, a
// quarter either way is -3.75 to 3.75, which the fractional version draws as -4 to 4.
int rand(int a, int b) { return engine::rng().randint(a, b); }
// Fractional bounds are rounded to whole numbers first.
int rand(double a, double b) { return engine::rng().randint(int(std::lround(a)), int(std::lround(b))); }
// A size between fractional bounds, drawn evenly.
double between(double a, double b) { return a + (b - a) * engine::rng().fraction(); }
double turn() { return rand(0, 360); }

void removeWhenDone(engine::TweenParams& p) {
  p.onComplete = [](engine::DisplayObject& o) { o.removeSelf(); };
}

std::shared_ptr<engine::Image> picture(engine::Group& group, const char* path, double w, double h, double x,
                                       double y) {
  auto img = engine::Image::construct(&group, path, w, h);
  img->x = x;
  img->y = y;
  return img;
}

// Pass `last` for just one tween of an object, the one that finishes last. On a shorter tween it
// would remove the object while the others were still running.
engine::TweenId tween(const engine::ObjectPtr& o, engine::TweenParams p, bool last = false) {
  if (last) removeWhenDone(p);
  return engine::tweens().to(o, std::move(p));
}

// The image sits inside a turned group, and callers tween the group. Position changes therefore
// follow the outer group's axes, whatever the random rotation.
std::shared_ptr<engine::Group> holding(engine::Group& group, const std::string& path, double n, double x, double y) {
  auto g = engine::Group::construct(&group);
  g->x = x;
  g->y = y;
  g->rotation = turn();
  auto img = engine::Image::construct(g.get(), path, n, n);
  img->blendMode = engine::BlendMode::Screen;
  return g;
}

}  // namespace

void FoamSprayEffects::mouthPing(engine::Group& group, double x, double y, const std::string& side) {
  const bool left = side == "L";
  // Forgets the streaks of an earlier call without stopping them. They still finish and remove
  // themselves, but stopMouthPing then reaches only the latest five.
  mouthParticles.clear();
  for (int i = 1; i <= 5; ++i) {
    auto fan = engine::Group::construct(&group);
    fan->x = x;
    fan->y = y;
    // The five fans stand at 0, 20, 40, 60 and 80 degrees, negative for the left side.
    fan->rotation = (left ? -20 : 20) * (i - 1);
    auto streak = engine::Image::construct(fan.get(), kStreak, 59.5, 7.5);
    // Anchored at its inner end, so the streak reaches outward from the point on either side.
    streak->anchorX = left ? 1 : 0;
    streak->anchorY = 0.5;
    streak->setAlpha(0);
    if (sound_) sound_->play_effect_single("swelling");
    engine::Handle<engine::Group> fanHandle(fan);
    // The streak moves along x inside its own rotated fan, so the same 100 units carry each one in
    // a different direction. The delays of 50 to 250 ms make them shoot out one after another.
    engine::tweens().to(streak, {.props = {{Prop::X, left ? -100.0 : 100.0}, {Prop::Alpha, 0.7}},
                                 .time = 1000,
                                 .delay = 50.0 * i,
                                 .transition = "outExpo",
                                 .delta = false,
                                 .onComplete = [fanHandle](engine::DisplayObject&) {
                                   // Removes the fan and not just the streak, which goes with it
                                   // as its child. The handle avoids keeping the fan alive from a
                                   // tween on its own child.
                                   if (auto f = fanHandle.lock()) f->removeSelf();
                                 }});
    mouthParticles.push_back(engine::Handle<>(std::static_pointer_cast<engine::DisplayObject>(streak)));
  }
}

void FoamSprayEffects::stopMouthPing() {
  for (auto& h : mouthParticles)
    if (auto streak = h.lock()) {
      // Cancelled before removal so that no tween goes on driving a streak that has left the
      // display.
      engine::tweens().cancel(*streak);
      streak->removeSelf();
    }
  mouthParticles.clear();
}

void FoamSprayEffects::spraySneeze(engine::Group& group, engine::DisplayObject& object) {
  for (int i = 1; i <= 10; ++i) {
    auto d = picture(group, kDrop, 3.15, 5.85, object.x + rand(-10, 10), object.y - 15 + rand(-3, 3));
    d->yScale = -1;
    d->blendMode = engine::BlendMode::Screen;
    d->setAlpha(0);
    // A tween of no length serves as a delayed switch: the drop stays hidden until its turn. The
    // tenth appears at 300 ms, starts moving at 310 and is gone at 1210.
    tween(d, {.props = {{Prop::Alpha, 1}}, .time = 0, .delay = 30.0 * i});
    tween(d, {.props = {{Prop::Y, d->y + rand(30, 50)}, {Prop::X, object.x + rand(-25, 25)}, {Prop::Alpha, 0}},
              .time = 900, .delay = 30.0 * i + 10}, true);
  }
}

void FoamSprayEffects::sprayAqua(engine::Group& group, engine::DisplayObject& object) {
  for (int i = 1; i <= 50; ++i) {
    // All fifty drops are created at once on the same spot and leave 7 ms apart; the last starts
    // at 350 ms and is removed at 550.
    auto d = picture(group, kDrop, 3.15, 5.85, object.x, object.y - 35);
    d->yScale = -1;
    d->blendMode = engine::BlendMode::Screen;
    // Aimed about the object like the sneeze, not about the screen's left edge.
    tween(d, {.props = {{Prop::Y, d->y - rand(50, 90)}, {Prop::X, object.x + rand(-20, 20)}},
              .time = 200, .delay = 7.0 * i}, true);
  }
}

engine::TimerId FoamSprayEffects::stream(engine::TimerId& slot, engine::Group& group, double everyMs,
                                         std::function<void(engine::Group&)> make) {
  engine::Handle<engine::Group> g(std::static_pointer_cast<engine::Group>(group.shared_from_this()));
  // The tick writes back through this pointer, so the slot has to outlive the timer. Pass a
  // member, never a local variable.
  engine::TimerId* where = &slot;
  slot = engine::timers().every(everyMs, 0, [g, where, make](const engine::TimerTick&) {
    auto group = g.lock();
    if (!group) {
      // With the group gone there is nowhere to draw, so the timer ends itself. Clearing the slot
      // as well lets the next generate call past its guard.
      engine::timers().cancel(*where);
      *where = 0;
      return;
    }
    make(*group);
  }, life_.token());
  return slot;
}

void FoamSprayEffects::generateSpray(engine::Group& group, double x, double y, double targetX, double targetY) {
  // The slot is shared, so this also refuses to start while water foam or glitter foam is running.
  if (stream_) return;
  stream(stream_, group, 15, [x, y, targetX, targetY](engine::Group& g) {
    auto b = picture(g, kBubble, between(9.5, 15), between(9.5, 15), x, y);
    b->rotation = turn();
    // Each bubble lives 300 ms and one is born every 15, so about 20 are on screen at a time.
    tween(b, {.props = {{Prop::XScale, 3 * b->xScale}, {Prop::YScale, 3 * b->yScale},
                        {Prop::X, targetX + rand(0, 10)}, {Prop::Y, targetY + rand(0, 10)}, {Prop::Alpha, 0.2}},
              .time = 300}, true);
  });
}

void FoamSprayEffects::generateWatterFoam(engine::Group& group, double x, double y) {
  if (stream_) return;
  stream(stream_, group, 30, [x, y](engine::Group& g) {
    auto b = picture(g, kBubble, between(9.5, 15), between(9.5, 15), x, y);
    // Gives a scale from 1.0 to 2.5: 8 / 10 * 1.25 is 1.0 and 20 / 10 * 1.25 is 2.5.
    const double s = rand(8, 20) / 10.0 * 1.25;
    b->xScale = s;
    b->yScale = 0.8 * s;
    b->setAlpha(0);
    tween(b, {.props = {{Prop::Alpha, 0.6}}, .time = 200});
    // Waits for the 200 ms fade-in, then fades while widening. Only the x scale grows, so the
    // bubble flattens out as it goes.
    tween(b, {.props = {{Prop::Alpha, 0}, {Prop::X, x + rand(-5, 5)}, {Prop::Y, y + rand(1, 5)}, {Prop::XScale, s + 2}},
              .time = 400, .delay = 200}, true);
  });
}

void FoamSprayEffects::glitterSpark(engine::Group& group, double x, double y) {
  // Gives a side of 20 to 60 in steps of 4, before the scale below is applied.
  const double side = rand(5, 15) * 4;
  const int sign = rand(0, 1) ? 1 : -1;
  // Sparks begin 15 to 30 to the left or right, which leaves a gap around the point itself.
  auto s = picture(group, kSpark, side, side, x + rand(15, 30) * sign, y + rand(-60, 80));
  // The target is 140 to 260 away in any direction, in whole degrees.
  const double dir = (rand(0, 359) + 90) * std::numbers::pi / 180, dist = rand(140, 260);
  const double scale = rand(8, 20) / 10.0 * 1.25;
  s->xScale = s->yScale = scale;
  s->fill = {rand(220, 255) / 255.f, rand(190, 255) / 255.f, rand(190, 255) / 255.f, 1};
  s->blendMode = engine::BlendMode::Add;
  // Runs 2000 ms, the same as the two fades below together (800 + 1200), so the spark is removed
  // at the moment it turns invisible. Change these times together.
  tween(s, {.props = {{Prop::X, s->x + dist * std::cos(dir)}, {Prop::Y, s->y + dist * std::sin(dir)},
                      {Prop::Rotation, double(rand(-150, 150))}},
            .time = 2000}, true);
  tween(s, {.props = {{Prop::Alpha, 0.36}}, .time = 800});
  tween(s, {.props = {{Prop::Alpha, 0}}, .time = 1200, .delay = 800});
}

void FoamSprayEffects::generateGlitterFoam(engine::Group& group, double x, double y) {
  if (stream_) return;
  // Two sparks every 20 ms, each living 2 seconds, keep about 200 on screen; mind that number when
  // changing the interval or the life.
  stream(stream_, group, 20, [this, x, y](engine::Group& g) {
    glitterSpark(g, x, y);
    glitterSpark(g, x, y);
  });
}

void FoamSprayEffects::generateSoapFoam(engine::Group& group, double x, double y) {
  if (stream_) return;
  // Unlike its neighbours this starts no timer and no tween: each call leaves one still bubble,
  // which stays until the group or its owner removes it.
  auto b = picture(group, kBubble, between(9.5, 15), between(9.5, 15), x, y);
  b->setAlpha(rand(2, 6) / 10.0);
  b->xScale = b->yScale = rand(8, 20) / 10.0;
  b->rotation = turn();
}

void FoamSprayEffects::stopSpray() {
  // Stops new pieces only; those already in flight finish their tweens and remove themselves.
  if (stream_) engine::timers().cancel(stream_);
  stream_ = 0;
}

void FoamSprayEffects::generateSteam(engine::Group& group, engine::DisplayObject& object) {
  if (steam_) return;
  engine::Handle<> o(object.shared_from_this());
  stream(steam_, group, 100, [o](engine::Group& g) {
    auto object = o.lock();
    // A lost object only skips the tick. The timer keeps running until stopSteam or until stream
    // finds the group gone.
    if (!object) return;
    auto p = picture(g, kBubble, rand(15, 20), rand(15, 20), object->x + rand(-45, 20), object->y - 40);
    p->rotation = turn();
    p->setAlpha(0);
    tween(p, {.props = {{Prop::Alpha, 0.25}}, .time = 500});
    tween(p, {.props = {{Prop::Alpha, 0}}, .time = 4500, .delay = 500});
    // Ends with the second fade, at 5000 ms. The puff starts 40 above the object's y and ends 100
    // to 110 above it, a rise of 60 to 70.
    tween(p, {.props = {{Prop::XScale, 3}, {Prop::YScale, 3}, {Prop::Y, object->y - 90 - rand(10, 20)}},
              .time = 5000}, true);
  });
}

void FoamSprayEffects::stopSteam() {
  if (steam_) engine::timers().cancel(steam_);
  steam_ = 0;
}

void FoamSprayEffects::generateFoam(engine::Group& group, engine::DisplayObject& object, bool upper) {
  const double w = object.width(), h = object.height();
  // The picture is about twice the object's size, and its centre can lie up to half a width
  // outside either side. For y 100 and height 40, the upper row is centred on 110 and the lower on
  // 130, before the random shift.
  auto b = picture(group, kBubble, between(0.95 * w, w) * 2, between(0.95 * h, h) * 2,
                   object.x + w / 2 + rand(-w, w), object.y + (upper ? 0.25 : 0.75) * h + rand(-10, 5));
  b->rotation = turn();
  // The end scale lies between 0.75 and 1.5, drawn separately for each axis, so a blob may shrink,
  // swell or distort. It drifts 3 up or 3 down according to the row.
  tween(b, {.props = {{Prop::XScale, rand(5, 10) * 0.15}, {Prop::YScale, rand(5, 10) * 0.15}, {Prop::Alpha, 0.75},
                      {Prop::Y, b->y + (upper ? -3 : 3)}},
            .time = 1000}, true);
}

void FoamSprayEffects::generateKariesFragments(engine::Group& group, engine::DisplayObject& object, bool upper) {
  const double w = object.width(), h = object.height();
  // Chips are 1.5 to 3 on a side and start within a quarter of the width from the object's x.
  auto r = engine::RectShape::construct(&group, object.x + rand(-w / 4, w / 4),
                                        object.y + (upper ? 0.25 : 0.75) * h + rand(-5, 5), rand(5, 10) * 0.3,
                                        rand(5, 10) * 0.3);
  r->fill = {0.258f, 0.125f, 0.039f, 1};
  r->blendMode = engine::BlendMode::Multiply;
  r->rotation = turn();
  // Chips fall 50 whichever row they come from; `upper` sets only the starting height.
  tween(r, {.props = {{Prop::XScale, rand(5, 10) * 0.15}, {Prop::YScale, rand(5, 10) * 0.15}, {Prop::Alpha, 0.5},
                      {Prop::Y, r->y + 50}, {Prop::X, r->x + rand(-30, 30)}},
            .time = 750}, true);
}

void FoamSprayEffects::generateGlitterFragments(engine::Group& group, engine::DisplayObject& object) {
  const double w = object.width(), h = object.height();
  auto g = holding(group, kFlake, rand(15, 32), object.x + rand(-w / 4, w / 4), object.y + 0.75 * h + rand(-5, 5) - 10);
  // Start values are read from the group, which holds the position; the image inside stays at its
  // origin.
  tween(g, {.props = {{Prop::XScale, rand(5, 10) * 0.15}, {Prop::YScale, rand(5, 10) * 0.15}, {Prop::Alpha, 0.5},
                      {Prop::Y, g->y + rand(40, 60)}, {Prop::X, g->x + rand(-30, 30)}},
            .time = 750}, true);
}

void FoamSprayEffects::generatePowderFragments(engine::Group& group, double x, double y) {
  auto g = holding(group, "Assets/Images/CleanUp/puffs/p" + std::to_string(rand(1, 7)) + ".png", rand(15, 32), x, y);
  // The puff holds still for 250 to 600 ms and then fades for 1250 to 1800, so it is gone after
  // 2400 ms at the latest.
  tween(g, {.props = {{Prop::Alpha, 0}}, .time = double(rand(1250, 1800)), .delay = double(rand(250, 600))}, true);
}

void FoamSprayEffects::cutEffect(engine::Group& group, double x1, double y1, double x2, double y2) {
  const double stepX = (x1 - x2) / 50, stepY = (y1 - y2) / 50;
  // The floor of 60 keeps the spread positive, so the draws below never get reversed bounds: a
  // difference of 10 or -50 gives 60, and 50 gives 150.
  const double spreadX = std::max(60.0, 3 * (x1 - x2)), spreadY = std::max(60.0, 3 * (y1 - y2));
  for (int i = 0; i < 50; ++i) {
    auto s = picture(group, kSpark, 20, 20, x1 + i * stepX, y1 + i * stepY);
    s->blendMode = engine::BlendMode::Screen;
    s->setAlpha(0);
    tween(s, {.props = {{Prop::Alpha, 1}}, .time = 0, .delay = 1});
    // Removal comes at 700 ms, exactly when the fade below ends (400 + 300).
    tween(s, {.props = {{Prop::X, s->x + rand(-spreadX, spreadX)}, {Prop::Y, s->y + rand(-spreadY, spreadY)}},
              .time = 700}, true);
    tween(s, {.props = {{Prop::Alpha, 0}}, .time = 300, .delay = 400});
  }
}

}  // namespace game
