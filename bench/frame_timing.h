#pragma once
// What the frame benchmarks measure: the main thread's CPU per frame (the game's share,
// without the software renderer's threads), its mean, 99th percentile and busiest, and the
// frames whose wall time passed a 60 Hz refresh.
//
// Headless frames end with glFinish, as a swap would: without it the software renderer only
// queues the frames, the time measured is the queueing and the queue grows a frame at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "engine/gfx/gl.h"
#include "engine/gfx/screen.h"
#include "engine/testing/harness.h"

namespace bench {

// CPU time of the calling thread alone.
inline double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double wallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One frame of a harness: a real window presents it itself; headless, it is drawn here.
inline void drawnFrame(engine::Harness& h, bool window = false) {
  h.frames(1);
  if (window) return;
  h.app().service<engine::Screen>().drawFrame();
  glFinish();
}

// Times each frame between begin() and end(); report() writes the counters.
class FrameTimes {
 public:
  void begin() {
    cpu_ = threadCpuMs();
    wall_ = wallMs();
  }
  void end() {
    times_.push_back(threadCpuMs() - cpu_);
    over_ += wallMs() - wall_ > 1000.0 / 60;
  }
  int frames() const { return int(times_.size()); }
  // On a shared machine the busiest frame is often another process's doing; the 99th
  // percentile says what the game itself costs at its worst.
  void report(benchmark::State& state) {
    if (times_.empty()) return;
    double total = 0;
    for (double t : times_) total += t;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    state.counters["main_thread_cpu_ms"] = total / double(sorted.size());
    state.counters["p99_frame_cpu_ms"] = sorted[sorted.size() * 99 / 100];
    state.counters["busiest_frame_cpu_ms"] = sorted.back();
    state.counters["frames_over_16.7ms"] = over_;
  }

 private:
  std::vector<double> times_;
  double cpu_ = 0, wall_ = 0;
  int over_ = 0;
};

}  // namespace bench
