#pragma once
// The scene manager service: named scenes, moves between them with an effect, overlays
// above the current scene, purging. Moves asked for anywhere (a touch handler, a
// scene's own handler) wait for Phase::SceneChange; while a transition runs, touches
// reach nobody. The manager drives its transitions itself, so cancelling tweens never
// stops one halfway.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace engine {

class App;

struct SceneOptions {
  SceneEffect effect = SceneEffect::None;
  double time = 500;      // ms; ignored without an effect
  SceneParams params;
  bool isModal = false;   // overlays: the scene beneath takes no touches
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneManager(App& app);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // A purged scene is made again by its factory when next shown.
  void registerScene(const std::string& name, Factory factory);
  void registerScene(const std::string& name, SceneHandlers handlers);
  template <class S>
  void registerScene(const std::string& name) {
    registerScene(name, Factory([] { return std::make_unique<S>(); }));
  }
  bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

  // Leaves the current scene (and a shown overlay) for `name`.
  void gotoScene(const std::string& name, SceneOptions options = {});
  // Shows `name` above the current scene, replacing a shown overlay.
  void showOverlay(const std::string& name, SceneOptions options = {});
  // Hides the shown overlay; with `discard` it is destroyed, so it is built anew next time.
  void hideOverlay(bool discard = false, SceneEffect effect = SceneEffect::None, double time = 500);

  // Destroys every scene but the current one and the shown overlay (scenes still in a
  // transition go when it ends).
  void purgeOtherScenes();
  // Destroys one scene that is not on screen.
  void removeScene(const std::string& name);

  // The scene beneath any overlay: the target of the latest move once it has started.
  const std::string& currentSceneName() const { return current_; }
  const std::string& overlayName() const { return overlay_; }
  // The live scene object, or null when not made (or purged).
  Scene* scene(const std::string& name) const;
  bool transitioning() const { return active_ != nullptr; }
  bool busy() const { return active_ != nullptr || !requests_.empty(); }

  // The group all scene views live in: kept at the bottom of the stage, so whatever
  // the game puts on the stage itself stays above every scene.
  Group& layer() { return *layer_; }

 private:
  struct Entry {
    std::shared_ptr<Scene> scene;
    bool purgeWhenHidden = false;
  };
  struct Request {
    enum Kind { Goto, ShowOverlay, HideOverlay } kind;
    std::string name;
    SceneOptions options;
    bool discard = false;
  };
  struct Transition;

  void onSceneChangePhase();
  void start(Request& r);
  void startGoto(Request& r);
  void startShowOverlay(Request& r);
  void startHideOverlay(Request& r);
  void advance(double ms);
  void finish();
  Scene* obtain(const std::string& name, const SceneParams& params);
  // Whether a scene of that name is registered; one console line when not.
  bool knows(const std::string& name) const;
  void destroy(const std::string& name);
  void hideOverlayNow();
  void dropBlocker();
  void setTouchesBlocked(bool blocked);
  bool purgeWhenHidden(const std::string& name) const;
  Rect visibleArea() const;  // slides travel across all of it; a modal shield covers it
  SceneEvent event(const Scene& s, SceneStage stage, const SceneParams* params, std::string parent = {}) const;

  App& app_;
  Owner life_;
  GroupPtr layer_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, Entry> scenes_;
  std::deque<Request> requests_;
  std::unique_ptr<Transition> active_;
  std::string current_, overlay_;
  SceneParams overlayParams_;
  ObjectPtr modalBlocker_;
};

}  // namespace engine
