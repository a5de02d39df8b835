#include "engine/core/app.h"

#include <SDL.h>

#include "engine/core/deferred.h"
#include "engine/core/log.h"

namespace engine {
namespace {
App* gCurrent = nullptr;
}

App::App(AppConfig config) : config_(std::move(config)), clock_(config_.steppedClock) {
  gCurrent = this;  // first: the stage takes this app's default anchor
  stage_ = Group::construct();
  stage_->name = "stage";
}

App::~App() {
  stage_->removeSelf();
  releaseDeferred();
  // Services go in reverse order of making, so later ones may use earlier ones.
  while (!order_.empty()) order_.pop_back();
  services_.clear();
  releaseDeferred();
  if (gCurrent == this) gCurrent = nullptr;
}

App& App::current() { return *gCurrent; }
bool App::exists() { return gCurrent != nullptr; }

void App::addPhaseHook(Phase phase, std::function<void()> fn, OwnerToken owner) {
  hooks_[static_cast<int>(phase)].push_back({std::move(fn), std::move(owner)});
}

void App::step(double ms) {
  clock_.advance(ms);
  for (auto& list : hooks_) {
    // Hooks added during a phase run from the next frame on.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      if (list[i].owner.alive()) {
        auto fn = list[i].fn;
        fn();
      }
    }
    std::erase_if(list, [](const Hook& h) { return !h.owner.alive(); });
  }
  releaseDeferred();
}

int App::run() {
  const double frameMs = 1000.0 / std::max(1, config_.fps);
  uint64_t last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!quit_) {
    uint64_t nowTicks = SDL_GetPerformanceCounter();
    double dt = (nowTicks - last) * 1000.0 / freq;
    if (dt < frameMs) {
      SDL_Delay(static_cast<uint32_t>(std::max(0.0, frameMs - dt - 1.0)));
      continue;
    }
    last = nowTicks;
    // A long stall (window dragged, debugger) should not fast-forward the game.
    step(std::min(dt, 100.0));
  }
  return exitCode_;
}

}  // namespace engine
