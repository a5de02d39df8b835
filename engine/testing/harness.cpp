/*
 * Drives an App from a test: it builds the app on a stepped clock, injects touches, keys and
 * system events, and moves time on by stepping frames. An injected event is followed by one frame,
 * and the larger gestures, up to the random input of monkey, are built from those small steps.
 * Waits are bounded by now(), which the limits are added to, so a condition that never comes true
 * still ends them.
 */
#include "engine/testing/harness.h"

#include <filesystem>
#include <random>

#include "engine/core/random.h"
#include "engine/gfx/screen.h"
#include "engine/input/hit_test.h"
#include "engine/testing/dump_tree.h"

namespace engine {
namespace {

AppConfig configFor(const HarnessOptions& o) {
  AppConfig c;
  c.windowWidth = o.windowWidth;
  c.windowHeight = o.windowHeight;
  c.contentWidth = o.contentWidth;
  c.contentHeight = o.contentHeight;
  c.headless = !o.window;
  c.steppedClock = true;
  c.resourceDir = o.resourceDir.empty() ? HARNESS_DEFAULT_RESOURCES : o.resourceDir;
  return c;
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  app_ = std::make_unique<App>(configFor(options_));
  rng() = Random();  // whatever an earlier test drew
  if (options_.seed) rng().seed(*options_.seed);
  if (options_.screen) app_->service<Screen>();
  // No test hands a link to the desktop's handler.
  app_->service<NativeDialogs>().setLinkOpener(std::make_unique<RecordingLinkOpener>());
  // Made up front so the scene layer sits at the bottom of the stage.
  app_->service<Input>();
  app_->service<SceneManager>();
}

Harness::~Harness() = default;

RecordingLinkOpener* Harness::links() {
  // The cast gives null when a test has put in an opener of another type.
  return dynamic_cast<RecordingLinkOpener*>(app_->service<NativeDialogs>().linkOpener());
}

void Harness::start(const std::string& scene, SceneOptions options) {
  scenes().gotoScene(scene, std::move(options));
  settle();
}

void Harness::advance(double ms) {
  // The last step is shortened to what is left: if kFrameMs were 16, 40 ms would run as 16, 16 and
  // 8. The 1e-9 margin keeps rounding leftovers from adding a tiny extra step.
  double end = now() + ms;
  while (end - now() > 1e-9) app_->step(std::min(kFrameMs, end - now()));
}

void Harness::frames(int count) {
  for (int i = 0; i < count; ++i) app_->step(kFrameMs);
}

bool Harness::advanceUntil(const std::function<bool()>& done, double limitMs) {
  double end = now() + limitMs;
  // The condition is asked before the limit, so one already true costs no frame and one that comes
  // true in the last frame still counts.
  while (!done()) {
    if (now() >= end) return false;
    frames(1);
  }
  return true;
}

void Harness::settle(double limitMs) {
  double end = now() + limitMs;
  // One frame runs before busy() is first asked. Reaching the limit is not reported, so a caller
  // that must know has to ask busy() itself.
  frames(1);
  while (scenes().busy() && now() < end) frames(1);
}

void Harness::touch(TouchPhase phase, double x, double y, int id) {
  input().injectTouch(phase, x, y, id);
  frames(1);
}

void Harness::tap(double x, double y, int id) {
  touchBegan(x, y, id);
  touchEnded(x, y, id);
}

void Harness::drag(Point from, Point to, int steps, int id) {
  touchBegan(from.x, from.y, id);
  // At least one move, which also keeps the division below away from zero. From x 0 to 100 in 5
  // steps, the moves land on 20, 40, 60, 80 and 100.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    double t = double(i) / steps;
    touchMoved(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
  }
  touchEnded(to.x, to.y, id);
}

bool Harness::tapOn(const std::string& name) {
  ObjectPtr o = find(name);
  if (!o) {
    logLine("harness: nothing named \"" + name + "\" to tap");
    return false;
  }
  Rect b = o->contentBounds();
  // Aimed at the centre of the bounds through ordinary input: true means that the tap was sent,
  // not that this object received it.
  tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  return true;
}

void Harness::monkey(MonkeyOptions options) {
  // A generator apart from rng(), so the game's own draws do not shift the sequence that a seed
  // gives.
  std::mt19937 gen(options.seed);
  Rect area = visibleArea();
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
  auto point = [&] { return Point{uniform(area.xMin, area.xMax), uniform(area.yMin, area.yMax)}; };
  for (int i = 0; i < options.actions; ++i) {
    int kind = std::uniform_int_distribution<int>(0, 9)(gen);
    // Of the kinds 0 to 9, six tap, three drag and one presses back; without backKey that last one
    // drags too.
    if (kind < 6) {
      Point p = point();
      tap(p.x, p.y);
    } else if (kind < 9 || !options.backKey) {
      // One draw after the other: as arguments of one call their order would be the compiler's.
      Point from = point();
      Point to = point();
      drag(from, to, 5);
    } else {
      pressKey("back");
    }
    advance(options.pauseMs);
    // A quit request ends the run before all actions are spent.
    if (app_->quitRequested()) return;
  }
}

Rect Harness::visibleArea() const {
  // Without a ready screen the content size from the options serves, so monkey also works
  // headless.
  if (app_->hasService<Screen>() && app_->service<Screen>().ready()) return app_->service<Screen>().visibleContent();
  return {0, 0, options_.contentWidth, options_.contentHeight};
}

void Harness::keyDown(const std::string& keyName) {
  input().injectKey(keyName, KeyPhase::Down);
  frames(1);
}

void Harness::keyUp(const std::string& keyName) {
  input().injectKey(keyName, KeyPhase::Up);
  frames(1);
}

void Harness::pressKey(const std::string& keyName) {
  keyDown(keyName);
  keyUp(keyName);
}

void Harness::suspend() {
  input().injectSystem(SystemEventType::Suspend);
  frames(1);
}

void Harness::resume() {
  input().injectSystem(SystemEventType::Resume);
  frames(1);
}

std::vector<std::string> Harness::namesAt(double x, double y) const {
  std::vector<std::string> names;
  // Unnamed objects stay in the list as empty strings.
  for (auto& o : objectsAt(app_->stage(), {x, y})) names.push_back(o->name);
  return names;
}

// Unqualified, the name would find this member instead of the free function.
std::string Harness::dumpTree() const { return engine::dumpTree(app_->stage()); }

bool Harness::screenshot(const std::string& name, std::string* path) {
  if (!app_->hasService<Screen>() || !app_->service<Screen>().ready()) {
    logLine("harness: no screen to take \"" + name + "\" from");
    return false;
  }
  std::filesystem::path dir = options_.outputDir.empty() ? std::filesystem::current_path() : std::filesystem::path(options_.outputDir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string file = (dir / (name + ".png")).string();
  // Set before saving, so the caller has the path even when the save fails.
  if (path) *path = file;
  return app_->service<Screen>().saveScreenshot(file);
}

}  // namespace engine
