// A timed headless run of the real-time loop: 2000 (or the given count of) moving sprites drawn every frame for
// a few seconds; prints the frame rate and how evenly the frames came.
//   SDL_VIDEODRIVER=offscreen build/bench/bench_render_loop [seconds] [sprites]
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"

using namespace engine;

// Fills the stage with translucent squares, lets the real-time loop run and measures the time
// between frames from a hook called in each one. The hook also turns the squares and asks the loop
// to quit once the clock passes the limit; the statistics are worked out after the loop returns.
// It exits with 1 if the screen is not ready or fewer than two frames came.
int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 3;
  App app({.windowWidth = 1024, .windowHeight = 768, .headless = true});
  Screen& screen = app.service<Screen>();
  if (!screen.ready()) return 1;
  screen.setHeadlessFrames(Screen::HeadlessFrames::Draw);
  Random rng(3);
  std::vector<std::shared_ptr<RectShape>> sprites;
  const int count = argc > 2 ? std::atoi(argv[2]) : 2000;
  for (int i = 0; i < count; ++i) {
    auto r = RectShape::construct(&app.stage(), rng.randint(0, 1024), rng.randint(0, 768), 24, 24);
    r->fill = {rng.randint(0, 255) / 255.f, rng.randint(0, 255) / 255.f, 1, 0.7f};
    sprites.push_back(r);
  }
  std::vector<double> intervals;
  // Zero means no frame yet: the first frame only sets the start, so there is one interval fewer
  // than frames, and the printout adds it back.
  uint64_t last = 0;
  const double freq = double(SDL_GetPerformanceFrequency());
  app.addPhaseHook(Phase::FrameListeners, [&] {
    for (auto& s : sprites) s->rotation += 2;
    uint64_t now = SDL_GetPerformanceCounter();
    if (last) intervals.push_back((now - last) * 1000.0 / freq);
    last = now;
    if (app.clock().now() > seconds * 1000) app.requestQuit();
  });
  app.run();
  if (intervals.empty()) return 1;
  // The median, 99th percentile and worst value below are read by position, so they need sorted
  // intervals.
  std::sort(intervals.begin(), intervals.end());
  double sum = 0, sq = 0;
  for (double d : intervals) sum += d, sq += d * d;
  // Mean of the squares less the square of the mean: 10 and 20 ms give 250 - 225 = 25, so sd 5.
  // Rounding can push this just below zero when the intervals are even, hence the max.
  double mean = sum / intervals.size(), sd = std::sqrt(std::max(0.0, sq / intervals.size() - mean * mean));
  auto late = std::count_if(intervals.begin(), intervals.end(), [](double d) { return d > 20; });
  std::printf("frames %zu, %.1f fps, interval mean %.2f ms, sd %.2f ms, median %.2f, p99 %.2f, worst %.2f ms, "
              "%ld over 20 ms\n",
              intervals.size() + 1, 1000 / mean, mean, sd, intervals[intervals.size() / 2],
              intervals[intervals.size() * 99 / 100], intervals.back(), long(late));
  return 0;
}
