#pragma once
// The app: frame clock, stage and the services of the engine, run in a fixed frame order.
// Services are made on first use (`app.service<Tweens>()`) and hook themselves into phases.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/display/object.h"

namespace engine {

// One frame: input, timers, tweens, per-frame listeners, physics, pending scene change, draw.
enum class Phase { Input, Timers, Tweens, FrameListeners, Physics, SceneChange, Draw, Count };

struct AppConfig {
  std::string title;          // the window title
  int windowWidth = 1024, windowHeight = 768;
  bool fullscreen = false;
  bool headless = false;      // offscreen video driver, no visible window
  bool steppedClock = false;  // time moves only through step()
  double contentWidth = 1024, contentHeight = 768;  // logical content area (letterboxed)
  int fps = 60;
  std::string resourceDir;    // root of the generated resource tree
};

class App {
 public:
  explicit App(AppConfig config);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The app being run (there is one at a time).
  static App& current();
  static bool exists();

  const AppConfig& config() const { return config_; }
  AppConfig& mutableConfig() { return config_; }
  // The anchor display objects take when made while this app runs: the centre unless the
  // game says otherwise. It belongs to this app, so the next one starts at the centre again.
  void setDefaultAnchor(double ax, double ay) { defaultAnchor_ = {ax, ay}; }
  Point defaultAnchor() const { return defaultAnchor_; }
  FrameClock& clock() { return clock_; }
  Group& stage() { return *stage_; }
  const GroupPtr& stagePtr() { return stage_; }

  // Runs `fn` each frame in `phase`, in registration order, while the token lives.
  void addPhaseHook(Phase phase, std::function<void()> fn, OwnerToken owner = {});

  // Runs `fn` once at the end of the next frame, after it has been drawn: work that should
  // not hold up a picture (the music starting behind the first one, say).
  void afterFrame(std::function<void()> fn, OwnerToken owner = {});

  // When a service's earliest work is due, in clock ms (kNever: none; the present time or
  // earlier: the next frame). While nothing is due the real-time loop sleeps until an
  // event comes or the earliest due time, instead of running frames.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  void addDueQuery(std::function<double()> nextDueMs, OwnerToken owner = {});
  // The earliest due time of every service, in clock ms.
  double nextDue();

  template <class S>
  S& service() {
    auto key = std::type_index(typeid(S));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto holder = std::make_shared<Holder<S>>(*this);
      S* raw = &holder->value;
      services_.emplace(key, raw);
      order_.push_back(holder);
      return *raw;
    }
    return *static_cast<S*>(it->second);
  }
  template <class S>
  bool hasService() const {
    return services_.count(std::type_index(typeid(S))) != 0;
  }

  // One frame of `ms` milliseconds (the stepped clock's only way forward).
  void step(double ms);
  // Time that went by with nothing due (the loop slept): the clock moves on, no frame runs.
  void pass(double ms) { clock_.pass(ms); }
  // Real-time loop until quit is requested; returns the exit code (a later run() goes on).
  // Frames run at the configured rate while anything is due; otherwise it sleeps (see
  // addDueQuery).
  int run();
  // Wakes a sleeping loop; safe from any thread (the mixer's, when a sound ends).
  static void wake();
  void requestQuit(int code = 0) {
    quit_ = true;
    exitCode_ = code;
  }
  bool quitRequested() const { return quit_; }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class S>
  struct Holder : HolderBase {
    explicit Holder(App& app) : value(app) {}
    S value;
  };
  struct Hook {
    std::function<void()> fn;
    OwnerToken owner;
  };

  AppConfig config_;
  Point defaultAnchor_{0.5, 0.5};
  FrameClock clock_;
  GroupPtr stage_;
  std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
  struct DueQuery {
    std::function<double()> fn;
    OwnerToken owner;
  };
  std::vector<DueQuery> dueQueries_;
  std::vector<Hook> afterFrame_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::shared_ptr<HolderBase>> order_;
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace engine
