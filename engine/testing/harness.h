#pragma once
// The headless test bench: an App on a stepped clock with the offscreen driver, its
// scenes, and a finger. Every step is a 60 fps frame of the real frame order.
//
//   Harness h({.outputDir = QUORVEL_TEST_OUTPUT});
//   h.scenes().registerScene("Scenes.menu", SceneHandlers{...});
//   h.start("Scenes.menu");
//   h.tap(100, 200);
//   h.advance(500);
//   EXPECT_TRUE(h.find("play button"));
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/native_dialogs.h"
#include "engine/scene/scene_manager.h"

namespace engine {

struct HarnessOptions {
  int windowWidth = 1024, windowHeight = 768;
  double contentWidth = 1024, contentHeight = 768;
  std::string resourceDir;  // empty: the resources this build generated
  std::string outputDir;    // where screenshots go (tests pass QUORVEL_TEST_OUTPUT)
  bool screen = true;       // an offscreen window and GL context: drawing, screenshots
  // The game's random generator starts from this seed, so runs repeat; none leaves it
  // unseeded, for the game to seed from the clock.
  std::optional<uint32_t> seed = 5489u;
  bool window = false;      // a real window on the display instead, presenting each changed frame (benchmarks)
};

class Harness {
 public:
  static constexpr double kFrameMs = 1000.0 / 60;

  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  App& app() { return *app_; }
  Group& stage() { return app_->stage(); }
  SceneManager& scenes() { return app_->service<SceneManager>(); }
  Input& input() { return app_->service<Input>(); }
  // The links the app asked to open: the harness records them and hands none to the
  // desktop (null once a test has put an opener of its own in).
  RecordingLinkOpener* links();
  // Every line logged since the harness started.
  const LogCapture& log() const { return log_; }
  double now() const { return app_->clock().now(); }

  // Moves to the scene (no effect unless given) and runs until it has settled.
  void start(const std::string& scene, SceneOptions options = {});

  // Runs frames of 1/60 s (the last one shorter) until `ms` have passed.
  void advance(double ms);
  void frames(int count);
  // Runs until no scene move is pending or running (at most `limitMs`).
  void settle(double limitMs = 10000);
  // Runs frames until `done` answers true; false if `limitMs` passed first.
  bool advanceUntil(const std::function<bool()>& done, double limitMs = 10000);

  // Fingers, in content units. Each phase is delivered in its own frame.
  void tap(double x, double y, int id = 0);
  void drag(Point from, Point to, int steps = 10, int id = 0);
  // Taps the centre of the named object's content bounds; false (and a log line) if none.
  bool tapOn(const std::string& name);
  // Random taps, drags and back presses over the visible area, from a private generator
  // (the game's own random draws stay as seeded).
  struct MonkeyOptions {
    int actions = 100;
    uint32_t seed = 1;
    bool backKey = true;
    double pauseMs = 100;  // between actions
  };
  void monkey(MonkeyOptions options);
  void touchBegan(double x, double y, int id = 0) { touch(TouchPhase::Began, x, y, id); }
  void touchMoved(double x, double y, int id = 0) { touch(TouchPhase::Moved, x, y, id); }
  void touchEnded(double x, double y, int id = 0) { touch(TouchPhase::Ended, x, y, id); }
  void touchCancelled(double x, double y, int id = 0) { touch(TouchPhase::Cancelled, x, y, id); }

  // Down then up, a frame each ("back", "volumeUp", ...).
  void pressKey(const std::string& keyName);
  void keyDown(const std::string& keyName);
  void keyUp(const std::string& keyName);
  void suspend();
  void resume();

  // The first object of that name, depth first from the stage.
  ObjectPtr find(const std::string& name) const { return app_->stage().findByName(name); }
  template <class T>
  std::shared_ptr<T> findAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(find(name));
  }
  // Names of the objects a touch at (x, y) would visit, front to back ("" for unnamed).
  std::vector<std::string> namesAt(double x, double y) const;
  // One line per object: indent, kind, name, position, flags.
  std::string dumpTree() const;
  // The visible area in content units (the window may show more than the content area).
  Rect visibleArea() const;
  // Renders the stage into outputDir/name.png (the folder is made); false (and a log
  // line) when it cannot. Returns the path written in `path` when given.
  bool screenshot(const std::string& name, std::string* path = nullptr);

 private:
  void touch(TouchPhase phase, double x, double y, int id);

  HarnessOptions options_;
  LogCapture log_;
  std::unique_ptr<App> app_;
};

}  // namespace engine
