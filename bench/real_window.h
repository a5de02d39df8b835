#pragma once
// What the benchmarks share to measure the game the way a player gets it: an app made as
// ./play makes it (a 1280 x 720 window, the content area its build settings give, the
// screen's own GL configuration), in a real window on the X display when one is there or
// on the offscreen driver, run by the real-time loop; the process's CPU time (every
// thread: the software renderer's too) and its peak memory.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/anim/timers.h"
#include "engine/core/app.h"
#include "engine/core/owner.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/platform/system_facts.h"
#include "engine/scene/scene_manager.h"
#include "game/scenes.h"
#include "game/services/director.h"
#include "game/services/identity.h"
#include "game/services/settings.h"
#include "game/services/startup.h"

namespace bench {

inline constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// An X display to open a window on.
inline bool haveDisplay() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

inline engine::AppConfig playConfig(bool window) {
  engine::AppConfig c;
  c.title = game::kGameName;
  c.windowWidth = kWindowWidth;
  c.windowHeight = kWindowHeight;
  c.headless = !window;
  game::BuildSettings b = game::buildSettingsFor(kWindowWidth, kWindowHeight);
  c.contentWidth = b.longSide;
  c.contentHeight = b.shortSide;
  c.resourceDir = QUORVEL_DEFAULT_RESOURCES;
  return c;
}

// User and system CPU seconds of the whole process so far.
inline double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The process's peak resident memory, in MiB.
inline double peakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The highest memory of the game's own (resident pages that no file backs: heap, textures
// and the software renderer's buffers), sampled after every frame. Beside the peak above
// it leaves out the shared libraries' pages; on the software renderer about 60 MiB of
// those is the shader compiler's code, which a phone's GPU driver does not carry.
class OwnMemoryPeak {
 public:
  explicit OwnMemoryPeak(engine::App& app) {
    app.addPhaseHook(engine::Phase::Draw, [this] { sample(); }, life_.token());
  }
  double mib() {
    sample();
    return double(peakPages_) * double(pageBytes()) / (1024.0 * 1024.0);
  }

 private:
  static long pageBytes() { return sysconf(_SC_PAGESIZE); }
  void sample() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0, shared = 0;
    if (statm >> size >> resident >> shared) peakPages_ = std::max(peakPages_, resident - shared);
  }
  engine::Owner life_;
  long peakPages_ = 0;
};

// Runs the real-time loop until `done` answers true after a frame, or `limitMs` of clock
// time went by; whether it was done.
inline bool runUntil(engine::App& app, const std::function<bool()>& done, double limitMs) {
  engine::Owner run;
  bool reached = false;
  app.addPhaseHook(engine::Phase::Draw, [&] {
    if (!reached && done()) {
      reached = true;
      app.requestQuit();
    }
  }, run.token());
  engine::later(limitMs, [&] { app.requestQuit(); }, run.token());
  app.run();
  return reached;
}

// Runs the real-time loop for `ms` of clock time, sleeping through what it need not draw.
inline void runFor(engine::App& app, double ms) {
  runUntil(app, [] { return false; }, ms);
}

// A benchmark whose argument 1 asks for a real window is skipped without a display.
inline bool skipWithoutDisplay(benchmark::State& state) {
  if (!state.range(0) || haveDisplay()) return false;
  state.SkipWithError("no X display (DISPLAY is not set)");
  return true;
}

// SDL falls back to the offscreen driver when the display cannot be opened: no real window.
inline bool skipWithoutWindow(benchmark::State& state) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!state.range(0) || (driver && std::string(driver) != "offscreen")) return false;
  state.SkipWithError("the X display could not be opened");
  return true;
}

// The app as main.cpp makes it; start() registers the scenes and runs the start-up, which
// sends it home.
struct Launch {
  engine::App app;
  engine::Screen& screen;
  engine::SceneManager& scenes;
  explicit Launch(bool window)
      : app(playConfig(window)), screen(app.service<engine::Screen>()), scenes(app.service<engine::SceneManager>()) {}
  bool start() {
    if (!screen.ready()) return false;
    // Headless frames are drawn too, into the hidden window, as a real one draws them.
    if (app.config().headless) screen.setHeadlessFrames(engine::Screen::HeadlessFrames::Draw);
    app.service<engine::SystemFacts>().setPixelSize(screen.pixelWidth(), screen.pixelHeight());
    engine::Input& input = app.service<engine::Input>();
    input.setWindowMapping([this](double wx, double wy) { return screen.windowToContent(wx, wy); });
    game::registerScenes(scenes);
    game::startup(app);
    return true;
  }
  bool homeInteractive() {
    return scenes.currentSceneName() == game::Navigator::kHome && !scenes.busy() && scenes.scene(game::Navigator::kHome);
  }
};

}  // namespace bench
