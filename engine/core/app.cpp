#include "engine/core/app.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <utility>

#include "engine/core/deferred.h"
#include "engine/core/log.h"

namespace engine {
namespace {
App* gCurrent = nullptr;
}

App::App(AppConfig config) : config_(std::move(config)), clock_(config_.steppedClock) {
  gCurrent = this;  // first: the stage takes this app's default anchor
#ifdef M_MMAP_THRESHOLD
  // Large blocks (decoded images, the software renderer's textures) go back to the system
  // when freed. Left to itself, glibc raises this threshold after the first such block is
  // freed and keeps every later one in its heap, where the freed space of a scene's
  // pictures stays resident.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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

void App::afterFrame(std::function<void()> fn, OwnerToken owner) {
  afterFrame_.push_back({std::move(fn), std::move(owner)});
}

void App::addDueQuery(std::function<double()> nextDueMs, OwnerToken owner) {
  dueQueries_.push_back({std::move(nextDueMs), std::move(owner)});
}

double App::nextDue() {
  std::erase_if(dueQueries_, [](const DueQuery& q) { return !q.owner.alive(); });
  double due = afterFrame_.empty() ? kNever : clock_.now();
  for (size_t i = 0; i < dueQueries_.size(); ++i) due = std::min(due, dueQueries_[i].fn());
  return due;
}

namespace {

uint32_t wakeEventType() {
  static const uint32_t type = SDL_RegisterEvents(1);
  return type;
}

// Until an event is queued or `timeoutMs` have gone (-1: no limit). The Input service
// takes the events off the queue each frame.
void waitForEvent(int timeoutMs) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Delay(uint32_t(timeoutMs < 0 ? 100 : timeoutMs));
    return;
  }
  if (timeoutMs < 0)
    SDL_WaitEvent(nullptr);
  else
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace

void App::wake() {
  if (!SDL_WasInit(SDL_INIT_EVENTS) || wakeEventType() == uint32_t(-1)) return;
  SDL_Event e{};
  e.type = wakeEventType();
  SDL_PushEvent(&e);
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
  for (auto& h : std::exchange(afterFrame_, {}))  // those added meanwhile wait a frame
    if (h.owner.alive()) h.fn();
  releaseDeferred();
}

int App::run() {
  const double frameMs = 1000.0 / std::max(1, config_.fps);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  wakeEventType();  // registered on the main thread, before any other may wake us
  // The first frame runs at once, as if a frame had just gone by.
  uint64_t last = SDL_GetPerformanceCounter() - uint64_t(frameMs * freq / 1000);
  auto msSince = [&](uint64_t ticks) { return double(SDL_GetPerformanceCounter() - ticks) * 1000.0 / freq; };
  while (!quit_) {
    double dt = msSince(last);
    const double dueIn = nextDue() - clock_.now();  // from the last frame's time
    if (dueIn > dt + frameMs) {
      // Nothing to run before the next frame would: sleep until an event or the due time.
      waitForEvent(dueIn == kNever ? -1 : int(std::min(std::ceil(dueIn - dt), 1e9)));
      const double slept = msSince(last);
      last = SDL_GetPerformanceCounter();
      // The waking frame is an ordinary one; the rest of the gap went by with nothing to do.
      clock_.pass(slept - frameMs);
      step(std::min(slept, frameMs));
      continue;
    }
    if (dt < frameMs - 1) {
      SDL_Delay(static_cast<uint32_t>(frameMs - dt));
      continue;
    }
    last = SDL_GetPerformanceCounter();
    // A long stall (window dragged, debugger) should not fast-forward the game.
    step(std::min(dt, 100.0));
  }
  quit_ = false;  // a later run() goes on from here
  return exitCode_;
}

}  // namespace engine
