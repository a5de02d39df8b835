#pragma once
// The one frame clock: real time, or stepped by exact milliseconds in tests.
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  explicit FrameClock(bool stepped) : stepped_(stepped) {}
  bool stepped() const { return stepped_; }
  // Milliseconds since the app started, as of the frame being run.
  double now() const { return now_; }
  // Length of the frame being run, in ms.
  double frameTime() const { return frame_; }
  uint64_t frameCount() const { return frames_; }
  void advance(double ms) {
    now_ += ms;
    frame_ = ms;
    ++frames_;
  }
  // Time that passed between frames while nothing ran (the loop slept).
  void pass(double ms) {
    if (ms > 0) now_ += ms;
  }

 private:
  bool stepped_;
  double now_ = 0, frame_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace engine
