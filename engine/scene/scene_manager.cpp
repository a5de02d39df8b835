/*
 * Carries out moves between scenes one at a time, from a queue served at the scene-change phase.
 * The public calls only append requests; the phase hook first advances a running transition, then
 * starts waiting requests while none runs. Starting a move builds the scene if needed, blocks
 * touches, sends the Will event and places the views; finishing unblocks touches, detaches the
 * leaving view and sends the Did event. Handlers run in the middle of these steps and may ask for
 * more moves or removals, so state is updated before they are called.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/app.h"
#include "engine/core/deferred.h"
#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/textures.h"
#include "engine/input/input.h"

namespace engine {
namespace {

class FunctionScene : public Scene {
 public:
  explicit FunctionScene(SceneHandlers h) : h_(std::move(h)) {}
  void create(SceneEvent& e) override { run(h_.create, e); }
  void show(SceneEvent& e) override { run(h_.show, e); }
  void hide(SceneEvent& e) override { run(h_.hide, e); }
  void destroy(SceneEvent& e) override { run(h_.destroy, e); }

 private:
  void run(const std::function<void(Scene&, SceneEvent&)>& fn, SceneEvent& e) {
    // An unset handler is skipped; calling an empty std::function would throw.
    if (fn) fn(*this, e);
  }
  SceneHandlers h_;
};

// Invisible, touchable, and swallows everything: what a modal overlay puts beneath itself.
class TouchBlocker : public DisplayObject {
 public:
  explicit TouchBlocker(Rect area) : area_(area) {
    anchorX = anchorY = 0;
    isVisible = false;
    // Set because the object is invisible yet must still be found by touches.
    isHitTestable = true;
    name = "modal blocker";
    addTouchListener([](TouchEvent&) { return true; });
    addTapListener([](TapEvent&) { return true; });
  }
  Rect selfBounds() const override { return area_; }

 private:
  Rect area_;
};

}  // namespace

// The move under way. It names its scenes instead of pointing at them, so one that is gone is
// simply not found. Showing an overlay leaves outgoing empty, hiding one leaves incoming empty.
struct SceneManager::Transition {
  Request::Kind kind;
  std::string incoming, outgoing;
  SceneEffect effect;
  double time, elapsed = 0;
  SceneParams params;
  bool discard = false;
};

SceneManager::SceneManager(App& app) : app_(app) {
  layer_ = Group::construct();
  layer_->name = "scenes";
  app_.stage().insert(0, layer_);
  // The hook captures this, so it is tied to life_ and must not outlive the manager.
  app_.addPhaseHook(Phase::SceneChange, [this] { onSceneChangePhase(); }, life_.token());
  // A move waiting or under way runs (and draws) every frame until it ends.
  app_.addDueQuery([this] { return busy() ? app_.clock().now() : App::kNever; }, life_.token());
}

// Defined here because destroying active_ needs the complete Transition type.
SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

void SceneManager::registerScene(const std::string& name, SceneHandlers handlers) {
  // The factory keeps its own copy of the handlers, so a purged scene can be built from them
  // again.
  registerScene(name, Factory([handlers] { return std::make_unique<FunctionScene>(handlers); }));
}

void SceneManager::gotoScene(const std::string& name, SceneOptions options) {
  requests_.push_back({Request::Goto, name, std::move(options)});
}

void SceneManager::showOverlay(const std::string& name, SceneOptions options) {
  requests_.push_back({Request::ShowOverlay, name, std::move(options)});
}

void SceneManager::hideOverlay(bool discard, SceneEffect effect, double time) {
  requests_.push_back({Request::HideOverlay, {}, {.effect = effect, .time = time}, discard});
}

Scene* SceneManager::scene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second.scene.get();
}

SceneEvent SceneManager::event(const Scene& s, SceneStage stage, const SceneParams* params, std::string parent) const {
  return SceneEvent{s.name(), stage, params, std::move(parent)};
}

Rect SceneManager::visibleArea() const {
  // Until a screen service is ready, the configured content size stands in.
  if (app_.hasService<Screen>() && app_.service<Screen>().ready()) return app_.service<Screen>().visibleContent();
  return {0, 0, app_.config().contentWidth, app_.config().contentHeight};
}

void SceneManager::setTouchesBlocked(bool blocked) { app_.service<Input>().setTouchesBlocked(blocked); }

// ---- frame boundary

void SceneManager::onSceneChangePhase() {
  // Advancing comes first, so a move started below begins at zero and is not charged this frame's
  // time.
  if (active_) advance(app_.clock().frameTime());
  // Moves asked for by the handlers run below wait for the next frame.
  size_t pending = requests_.size();
  // Moves without an effect end inside start(), so several can run in one pass; the first animated
  // one stops the loop.
  for (size_t i = 0; i < pending && !active_ && !requests_.empty(); ++i) {
    Request r = std::move(requests_.front());
    requests_.pop_front();
    start(r);
  }
}

void SceneManager::start(Request& r) {
  switch (r.kind) {
    case Request::Goto: startGoto(r); break;
    case Request::ShowOverlay: startShowOverlay(r); break;
    case Request::HideOverlay: startHideOverlay(r); break;
  }
  // Without an effect the time may still be its default 500, so advance(0) sees no progress and
  // the move has to be ended here.
  if (active_ && (active_->effect == SceneEffect::None || active_->time <= 0)) finish();
}

// Returns the live scene if there is one; the params reach create() only when the scene is newly
// made. Null means the name has no factory.
Scene* SceneManager::obtain(const std::string& name, const SceneParams& params) {
  if (Scene* s = scene(name)) return s;
  auto f = factories_.find(name);
  if (f == factories_.end()) {
    logLine("scenes: no scene named \"" + name + "\"");
    return nullptr;
  }
  std::shared_ptr<Scene> made(f->second());
  made->name_ = name;
  made->view_ = Group::construct();
  made->view_->name = name;
  // Stored before create() runs, so the handler can already find its scene by name.
  scenes_[name] = Entry{made};
  layer_->insert(made->view_);  // on the stage while it builds, so content positions hold
  SceneEvent e = event(*made, SceneStage::Did, &params);
  made->create(e);
  return made.get();
}

bool SceneManager::knows(const std::string& name) const {
  if (isRegistered(name)) return true;
  logLine("scenes: no scene named \"" + name + "\"");
  return false;
}

void SceneManager::startGoto(Request& r) {
  if (!knows(r.name)) return;  // before anything changes
  hideOverlayNow();  // a move takes a shown overlay away first
  // Tested after the overlay is gone, so going to the current scene still closes the overlay.
  if (r.name == current_) {
    logLine("scenes: \"" + r.name + "\" is already the current scene");
    return;
  }
  Scene* in = obtain(r.name, r.options.params);
  if (!in) return;
  // During create() above, current_ still named the old scene; it changes only once the new one
  // exists.
  std::string outName = current_;
  current_ = r.name;
  // A scene kept from an earlier show was detached when it was hidden, so its view has to go back
  // on the layer.
  layer_->insert(in->viewPtr());
  active_ = std::make_unique<Transition>(
      Transition{Request::Goto, r.name, outName, r.options.effect, r.options.time, 0, std::move(r.options.params)});
  setTouchesBlocked(true);
  // The request's params were moved into the transition, so events must point there.
  const SceneParams* params = &active_->params;
  // On the very first move outName is empty, no scene is found and nothing is hidden.
  if (Scene* out = scene(outName)) {
    SceneEvent e = event(*out, SceneStage::Will, nullptr);
    out->hide(e);
  }
  if (Scene* s = scene(r.name)) {
    SceneEvent e = event(*s, SceneStage::Will, params);
    s->show(e);
  }
  // Puts the views at their starting places now, so the new one is not drawn at its final place
  // first.
  advance(0);
}

void SceneManager::startShowOverlay(Request& r) {
  if (r.name == current_) {
    logLine("scenes: \"" + r.name + "\" is the current scene, not an overlay");
    return;
  }
  // Checked before the old overlay is hidden, so an unknown name leaves that overlay up.
  if (!knows(r.name)) return;
  hideOverlayNow();
  Scene* in = obtain(r.name, r.options.params);
  if (!in) return;
  if (r.options.isModal) {
    modalBlocker_ = std::make_shared<TouchBlocker>(visibleArea());
    // Inserted before the overlay's view, so it lies between that view and the current scene.
    layer_->insert(modalBlocker_);
  }
  layer_->insert(in->viewPtr());
  overlay_ = r.name;
  active_ = std::make_unique<Transition>(
      Transition{Request::ShowOverlay, r.name, {}, r.options.effect, r.options.time, 0, std::move(r.options.params)});
  setTouchesBlocked(true);
  SceneEvent e = event(*in, SceneStage::Will, &active_->params, current_);
  in->show(e);
  advance(0);
}

void SceneManager::startHideOverlay(Request& r) {
  Scene* out = scene(overlay_);
  if (!out) return;  // nothing shown: nothing to hide
  active_ = std::make_unique<Transition>(
      Transition{Request::HideOverlay, {}, overlay_, r.options.effect, r.options.time, 0, {}, r.discard});
  // Cleared at the start of the move, so another hide request queued behind this one finds nothing
  // to hide.
  overlay_.clear();
  setTouchesBlocked(true);
  SceneEvent e = event(*out, SceneStage::Will, nullptr, current_);
  out->hide(e);
  advance(0);
}

void SceneManager::advance(double ms) {
  if (!active_) return;
  active_->elapsed += ms;
  // With a time of 500 and 250 elapsed, t is 0.5; a time of zero or less counts as complete.
  double t = active_->time > 0 ? active_->elapsed / active_->time : 1;
  Rect area = visibleArea();
  Scene* in = scene(active_->incoming);
  Scene* out = scene(active_->outgoing);
  DisplayObject* inView = in ? in->viewPtr().get() : nullptr;
  DisplayObject* outView = out ? out->viewPtr().get() : nullptr;
  if (active_->kind == Request::HideOverlay)
    placeForTransition(active_->effect, 1 - t, area.width(), area.height(), outView, nullptr);  // back the way it came
  else
    placeForTransition(active_->effect, t, area.width(), area.height(), inView, outView);
  if (t >= 1 - 1e-9) finish();  // frames of 1/60 s rarely add up to the time exactly
}

void SceneManager::finish() {
  // Emptied before any handler runs, so handlers see no transition and a second call returns at
  // once. The local copy keeps the params alive for the Did event.
  std::unique_ptr<Transition> done = std::move(active_);
  if (!done) return;
  setTouchesBlocked(false);
  if (Scene* out = scene(done->outgoing)) {
    layer_->detach(out->viewPtr().get());
    resetPlacement(out->view());
    std::string parent = done->kind == Request::HideOverlay ? current_ : std::string();
    SceneEvent e = event(*out, SceneStage::Did, nullptr, parent);
    out->hide(e);
    // Ends after the handler, so whatever the hide handler itself scheduled ends too.
    out->endOwnership();
    if (done->kind == Request::HideOverlay) dropBlocker();
    // Destroyed last, either on request or because removal was asked for during the transition.
    if (done->discard || purgeWhenHidden(done->outgoing)) destroy(done->outgoing);
  }
  if (Scene* in = scene(done->incoming)) {
    resetPlacement(in->view());
    std::string parent = done->kind == Request::ShowOverlay ? current_ : std::string();
    SceneEvent e = event(*in, SceneStage::Did, &done->params, parent);
    in->show(e);
  }
}

// The whole hide in one call, Will and Did without a transition, so that a new move or overlay
// never meets an old overlay. It is reached only while no transition runs.
void SceneManager::hideOverlayNow() {
  if (overlay_.empty()) return;
  std::string name = std::move(overlay_);
  overlay_.clear();
  Scene* o = scene(name);
  if (!o) return;
  SceneEvent will = event(*o, SceneStage::Will, nullptr, current_);
  o->hide(will);
  layer_->detach(o->viewPtr().get());
  resetPlacement(o->view());
  SceneEvent did = event(*o, SceneStage::Did, nullptr, current_);
  o->hide(did);
  o->endOwnership();
  dropBlocker();
  if (purgeWhenHidden(name)) destroy(name);
}

// A hide handler may have removed the scene already.
bool SceneManager::purgeWhenHidden(const std::string& name) const {
  auto it = scenes_.find(name);
  return it != scenes_.end() && it->second.purgeWhenHidden;
}

void SceneManager::dropBlocker() {
  if (modalBlocker_) modalBlocker_->removeSelf();
  modalBlocker_.reset();
}

// ---- purging

void SceneManager::purgeOtherScenes() {
  // The names are copied first because removing a scene erases from scenes_, which would break a
  // loop over the map.
  std::vector<std::string> names;
  for (auto& [name, entry] : scenes_) names.push_back(name);
  for (auto& name : names) {
    if (name == current_ || name == overlay_) continue;
    removeScene(name);
  }
}

void SceneManager::removeScene(const std::string& name) {
  if (!scenes_.count(name)) return;
  if (name == current_ || name == overlay_) {
    logLine("scenes: \"" + name + "\" is on screen and stays");
    return;
  }
  if (active_ && (name == active_->incoming || name == active_->outgoing)) {
    scenes_[name].purgeWhenHidden = true;  // still moving: it goes when the transition ends
    return;
  }
  destroy(name);
}

void SceneManager::destroy(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  // Keeps the scene alive past the erase. With the entry gone before the handler runs, removing
  // the same scene from inside destroy() does nothing.
  std::shared_ptr<Scene> s = it->second.scene;
  scenes_.erase(it);
  SceneEvent e = event(*s, SceneStage::Did, nullptr);
  s->destroy(e);
  s->view().removeSelf();
  s->endOwnership();
  deferRelease(s);  // a handler of the scene may still be running
  // Pictures only the scene used go once its objects are freed.
  if (app_.hasService<Textures>()) app_.service<Textures>().purgeUnusedSoon();
}

}  // namespace engine
