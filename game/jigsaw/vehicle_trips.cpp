// The vehicle trips: fifteen vehicles, two variants each. They mark the object busy without
// looking, so they start on a busy object too; car1, taxi1 and car2 are guarded shakes.
#include <array>
#include <memory>
#include <optional>

#include "engine/gfx/fill_effect.h"

#include "game/jigsaw/chain_fields.h"
#include "game/jigsaw/chain_steps.h"

namespace game::chains {
namespace {

// Worked out as the step is reached, from the object's own width w.
Step& toX(Step& s, double perW, double plus = 0) {
  // An absolute x, not a shift: toX(s, -1, -100) on an object 200 wide gives -300. The step is
  // taken by reference and handed back, so callers name it first and can go on chaining.
  return s.worked([perW, plus](const DisplayObject& o) { return Targets{{Prop::X, perW * o.width() + plus}}; });
}
std::function<void(DisplayObject&)> setX(double perW, double plus = 0) {
  // The same sum as toX, but x is assigned in one go, as the jump to a drive's starting side; used
  // through setWorked it reads the width only then.
  return [perW, plus](DisplayObject& o) { o.x = perW * o.width() + plus; };
}

// The anchor moved to the bottom edge before the first step, the old one kept in `ay`, y
// moved with it so that nothing jumps on screen.
std::function<void(DisplayObject&)> anchorToBottom() {
  // The shift runs from the old anchor to the bottom edge, turned by the rotation so that it holds
  // for a tilted object. With ay 0.5, height 100, yScale 1 and rotation 0 it is (0, 50), and y
  // grows by 50.
  return [](DisplayObject& o) {
    // Read before anchorY is overwritten, since both the stored value and the shift depend on the
    // old anchor.
    const double ay = o.anchorY;
    storeAnchorY(o, ay);
    const engine::Point shift = engine::Affine::rotate(o.rotation).apply({0, (1 - ay) * o.height() * o.yScale});
    o.anchorY = 1;
    o.x += shift.x;
    o.y += shift.y;
  };
}

// Six 500 ms squashes about the bottom edge.
SequenceTrack squashes(int count) {
  SequenceTrack t;
  // Even steps stretch to 1.1, odd ones return to 1, so an even count ends at the normal height: 4
  // gives two stretches in 2000 ms. Callers use front() and back(), so count must be at least 1.
  for (int i = 0; i < count; ++i) t.push_back(i % 2 ? Step(500, "outQuart").yScale(1) : Step(500, "inQuart").yScale(1.1));
  return t;
}

// Negating keeps the size, 1.5 becoming -1.5, and a second call turns the object back.
std::function<void(DisplayObject&)> mirror() {
  return [](DisplayObject& o) { o.xScale = -o.xScale; };
}

// --- trips away and back from the other side

Chain airplane1(const Call& c) {
  Step out = Step(1500, "inBack").after(c.d).x(c.W + 30).xScale(2);
  // From 3 widths and 100 beyond the left edge: a width of 200 starts at -700. The doubled xScale
  // is set again, so that it shrinks to 1 on the way home.
  Step back = Step(1500, "outBack").setWorked(setX(-3, -100)).set(Prop::XScale, 2).after(800).x(c.x0).xScale(1);
  return {{out, back}};
}

Chain airplane2(const Call& c) {
  return {{Step(1000, "inSine").after(c.d).x(c.W + 30).scale(2),
           Step(2000, "outSine").setWorked(setX(-1.25)).set(Prop::XScale, 0.01).set(Prop::YScale, 0.01).after(800)
               .x(c.x0).scale(1)}};
}

Chain ambulance1(const Call& c) {
  return {{Step(1000, "inSine").after(c.d).x(c.W + 30),
           Step(3000, "inOutBounce").setWorked(setX(-1.5, -100)).after(800).x(c.x0)}};
}

Chain rocket1(const Call& c) {
  // The y of -400 and the later -20 are screen positions, not offsets from y0; the return starts
  // tiny at the left and ends on x0, y0.
  return {{Step(1000, "inSine").after(c.d).x(c.W + 30).y(-400).scale(2),
           Step(2000, "outSine").setWorked(setX(-1.25)).set(Prop::Y, -20).set(Prop::XScale, 0.01)
               .set(Prop::YScale, 0.01).after(800).x(c.x0).y(c.y0).scale(1)}};
}

Chain police1(const Call& c) {
  // Both heights are shares of H: for H = 800 it leaves at y 160 and comes back in from y -520, at
  // x = W.
  Step out = Step(3000, "inSine").after(c.d).y(0.2 * c.H);
  return {{toX(out, -2), Step(2000, "outSine").set(Prop::X, c.W).set(Prop::Y, -0.65 * c.H).after(300).x(c.x0).y(c.y0)}};
}

Chain ship1(const Call& c) {
  Step out = Step(3000).after(c.d);
  // W is copied into the lambda, which runs when the step is reached, after this function has
  // returned; a reference to c could be dangling by then.
  return {{toX(out, -2), Step(3000, "outQuad").setWorked([W = c.W](DisplayObject& o) { o.x = W - 0.5 * o.width(); })
                             .after(500).x(c.x0)}};
}

Chain scooter2(const Call& c) {
  // The delay is waited three times, before the tilt, the drive out and the straightening: d = 200
  // makes the whole trip 5000 + 500 + 600 = 6100 ms.
  return {{Step(500, "outBack").after(c.d).rotation(-30), Step(2000, "inSine").after(c.d).x(c.W),
           Step(2000, "inSine").setWorked(setX(-2)).after(500).x(c.x0), Step(500, "outBack").after(c.d).rotation(0)}};
}

Chain hotAirBalloon1(const Call& c) {
  Step away = Step(3500, "inSine").after(c.d);
  away.worked([W = c.W](const DisplayObject& o) { return Targets{{Prop::X, W - 0.5 * o.width()}}; });
  // Three bobs of 1000 ms each, listed by start time, ride on the 3500 ms drive. They own y, while
  // the drive itself moves x.
  away.alongside(fromTheCall({{c.d, Step(1000, "outSine").y(c.y0 + 30)},
                              {1000, Step(1000, "inSine").y(c.y0 - 20)},
                              {2000, Step(1000, "outSine").y(c.y0 + 20)}}));
  // The last bob leaves y at y0 + 20, so the jump to the left side also sets y back to y0.
  return {{away, Step(3500, "inSine").setWorked(setX(-2)).set(Prop::Y, c.y0).after(c.d).x(c.x0).y(c.y0)}};
}

Chain schoolbus2(const Call& c) {
  Step away = Step(2500, "inSine").after(c.d).y(c.y0 + 30).scale(0.5);
  toX(away, -2).alongside(SequenceTrack{Step(2200, "inSine").after(c.d).to(Prop::Corner1Y, 50).to(Prop::Corner2Y, -50)});
  // The return starts with corners 1 and 2 level again and 3 and 4 bent instead, at a quarter of
  // the size. The unbending takes 200 + 2300 = 2500 ms, so with d = 0 it ends together with the
  // drive.
  Step back = Step(2500, "outCubic")
                  .set(Prop::X, c.W)
                  .set(Prop::Y, c.y0)
                  .set(Prop::Corner1Y, 0)
                  .set(Prop::Corner2Y, 0)
                  .set(Prop::Corner3Y, -60)
                  .set(Prop::Corner4Y, 60)
                  .set(Prop::XScale, 0.25)
                  .set(Prop::YScale, 0.25)
                  .after(c.d)
                  .x(c.x0)
                  .y(c.y0)
                  .scale(1)
                  .alongside(SequenceTrack{Step(2300, "outCubic").after(200).to(Prop::Corner3Y, 0).to(Prop::Corner4Y, 0)});
  return {{away, back}};
}

// The second drive is reached while the first still runs: it takes x over from there on.
Chain train2(const Call& c) {
  // Timeline: four squashes fill 0 to 2000 ms, then the second drive starts and runs to 5000. Its
  // own squashes wait 1000 ms and fill 3000 to 5000, so the last one ends with the drive.
  SequenceTrack second = squashes(4);
  second.front().delay += 1000;
  // The flag is cleared here by hand, which goes with the `true` in the returned chain; the same
  // pairing holds in wander and ufo2. It must be set before `second` is moved away.
  second.back().onComplete = clearFlag();
  SequenceTrack beside = squashes(4);
  beside.push_back(Step(3000).set(Prop::X, c.W).x(c.x0).alongside(std::move(second)));
  return {{Step(3000).setWorked(anchorToBottom()).x(-650).alongside(std::move(beside))}, true};
}

// --- drives out and back

Chain ambulance2(const Call& c) {
  Step out = Step(2000, "inBounce").after(c.d);
  // No jump between the steps, so it comes back from the side it left by.
  return {{toX(out, -1, -100), Step(2000, "inBounce").after(800).x(c.x0)}};
}

Chain train1(const Call& c) {
  return {{Step(3000, "inQuad").x(c.x0 + 200), Step(2000, "inQuad").after(1000).x(c.x0)}};
}

Chain fireEngine1(const Call& c) {
  // With x0 = 400 it drives to 500, turns and drives to 300, then turns again and goes home. The
  // second mirror must come before the closing scale(1): without it xScale would run from -1.5
  // through 0 and squash the picture flat.
  return {{Step(1000, "inSine").after(c.d).scale(1.5), Step(1500).after(200).by(Prop::X, 100),
           Step(1000).setWorked(mirror()).after(200).x(c.x0 - 100),
           Step(1000, "outCubic").setWorked(mirror()).after(1000).x(c.x0).scale(1)}};
}

Chain submarine2(const Call& c) {
  Step dive = Step(2000, "inSine").scale(0.85);
  toX(dive, -1).alongside(SequenceTrack{Step(2000, "inSine")
                                            .after(c.d)
                                            .to(Prop::Corner1X, 150)
                                            .to(Prop::Corner2X, 150)
                                            .to(Prop::Corner1Y, 40)
                                            .to(Prop::Corner2Y, -40)});
  // Mirrored at the size the dive ended with, 0.85, so the turn shows no change of size. The
  // corners unbend at 1500 + 1000 = 2500 ms, as the drive ends.
  Step turn = Step(2500, "inCubic")
                  .setWorked([](DisplayObject& o) { o.x += 0.25 * o.width(); })
                  .set(Prop::XScale, -0.85)
                  .x(c.x0 + 150)
                  .xScale(-1)
                  .yScale(1)
                  .alongside(SequenceTrack{Step(1000, "inCubic")
                                               .after(1500)
                                               .to(Prop::Corner1X, 0)
                                               .to(Prop::Corner1Y, 0)
                                               .to(Prop::Corner2X, 0)
                                               .to(Prop::Corner2Y, 0)});
  // xScale is set to 1 rather than eased from -1, which would pass through 0.
  return {{dive, turn, Step(500, "outCubic").set(Prop::XScale, 1).x(c.x0).y(c.y0).scale(1)}};
}

// --- flights away and a jump home

// After the flight: a second's pause, half a second that moves nothing, then home at once.
SequenceTrack homeAtOnce(const Call& c, Step flight) {
  // Only rotation, x and y are put back, so a flight passed in must leave the scale alone. The
  // rotation matters for the balloon, whose last sway ends at -5 degrees.
  return {flight, Step(500).after(1000), setOnly().set(Prop::Rotation, 0).set(Prop::X, c.x0).set(Prop::Y, c.y0)};
}

Chain hotAirBalloon2(const Call& c) {
  Step flight = Step(6000, "inSine").after(c.d).y(-0.5 * c.H);
  flight.worked([W = c.W](const DisplayObject& o) { return Targets{{Prop::X, W - 0.5 * o.width()}}; });
  // Four sways of 1500 ms fill the 6000 ms flight exactly, the last starting at 4500.
  flight.alongside(fromTheCall({{c.d, Step(1500, "outSine").rotation(5)},
                                {1500, Step(1500, "inSine").rotation(-5)},
                                {3000, Step(1500, "outSine").rotation(3)},
                                {4500, Step(1500, "inSine").rotation(-5)}}));
  return {homeAtOnce(c, flight)};
}

Chain rocket2(const Call& c) {
  Step flight = Step(4500, "inSine").after(c.d).x(0.5 * c.W);
  // The bobs end at 4000 ms, 500 before the flight, with y at y0 + 20; homeAtOnce takes that
  // offset away.
  flight.alongside(fromTheCall({{c.d, Step(1000, "outSine").y(c.y0 - 30).rotation(10)},
                                {1000, Step(1000, "inSine").y(c.y0 + 20).rotation(0)},
                                {2000, Step(1000, "outSine").y(c.y0 - 20).rotation(10)},
                                {3000, Step(1000, "inSine").y(c.y0 + 20).rotation(0)}}));
  return {homeAtOnce(c, flight)};
}

// --- in place

Chain breathe(const Call& c) {  // police2, tractor1
  SequenceTrack t;
  // Each of the six steps waits d, so d = 100 makes 6 * 1100 = 6600 ms. The sixth is a shrinking
  // one, which leaves the scale at 1.
  for (int i = 0; i < 6; ++i) t.push_back(i % 2 ? Step(1000, "inSine").after(c.d).scale(1) : Step(1000, "outSine").after(c.d).scale(1.05));
  return {t};
}

Chain bounceOnTheSpot(const Call&) {  // schoolbus1, tractor2
  SequenceTrack t = squashes(6);
  // The first squash is replaced by the same one with the anchor move added, so its time, easing
  // and 1.1 must match squashes(). The anchor has to move before the first stretch, or the object
  // would grow about its old anchor.
  t.front() = Step(500, "inQuart").setWorked(anchorToBottom()).yScale(1.1);
  return {t};
}

Chain fireEngine2(const Call& c) {
  // Every step waits d: with d = 100 the chain takes 4800 + 600 = 5400 ms.
  return {{Step(1000, "inSine").after(c.d).scale(1.2), Step(700, "inSine").after(c.d).rotation(20),
           Step(700, "inSine").after(c.d).rotation(0), Step(700, "inSine").after(c.d).rotation(20),
           Step(700, "inSine").after(c.d).rotation(0), Step(1000, "inSine").after(c.d).scale(1)}};
}

Chain taxi2(const Call& c) {
  // Height and scale are held through the rocking, and the last step has to undo all three changes
  // together.
  return {{Step(1000, "outCubic").y(c.y0 - 40).scale(1.1), Step(500, "inSine").rotation(-10),
           Step(500, "inSine").rotation(10), Step(500, "inSine").rotation(-10), Step(500, "inSine").rotation(10),
           Step(500, "inSine").rotation(0).scale(1).y(c.y0)}};
}

Chain scooter1(const Call& c) {
  // The elastic easing swings past 0 a few times before it settles there.
  return {{Step(1000, "outBack").after(c.d).rotation(-40), Step(2000, "outElastic").after(500).rotation(0)}};
}

// The sixth rock clears the flag while the drift still runs.
Chain ship2(const Call& c) {
  SequenceTrack rocks;
  // The third and fourth angles are equal, so the ship holds its tilt for a second.
  for (double angle : {5, -5, 5, 5, -5, 0}) rocks.push_back(Step(1000, "outCubic").rotation(angle));
  rocks.front().delay += c.d;
  // The drift hangs on the first rock so that it runs beside all six. With d = 0 the rocks end at
  // 6000 ms and the drift at 3300 + 3000 = 6300.
  rocks.front().alongside = fromTheCall({{c.d, Step(3000).x(c.x0 + 150).y(c.y0 - 30).scale(0.8)},
                                        {3300, Step(3000).x(c.x0).y(c.y0).scale(1)}});
  return {rocks};
}

// Shrinks and grows back over six seconds while it wanders; the flag clears as it is home.
Chain wander(const Call& c, std::array<std::pair<std::optional<double>, double>, 3> legs) {
  // Leg i starts at 1000 * i ms, and the way home starts at 3000 and ends at 4000. The flag clears
  // there, while the growth back to scale 1 goes on to 6000.
  std::vector<std::pair<double, SequenceStep>> moves;
  for (int i = 0; i < 3; ++i) {
    Step s = Step(1000, "outExpo").y(c.y0 + legs[i].second);
    // A leg without an x gets no x target, so the object stays where the leg before left it: the
    // last leg of ufo1 rises at x0 - 100.
    if (legs[i].first) s.x(c.x0 + *legs[i].first);
    moves.push_back({1000.0 * i, s});
  }
  moves.push_back({3000, Step(1000, "outExpo").x(c.x0).y(c.y0).then(clearFlag())});
  return {{Step(3000, "outExpo").scale(0.4).alongside(fromTheCall(std::move(moves))), Step(3000, "outExpo").scale(1)},
          true};
}

Chain submarine1(const Call& c) { return wander(c, {{{-100, -10}, {0, -70}, {100, 30}}}); }
Chain ufo1(const Call& c) { return wander(c, {{{100, -70}, {-100, -10}, {std::nullopt, -100}}}); }

Chain ufo2(const Call& c) {
  // The blur is made as the step starts, so that there is an effect for the Effect0 and Effect1
  // targets to act on.
  Step beam = Step(1500, "outExpo")
                  .setWorked([](DisplayObject& o) {
                    o.effect = std::make_shared<engine::FillEffect>(engine::FillEffect::verticalBlur(40, 80));
                  })
                  .to(Prop::Effect0, 60)
                  .to(Prop::Effect1, 140);
  // 1500 + 500 = 2000 ms, the length of the rise home. The effect is dropped after its values have
  // run down, and the busy flag is cleared in the same callback.
  Step unblur = Step(500, "outExpo").after(1500).to(Prop::Effect0, 1).to(Prop::Effect1, 1).then([](DisplayObject& o) {
    o.effect = nullptr;
    setShaking(o, false);
  });
  // Out over the top stretched to double height, then in again from the bottom edge, at y = H.
  return {{Step(1500, "outExpo").y(c.y0 - 600).yScale(2).alongside(SequenceTrack{beam}),
           Step(2000, "outExpo").set(Prop::Y, c.H).y(c.y0).yScale(1).alongside(SequenceTrack{unblur})},
          true};
}

// Name, guard, builder. Variants with the same motion share a builder, so a change to breathe or
// bounceOnTheSpot alters two vehicles, and shake1 and shake7 are shared with the tap reactions.
constexpr Member kVehicleTrips[] = {
    {"airplane1", false, airplane1},
    {"airplane2", false, airplane2},
    {"ambulance1", false, ambulance1},
    {"ambulance2", false, ambulance2},
    {"car1", true, shake1},
    {"car2", true, shake7},
    {"fire-engine1", false, fireEngine1},
    {"fire-engine2", false, fireEngine2},
    {"hot-air-balloon1", false, hotAirBalloon1},
    {"hot-air-balloon2", false, hotAirBalloon2},
    {"police1", false, police1},
    {"police2", false, breathe},
    {"rocket1", false, rocket1},
    {"rocket2", false, rocket2},
    {"schoolbus1", false, bounceOnTheSpot},
    {"schoolbus2", false, schoolbus2},
    {"scooter1", false, scooter1},
    {"scooter2", false, scooter2},
    {"ship1", false, ship1},
    {"ship2", false, ship2},
    {"submarine1", false, submarine1},
    {"submarine2", false, submarine2},
    {"taxi1", true, shake1},
    {"taxi2", false, taxi2},
    {"tractor1", false, breathe},
    {"tractor2", false, bounceOnTheSpot},
    {"train1", false, train1},
    {"train2", false, train2},
    {"ufo1", false, ufo1},
    {"ufo2", false, ufo2},
};

}  // namespace

// The span looks into a constant table that lives as long as the program, so callers may keep it.
std::span<const Member> vehicleTrips() { return kVehicleTrips; }

}  // namespace game::chains
