#pragma once
// Counts quick taps at one place (double taps), as the tap event's numTaps.
#include <cmath>

namespace engine {

class TapCounter {
 public:
  struct Rules {
    double maxMove = 10;          // a touch that strays further from its start is no tap
    double multiTapMs = 350;      // a tap this soon after the last one counts up...
    double multiTapDistance = 20; // ...when it lands this close to it
  };
  Rules rules;

  // The numTaps of a tap at (x, y) at time `now` (ms).
  int next(double x, double y, double now) {
    bool near = count_ > 0 && now - time_ <= rules.multiTapMs && std::hypot(x - x_, y - y_) <= rules.multiTapDistance;
    count_ = near ? count_ + 1 : 1;
    x_ = x;
    y_ = y;
    time_ = now;
    return count_;
  }

 private:
  int count_ = 0;
  double x_ = 0, y_ = 0, time_ = 0;
};

}  // namespace engine
