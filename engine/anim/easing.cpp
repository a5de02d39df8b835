/*
 * Computes eased values: a curve maps elapsed time t, out of a duration d, to a value that sets
 * out from b and has changed by c at the end. A constant table pairs names with curves, and both
 * the lookup and the list of names read from it. An Easing picks its curve once, when constructed,
 * and clamps t on each call before running it. A curve fetched through findEasing has no such
 * clamp, so its caller must keep d above zero and t between 0 and d.
 */
#include "engine/anim/easing.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kPi = M_PI;
using P = EasingParams;

double linear(double t, double b, double c, double d, const P&) { return c * t / d + b; }

double inQuad(double t, double b, double c, double d, const P&) {
  t /= d;
  return c * t * t + b;
}
double outQuad(double t, double b, double c, double d, const P&) {
  t /= d;
  return -c * t * (t - 2) + b;
}
// Time is rescaled to 0..2 and each half covers c / 2. At t = 1 the second formula gives -c / 2 *
// -1 = c / 2, so the halves join without a jump.
double inOutQuad(double t, double b, double c, double d, const P&) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t + b;
  t -= 1;
  return -c / 2 * (t * (t - 2) - 1) + b;
}

double inCubic(double t, double b, double c, double d, const P&) {
  t /= d;
  return c * t * t * t + b;
}
// Shifting t to -1..0 plays the cubic backwards from its end: halfway, -0.125 + 1 gives 0.875 of
// c.
double outCubic(double t, double b, double c, double d, const P&) {
  t = t / d - 1;
  return c * (t * t * t + 1) + b;
}
double inOutCubic(double t, double b, double c, double d, const P&) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t + 2) + b;
}

double inQuart(double t, double b, double c, double d, const P&) {
  t /= d;
  return c * t * t * t * t + b;
}
// An even power loses the sign of the shifted t, hence the negated form, unlike outCubic and
// outQuint: halfway, -(0.0625 - 1) gives 0.9375 of c.
double outQuart(double t, double b, double c, double d, const P&) {
  t = t / d - 1;
  return -c * (t * t * t * t - 1) + b;
}
double inOutQuart(double t, double b, double c, double d, const P&) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t + b;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + b;
}

double inQuint(double t, double b, double c, double d, const P&) {
  t /= d;
  return c * t * t * t * t * t + b;
}
double outQuint(double t, double b, double c, double d, const P&) {
  t = t / d - 1;
  return c * (t * t * t * t * t + 1) + b;
}
double inOutQuint(double t, double b, double c, double d, const P&) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t * t * t + 2) + b;
}

double inSine(double t, double b, double c, double d, const P&) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }
double outSine(double t, double b, double c, double d, const P&) { return c * std::sin(t / d * (kPi / 2)) + b; }
double inOutSine(double t, double b, double c, double d, const P&) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }

// The published expo curves jump to the exact ends where 2^-10 would leave a small gap.
double inExpo(double t, double b, double c, double d, const P&) {
  return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
// Just before the end the formula is still c / 1024 short, about 0.1 for a change of 100; the
// exact comparison closes that gap.
double outExpo(double t, double b, double c, double d, const P&) {
  return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
}
double inOutExpo(double t, double b, double c, double d, const P&) {
  if (t == 0) return b;
  if (t == d) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
  return c / 2 * (-std::pow(2, -10 * (t - 1)) + 2) + b;
}

// The square root is real only while t is within d; past it the result is NaN.
double inCirc(double t, double b, double c, double d, const P&) {
  t /= d;
  return -c * (std::sqrt(1 - t * t) - 1) + b;
}
double outCirc(double t, double b, double c, double d, const P&) {
  t = t / d - 1;
  return c * std::sqrt(1 - t * t) + b;
}
double inOutCirc(double t, double b, double c, double d, const P&) {
  t /= d / 2;
  if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
  t -= 2;
  return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

// Elastic amplitude a >= |c| and the phase shift s that makes the curve pass through the ends.
struct Wobble {
  double a, p, s;
};
// Raising a to at least |c| keeps asin's argument within -1..1. With c = 100 and amplitude 0, a
// becomes 100, asin(1) is a quarter turn and s is p / 4. A period of zero or less selects
// defaultPeriod as a fraction of d. c must not be zero.
Wobble wobble(double c, double d, const P& params, double defaultPeriod) {
  double p = params.period > 0 ? params.period : d * defaultPeriod;
  double a = params.amplitude;
  if (a < std::abs(c)) a = std::abs(c);
  return {a, p, p / (2 * kPi) * std::asin(c / a)};
}
// At t = d the sine term reduces to a * sin(asin(c / a)) = c, so the curve lands on b + c whatever
// the amplitude.
double inElastic(double t, double b, double c, double d, const P& params) {
  if (c == 0) return b;  // a zero change must not wobble (and asin(0/0) is undefined)
  auto [a, p, s] = wobble(c, d, params, 0.3);
  t = t / d - 1;
  return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
}
double outElastic(double t, double b, double c, double d, const P& params) {
  if (c == 0) return b;
  auto [a, p, s] = wobble(c, d, params, 0.3);
  t /= d;
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
// t runs from -1 to 1 here. At 0 both branches give b + c / 2, because s is chosen so that the
// sine there equals -c / a.
double inOutElastic(double t, double b, double c, double d, const P& params) {
  if (c == 0) return b;
  auto [a, p, s] = wobble(c, d, params, 0.3 * 1.5);
  t = t / (d / 2) - 1;
  if (t < 0) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * 0.5 + c + b;
}

// The curve first backs away from the target: with an overshoot of 2, halfway gives 0.25 * (1.5 -
// 2) = -0.125 of c. An overshoot of 0 leaves a plain cubic.
double inBack(double t, double b, double c, double d, const P& params) {
  double s = params.overshoot;
  t /= d;
  return c * t * t * ((s + 1) * t - s) + b;
}
double outBack(double t, double b, double c, double d, const P& params) {
  double s = params.overshoot;
  t = t / d - 1;
  return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
// Each half has half the height, which would halve the dip too; the factor 1.525 makes up for it.
// An overshoot of 1.70158 dips about a tenth of c both here and in inBack.
double inOutBack(double t, double b, double c, double d, const P& params) {
  double s = params.overshoot * 1.525;
  t /= d / 2;
  if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
  t -= 2;
  return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

// Four parabolas share the steepness 7.5625 = 2.75 squared, and each meets the next at the full c.
// The second, for example, starts at 0.25 + 0.75 = 1 and sinks to 0.75 midway. Changing one
// constant alone would open a jump at a join.
double outBounce(double t, double b, double c, double d, const P&) {
  t /= d;
  if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return c * (7.5625 * t * t + 0.75) + b;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return c * (7.5625 * t * t + 0.9375) + b;
  }
  t -= 2.625 / 2.75;
  return c * (7.5625 * t * t + 0.984375) + b;
}
// Runs outBounce backwards in time and subtracts it from c. The inner call starts from 0 so that b
// is added once.
double inBounce(double t, double b, double c, double d, const P& p) { return c - outBounce(d - t, 0, c, d, p) + b; }
double inOutBounce(double t, double b, double c, double d, const P& p) {
  if (t < d / 2) return inBounce(t * 2, 0, c, d, p) * 0.5 + b;
  return outBounce(t * 2 - d, 0, c, d, p) * 0.5 + c * 0.5 + b;
}

struct Named {
  std::string_view name;
  EasingEquation equation;
};
// linear must stay first: the Easing constructor falls back to kTable[0].
constexpr Named kTable[] = {
    {"linear", linear},
    {"inQuad", inQuad},         {"outQuad", outQuad},         {"inOutQuad", inOutQuad},
    {"inCubic", inCubic},       {"outCubic", outCubic},       {"inOutCubic", inOutCubic},
    {"inQuart", inQuart},       {"outQuart", outQuart},       {"inOutQuart", inOutQuart},
    {"inQuint", inQuint},       {"outQuint", outQuint},       {"inOutQuint", inOutQuint},
    {"inSine", inSine},         {"outSine", outSine},         {"inOutSine", inOutSine},
    {"inExpo", inExpo},         {"outExpo", outExpo},         {"inOutExpo", inOutExpo},
    {"inCirc", inCirc},         {"outCirc", outCirc},         {"inOutCirc", inOutCirc},
    {"inBack", inBack},         {"outBack", outBack},         {"inOutBack", inOutBack},
    {"inElastic", inElastic},   {"outElastic", outElastic},   {"inOutElastic", inOutElastic},
    {"inBounce", inBounce},     {"outBounce", outBounce},     {"inOutBounce", inOutBounce},
};

// Built from kTable at compile time, so a new row shows up in easingNames without a second list to
// update.
constexpr auto kNames = [] {
  std::array<std::string_view, std::size(kTable)> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kTable[i].name;
  return names;
}();

// The match is exact, including case. The pointer stays valid for the whole run, as it points into
// the constant table.
const Named* find(std::string_view name) {
  for (const auto& n : kTable)
    if (n.name == name) return &n;
  return nullptr;
}

}  // namespace

// An unknown name gives null and logs nothing, unlike the Easing constructor, so callers can test
// for a name.
EasingEquation findEasing(std::string_view name) {
  const Named* n = find(name);
  return n ? n->equation : nullptr;
}

std::span<const std::string_view> easingNames() { return kNames; }

Easing::Easing(std::string_view name, EasingParams params) : params_(params) {
  const Named* n = find(name);
  if (!n) {
    // Said once per name: a typo shows up in the console without flooding it every tween.
    static std::set<std::string, std::less<>> reported;
    // An empty name takes linear silently; insert reports true just the first time a name is seen.
    if (!name.empty() && reported.insert(std::string(name)).second)
      logLine("easing: unknown name \"" + std::string(name) + "\", using linear");
    n = &kTable[0];
  }
  // Taken from the table row, so after a fallback the name reads "linear", not what was asked for.
  name_ = n->name;
  equation_ = n->equation;
}

double Easing::operator()(double t, double b, double c, double d) const {
  // Testing the end first makes a zero duration return b + c at t = 0 and keeps the curves from
  // dividing by zero. Both clamps also give exact ends to curves, such as the elastic ones, that
  // merely come close.
  if (t >= d) return b + c;
  if (t <= 0) return b;
  return (equation_ ? equation_ : linear)(t, b, c, d, params_);
}

}  // namespace engine
