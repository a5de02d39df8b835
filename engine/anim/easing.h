#pragma once
// Penner's easing equations, shared by the engine's tweens and any tween code of the game.
// Each equation maps elapsed time t, start value b, change c and duration d to a value.
#include <span>
#include <string_view>

namespace engine {

struct EasingParams {
  // Elastic: wobble size; 0 (or anything below |c|) uses |c|, as published.
  double amplitude = 0;
  // Elastic: wobble period in the units of d; 0 uses the published 0.3·d (0.45·d for inOut).
  double period = 0;
  // Back: how far past the ends the value swings; scaled by 1.525 for inOutBack.
  double overshoot = 1.70158;
};

using EasingEquation = double (*)(double t, double b, double c, double d, const EasingParams& p);

// A named equation with its parameters. Implicit from a name so that tween options read
// `.transition = "outQuad"`; an empty or unknown name gives linear.
class Easing {
 public:
  Easing() = default;
  Easing(std::string_view name, EasingParams params = {});
  Easing(const char* name, EasingParams params = {}) : Easing(std::string_view(name ? name : ""), params) {}

  // The ends are exact: b for t <= 0 and b + c for t >= d (also for d <= 0).
  double operator()(double t, double b, double c, double d) const;
  // The same on the unit range: eased share of the change after `fraction` of the time.
  double at(double fraction) const { return (*this)(fraction, 0, 1, 1); }

  std::string_view name() const { return name_; }
  const EasingParams& params() const { return params_; }

 private:
  std::string_view name_ = "linear";  // points into the static name table
  EasingEquation equation_ = nullptr;
  EasingParams params_;
};

// The equation of a name, or nullptr for a name outside the set.
EasingEquation findEasing(std::string_view name);
// Every name of the set, "linear" first.
std::span<const std::string_view> easingNames();

}  // namespace engine
