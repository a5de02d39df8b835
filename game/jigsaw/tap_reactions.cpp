// The tap reactions: the pop, the shakes, the "no" and the nods. Each is its table of steps;
// the delay d goes where the table says it is waited.
#include <array>
#include <memory>

#include "game/jigsaw/chain_steps.h"

namespace game::chains {
namespace {

Chain pop(const Call& c) {
  return {{Step(150).after(c.d).xScale(1.1 * c.sx).yScale(1.1 * c.sy), Step(150).xScale(c.sx).yScale(c.sy)}};
}

// A tilt of r degrees, r from 5 to 10 drawn as the step is reached, to the side of `sign`.
Step tilt(int sign) {
  return Step(200, "outQuad").worked([sign](const DisplayObject&) {
    return Targets{{Prop::Rotation, double(sign * draw(5, 10))}};
  });
}

}  // namespace

Chain shake1(const Call& c) {
  return {{tilt(1).after(c.d).scale(1.04), tilt(-1).scale(1.14), tilt(1).xScale(1.14).yScale(1.04),
           tilt(-1).xScale(1.04).yScale(1.14), Step(200, "outQuad").rotation(0).scale(1)}};
}

namespace {

Chain shake2(const Call& c) {
  const double up = c.y0 - 40;
  return {{Step(625, "outBack").after(c.d).scale(1.05).y(c.y0 - 50),
           Step(375, "outBack").scale(1.1).rotation(-4).y(up), Step(250, "outBack").scale(1.1).rotation(7).y(up),
           Step(375, "outBack").scale(1.05).rotation(-6).y(up), Step(300, "outBack").scale(1.1).rotation(4).y(up),
           Step(300, "outBack").scale(1.05).rotation(0).y(up),
           Step(500, "outBack").after(200).scale(1).rotation(0).y(c.y0)}};
}

// Linear steps of rotation only, (angle, ms) each, the delay waited before the first.
SequenceTrack rotations(const Call& c, std::initializer_list<std::pair<double, double>> turns) {
  SequenceTrack t;
  for (auto [angle, ms] : turns) t.push_back(Step(ms).rotation(angle));
  t.front().delay += c.d;
  return t;
}

Chain shake3(const Call& c) {
  return {rotations(c, {{20, 200}, {-13, 150}, {11, 190}, {-20, 120}, {17, 150}, {-15, 100}, {17, 150}, {-15, 100},
                        {0, 250}})};
}

Chain shakeNo(const Call& c) {
  return {rotations(c, {{10, 70}, {-6, 52.5}, {5, 66.5}, {-10, 42}, {8, 52.5}, {-7, 35}, {8, 52.5}, {-7, 35},
                        {0, 87.5}})};
}

Chain shake4(const Call& c) {
  const double home = 1.5 * 900;
  return {{Step(315, "outExpo").rotation(-30),
           Step(315, "outExpo").rotation(30).by(Prop::X, 30).by(Prop::Y, -40).scale(0.75),
           Step(home, "outExpo").rotation(0).x(c.x0).y(c.y0).scale(1), Step(315, "outExpo").rotation(30),
           Step(315, "outExpo").rotation(-30).by(Prop::X, -30).y(c.y0 - 40).scale(0.75),
           Step(home, "outExpo").rotation(0).x(c.x0).y(c.y0).scale(1)}};
}

// The spin's scale gives way to the swell alongside it, which comes to rest at 1.
Chain shake5(const Call& c) {
  return {{Step(600, "outQuad")
               .after(c.d)
               .rotation(360)
               .scale(1.02)
               .then([](DisplayObject& o) { o.rotation = 0; })
               .alongside(SequenceTrack{Step(300, "outQuad").after(c.d).scale(1.3), Step(300, "outQuad").scale(1)})}};
}

Chain shake6(const Call& c) {
  return {{Step(1200, "outExpo")
               .after(c.d)
               .worked([](const DisplayObject& o) { return Targets{{Prop::Y, -o.height() / 2}}; })
               .rotation(-350)
               .scale(0.6),
           Step(1500, "outBounce").set(Prop::Rotation, 0).x(c.x0).y(c.y0).rotation(0).scale(1)}};
}

}  // namespace

Chain shake7(const Call& c) {
  return {{Step(1500, "outExpo").y(c.y0 - 60).scale(1.2), Step(600, "outBounce").y(c.y0).scale(1)}};
}

namespace {

// Up to `high` above y0 and down again, rotation 0 on the way.
SequenceTrack uprightHop(const Call& c, double upMs, double downMs, double high = 50) {
  return {Step(upMs, "outExpo").rotation(0).y(c.y0 - high), Step(downMs, "outExpo").rotation(0).y(c.y0)};
}

Chain shake8(const Call& c) {
  return {{Step(500, "outExpo").rotation(-30), Step(1000, "outExpo").x(c.x0 + 150).alongside(uprightHop(c, 500, 500)),
           Step(500, "outExpo").after(400).rotation(30),
           Step(1500, "outExpo").x(c.x0 - 150).alongside(uprightHop(c, 750, 500)), Step(500, "outExpo").rotation(0),
           Step(1000, "outExpo").x(c.x0).alongside(uprightHop(c, 500, 500))}};
}

Chain shake9(const Call& c) {
  return {{Step(400, "outExpo").scale(0.5).rotation(30).x(c.x0 + 100).y(c.y0 - 70),
           Step(600, "outExpo").after(400).scale(1).rotation(0).x(c.x0).y(c.y0),
           Step(400, "outExpo").after(400).scale(0.5).rotation(-30).x(c.x0 - 100).y(c.y0 - 70),
           Step(600, "outExpo").after(400).scale(1).rotation(0).x(c.x0).y(c.y0)}};
}

Chain shake10(const Call& c) {
  SequenceTrack t;
  for (auto [dx, s] : std::array<std::pair<double, double>, 6>{{{60, 0.9}, {120, 0.8}, {150, 0.7}, {120, 0.8}, {60, 0.9}, {0, 1}}})
    t.push_back(Step(1200, "outExpo").x(c.x0 + dx).scale(s).alongside(
        SequenceTrack{Step(450, "outExpo").y(c.y0 - 50), Step(450, "inExpo").y(c.y0)}));
  return {t};
}

Chain shake11(const Call& c) {
  return {{Step(2000, "inExpo").worked([y0 = c.y0](const DisplayObject& o) {
             return Targets{{Prop::Y, y0 - o.height() - 200}};
           }),
           Step(2000, "outExpo").set(Prop::Y, c.H).after(1000).y(c.y0)}};
}

// Shrinks or grows to `s` over 3 s, then bounces back to 1.
Chain squeezeTo(double s) { return {{Step(3000).scale(s), Step(600, "outBounce").after(700).scale(1)}}; }
Chain shake12(const Call&) { return squeezeTo(0.3); }
Chain shake14(const Call&) { return squeezeTo(2); }

Chain shake13(const Call& c) {
  // Each landing comes down lower by the height the object has lost since the call (none,
  // unless its size is changed meanwhile), h taken as its hop starts.
  auto hop = [c](double deeper) {
    auto h = std::make_shared<double>(0);
    return SequenceTrack{
        Step(675, "outExpo").setWorked([h](DisplayObject& o) { *h = o.height(); }).y(c.y0 - 25),
        Step(675, "inExpo").worked([c, h, deeper](const DisplayObject&) {
          return Targets{{Prop::Y, c.y0 + (c.h0 - *h) / 2 + deeper}};
        })};
  };
  return {{Step(1800, "outExpo").scale(1.1).alongside(hop(40)), Step(1800, "outExpo").scale(1.2).alongside(hop(80)),
           Step(1800, "outExpo").scale(1.3).alongside(hop(120)), Step(500).after(700),
           Step(1800, "outExpo").x(c.x0).scale(1).alongside(
               SequenceTrack{Step(675, "outExpo").y(c.y0 - 50), Step(675, "inExpo").y(c.y0)})}};
}

Chain shake15(const Call& c) {
  SequenceTrack t;
  for (int i = 0; i < 6; ++i) {
    // The spot is drawn as the hop starts; the last hop lands home.
    auto spot = std::make_shared<std::pair<double, double>>(c.x0, c.y0);
    const bool last = i == 5;
    SequenceTrack hop{Step(450, "outExpo").worked([c, spot, last](const DisplayObject&) {
                        if (!last) *spot = {c.x0 + draw(-100, 100), c.y0 + draw(-30, 50)};
                        return Targets{{Prop::X, spot->first}, {Prop::Y, spot->second - 50}};
                      }),
                      Step(450, "inExpo").worked([spot](const DisplayObject&) {
                        return Targets{{Prop::X, spot->first}, {Prop::Y, spot->second}};
                      })};
    t.push_back(Step(1200).alongside(std::move(hop)));
  }
  return {t};
}

Chain panYes(const Call& c) {
  SequenceTrack t;
  for (int i = 0; i < 3; ++i) {
    t.push_back(Step(400, "outSine").after(c.d).y(c.y0 - 15).scale(1));
    t.push_back(Step(150, "inSine").y(c.y0).scale(1));
  }
  return {t};
}

constexpr Member kTapReactions[] = {
    {"pop", true, pop},           {"shake1", true, shake1},   {"shake2", true, shake2},
    {"shake3", true, shake3},     {"shake4", true, shake4},   {"shake5", true, shake5},
    {"shake6", true, shake6},     {"shake7", true, shake7},   {"shake8", true, shake8},
    {"shake9", true, shake9},     {"shake10", true, shake10}, {"shake11", true, shake11},
    {"shake12", true, shake12},   {"shake13", true, shake13}, {"shake14", true, shake14},
    {"shake15", true, shake15},   {"shake_no", true, shakeNo}, {"panYes", true, panYes},
    {"shake_correct", true, shake1}, {"shake_incorrect", true, shake2},
};

}  // namespace

std::span<const Member> tapReactions() { return kTapReactions; }

}  // namespace game::chains
