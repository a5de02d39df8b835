/*
 * Draws from the generator held by each Random; rng() hands out one shared instance, made on its
 * first call.
 */
#include "engine/core/random.h"

#include <utility>

namespace engine {

int Random::randint(int a, int b) {
  // uniform_int_distribution requires a <= b.
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(gen_);
}

double Random::fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

Random& rng() {
  static Random r;
  return r;
}

}  // namespace engine
