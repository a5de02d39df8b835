/*
 * Stateless arithmetic that turns numbers drawn by the caller into delays, factors, impulses and
 * stars. No range is checked here, and the caller keeps the throw factor and the count since the
 * last animal between calls.
 */
#include "game/letter_games/slicing/throw_rules.h"

namespace game::slicing {

double firstThrowDelayMs(int roll) { return roll / 10.0 * 1000; }

double nextThrowDelayMs(int roll, double throwFactor) { return roll / 10.0 * 1000 / throwFactor; }

// The highest limit is tested first and each is strict: 60000 ms is 3600 sixtieths and gives 1.25,
// while exactly 3000 still returns the factor passed in.
double updatedThrowFactor(double appClockMs, double throwFactor) {
  const double sixtieths = appClockMs / (1000.0 / 60);
  if (sixtieths > 9000) return 1.75;
  if (sixtieths > 6000) return 1.5;
  if (sixtieths > 3000) return 1.25;
  return throwFactor;
}

double throwPower(int r, double throwFactor) { return (1 + r / 100.0) * throwFactor; }

bool throwsAnimal(int throwsSinceAnimal, int roll) {
  return (throwsSinceAnimal >= 3 && roll <= 5) || throwsSinceAnimal == 8;
}

engine::Point throwImpulse(double mass, int a, int b, double power) {
  return {mass * a * 0.5 * (power - 1), mass * b * 0.8 * power / 2};
}

engine::Point halfImpulse(double mass, int c, int e) { return {mass * c * 0.25, mass * e * 0.25}; }

int starsFor(int slicedCount) {
  if (slicedCount >= 20) return 3;
  if (slicedCount >= 10) return 2;
  return 1;
}

}  // namespace game::slicing
