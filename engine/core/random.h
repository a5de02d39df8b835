#pragma once
// The one random generator every draw goes through; tests fix the seed.
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : gen_(seed) {}
  void seed(uint32_t s) {
    gen_.seed(s);
    seeded_ = true;
  }
  // Whether anyone has seeded it: the game seeds it once at start unless a test did.
  bool seeded() const { return seeded_; }
  // A whole number from a to b, both included; the ends are swapped if reversed.
  int randint(int a, int b);
  // A fraction in [0, 1).
  double fraction();
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(randint(0, int(i) - 1))]);
  }

 private:
  std::mt19937 gen_;
  bool seeded_ = false;
};

Random& rng();

}  // namespace engine
