#pragma once
// The arithmetic of the throws, apart from the randomness and the physics that use it:
// when the next throw comes, how hard it goes, and when an animal flies instead of a
// letter. Random whole numbers come in as drawn, so each rule reads as a table.
#include "engine/core/geometry.h"

namespace game::slicing {

// The six tints of a thrown letter.
inline constexpr const char* kTints[] = {"fbae24", "97c93c", "f0545c", "9c68ac", "f77129", "02b3a1"};

// The first throw: a whole 1 to 3 s (roll 10 to 30, in tenths of a second).
double firstThrowDelayMs(int roll);
// Each later throw: a whole 1 to 5 s (roll 10 to 50) divided by the throw factor.
double nextThrowDelayMs(int roll, double throwFactor);

// The factor rises with the time since the app started, counted in 60ths of a second:
// 1.25 above 3000 (50 s), 1.5 above 6000, 1.75 above 9000; until then it keeps its value.
double updatedThrowFactor(double appClockMs, double throwFactor);

// Power p of a throw: 1 + r/100 (r 10 to 100) times the factor.
double throwPower(int r, double throwFactor);

// An animal after at least three throws when a 1 to 10 roll is at most 5, and always on
// the eighth; the animal counts as a throw of its own.
bool throwsAnimal(int throwsSinceAnimal, int roll);

// The launch impulse of a body of `mass` kg, in kg·m/s: a (−10 to 10) sends it sideways,
// b (−27 to −20) up. The speed it gives, (0.5 a (p − 1), 0.4 b p) m/s, does not depend on
// the mass, and with the gravity scale p the body is back at its launch height after
// 0.16 |b| s whatever p.
engine::Point throwImpulse(double mass, int a, int b, double power);
// The push each half of a cut letter gets: c (−6 to 6) across, e (−9 to −6) up.
engine::Point halfImpulse(double mass, int c, int e);

// Stars of the completed dialog: 1, 2 from 10 cut letters, 3 from 20.
int starsFor(int slicedCount);

}  // namespace game::slicing
