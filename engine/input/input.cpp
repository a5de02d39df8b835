/*
 * Takes touches, keys and app life events, either queued by the inject calls or delivered at once,
 * and passes them to listeners until one handles them. A touch goes to its focus holder alone if
 * it has one, else to the objects under it from front to back, then the stage, then the stage-wide
 * listeners. The touches_ map keeps each touch's start and last position between phases, and
 * focus_ keeps its holder weakly. Because listeners may change these maps and lists while they
 * run, the code copies what it loops over and looks entries up again afterwards.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/app.h"
#include "engine/gfx/screen.h"
#include "engine/input/hit_test.h"
#include "engine/input/platform_events.h"

namespace engine {

const char* toString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "?";
}

const char* toString(SystemEventType type) {
  switch (type) {
    case SystemEventType::Suspend: return "suspend";
    case SystemEventType::Resume: return "resume";
    case SystemEventType::Exit: return "exit";
  }
  return "?";
}

Input::Input(App& app) : app_(app) {
  app_.addPhaseHook(Phase::Input, [this] { onInputPhase(); }, life_.token());
  app_.addDueQuery([this] { return queue_.empty() ? App::kNever : app_.clock().now(); }, life_.token());
}

Input::~Input() = default;

int Input::addStageTouchListener(TouchListener fn, OwnerToken owner) {
  stageTouch_.push_back({nextId_, std::move(owner), std::move(fn)});
  return nextId_++;
}
int Input::addKeyListener(KeyListener fn, OwnerToken owner) {
  keys_.push_back({nextId_, std::move(owner), std::move(fn)});
  return nextId_++;
}
int Input::addSystemListener(SystemListener fn, OwnerToken owner) {
  system_.push_back({nextId_, std::move(owner), std::move(fn)});
  return nextId_++;
}
// The three lists share one id counter, so an id names a single listener and trying every list
// removes nothing else.
void Input::removeListener(int id) {
  auto byId = [id](auto& l) { return l.id == id; };
  std::erase_if(stageTouch_, byId);
  std::erase_if(keys_, byId);
  std::erase_if(system_, byId);
}

template <class F, class E>
bool Input::runUntilHandled(std::vector<Listener<F>>& list, E& e) {
  // The copy also means that a listener added during the run first hears the next event.
  auto snapshot = list;  // listeners may add or remove listeners
  auto stillListed = [&list](int id) {
    return std::any_of(list.begin(), list.end(), [id](auto& l) { return l.id == id; });
  };
  bool handled = false;
  for (auto& l : snapshot) {
    if (!l.owner.alive() || !stillListed(l.id)) continue;  // removed by an earlier listener
    // A listener without an answer cannot stop the loop, so the ones after it still run.
    if constexpr (std::is_void_v<decltype(l.fn(e))>) {
      l.fn(e);
    } else if (l.fn(e)) {
      handled = true;
      break;
    }
  }
  // Entries with dead owners are dropped only here, after the loop, from the real list and not the
  // copy.
  std::erase_if(list, [](auto& l) { return !l.owner.alive(); });
  return handled;
}

// ---- focus

void Input::setFocus(DisplayObject* object, int touchId) {
  // The old holder is read before the map changes, since the entry is about to be overwritten or
  // erased.
  DisplayObject* old = focus(touchId);
  if (!object) {
    focus_.erase(touchId);
  } else {
    focus_[touchId] = object->weak_from_this();
  }
  if (old && old != object) {
    // The old holder loses the touch for good: let it undo its press state.
    auto it = touches_.find(touchId);
    TouchEvent cancel{.phase = TouchPhase::Cancelled, .id = touchId, .target = old, .time = app_.clock().now()};
    if (it != touches_.end()) {
      cancel.xStart = it->second.xStart;
      cancel.yStart = it->second.yStart;
      cancel.x = it->second.x;
      cancel.y = it->second.y;
    }
    // Only a move to another object sends the cancel; clearing the focus sends none. The new
    // holder is already stored, so a cancel handler that asks for the focus sees the new one.
    if (object) old->dispatchTouch(cancel);
  }
}

// Gives nullptr for a holder that is gone, removed or off the stage, but leaves its entry in
// focus_. deliverTouch relies on that entry to tell a lost holder from a touch that never had one.
DisplayObject* Input::focus(int touchId) const {
  auto it = focus_.find(touchId);
  if (it == focus_.end()) return nullptr;
  auto p = it->second.lock();
  if (!p || p->removed()) return nullptr;
  const DisplayObject* top = p.get();
  while (top->parent()) top = top->parent();
  return top == &app_.stage() ? p.get() : nullptr;  // a hidden scene's view is off the stage
}

void Input::setTouchesBlocked(bool blocked) {
  if (blocked && !touchesBlocked_) {
    // Ids are copied first because a cancel handler may add or erase touches, which would upset a
    // loop over the map itself.
    std::vector<int> ids;
    for (auto& [id, t] : touches_) ids.push_back(id);
    for (int id : ids) {
      auto it = touches_.find(id);  // a cancel handler may have changed the set
      if (it == touches_.end() || it->second.ignored) continue;
      Touch& t = it->second;
      // Marked before the handler runs, so a nested call to block or cancel touches passes over
      // this one. A touch without a focus holder is just marked and nobody is told.
      t.ignored = true;
      if (DisplayObject* f = focus(id)) {
        // The strong reference keeps the holder alive if its own handler drops the last other one.
        ObjectPtr keep = f->shared_from_this();
        TouchEvent cancel{TouchPhase::Cancelled, t.x, t.y, t.xStart, t.yStart, id, f, app_.clock().now()};
        f->dispatchTouch(cancel);
      }
    }
    focus_.clear();
  }
  touchesBlocked_ = blocked;
}

void Input::cancelTouches() {
  std::vector<int> ids;
  for (auto& [id, t] : touches_)
    if (!t.ignored) ids.push_back(id);
  for (int id : ids) {
    auto it = touches_.find(id);  // a cancel handler may have changed the set
    if (it == touches_.end() || it->second.ignored) continue;
    // A copy, because deliverTouch erases the entry on Cancelled and the start point is still
    // needed to put an ignored one back.
    const Touch t = it->second;
    deliverTouch(TouchPhase::Cancelled, t.x, t.y, id);
    // The finger is still down: what it does until it lifts reaches nobody.
    touches_[id] = Touch{t.xStart, t.yStart, true, t.x, t.y, false};
  }
}

void Input::handOffFocus(DisplayObject* to, const TouchEvent& current) {
  if (!to) return;
  setFocus(to, current.id);
  // The copy keeps xStart and yStart from the original touch, so the new holder can still measure
  // the whole drag, while x and y are where the finger is now.
  TouchEvent began = current;
  began.phase = TouchPhase::Began;
  began.target = to;
  to->dispatchTouch(began);
}

// ---- touches

bool Input::deliverTouch(TouchPhase phase, double x, double y, int id) {
  if (phase == TouchPhase::Began) {
    focus_.erase(id);  // a stale focus from a touch that never ended
    // The blocked state is stored with the touch, so one begun while blocked stays ignored after
    // unblocking, until it ends.
    touches_[id] = Touch{x, y, touchesBlocked_};
  }
  auto it = touches_.find(id);
  if (it == touches_.end()) it = touches_.emplace(id, Touch{x, y, touchesBlocked_}).first;  // began unseen
  Touch& t = it->second;
  bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  // An entry in focus_ with no live holder means the holder was lost during the touch. The rest is
  // ignored, so it does not fall through to whatever lies beneath.
  if (focus_.count(id) && !focus(id)) {
    t.ignored = true;  // the holder went away, and the touch with it
    focus_.erase(id);
  }
  if (touchesBlocked_ || t.ignored) {
    if (finished) touches_.erase(it);
    return false;
  }
  t.x = x;
  t.y = y;
  // Once cleared this stays false: with maxMove 10, a finger that strays 12 units and returns to
  // its start gives no tap.
  if (std::hypot(x - t.xStart, y - t.yStart) > taps_.rules.maxMove) t.tapPossible = false;
  TouchEvent e{phase, x, y, t.xStart, t.yStart, id, nullptr, app_.clock().now()};
  // Worked out before the dispatch, since a listener may erase the entry t refers to.
  bool tap = phase == TouchPhase::Ended && t.tapPossible;
  bool handled = dispatchTouch(e);
  if (finished) {
    // Erased by id, not through the iterator, which a listener may have made invalid.
    touches_.erase(id);
    focus_.erase(id);
  }
  // The tap follows the ended phase, whether or not a listener handled that, and after the touch
  // and its focus are cleared.
  if (tap) dispatchTap(x, y);
  return handled;
}

bool Input::dispatchTouch(TouchEvent& e) {
  if (DisplayObject* f = focus(e.id)) {
    ObjectPtr keep = f->shared_from_this();
    e.target = f;
    f->dispatchTouch(e);
    // The holder's own answer is not used: a focused touch counts as handled and goes no further.
    return true;
  }
  for (auto& o : objectsAt(app_.stage(), {e.x, e.y})) {
    if (o->removed() || !o->hasTouchListeners()) continue;  // removed by an earlier listener
    e.target = o.get();
    if (o->dispatchTouch(e)) return true;
  }
  // Listeners put on the stage object itself count as stage listeners, ahead of the rest.
  Group& stage = app_.stage();
  // objectsAt leaves out the root, so the stage has to be asked separately.
  if (stage.hasTouchListeners()) {
    e.target = &stage;
    if (stage.dispatchTouch(e)) return true;
  }
  e.target = nullptr;
  return runUntilHandled(stageTouch_, e);
}

void Input::dispatchTap(double x, double y) {
  // The count advances even when no object listens. By the default rules, a second tap 200 ms
  // later and 5 units away has numTaps 2.
  TapEvent e{x, y, taps_.next(x, y, app_.clock().now()), nullptr, app_.clock().now()};
  for (auto& o : objectsAt(app_.stage(), {x, y})) {
    if (o->removed() || !o->hasTapListeners()) continue;
    e.target = o.get();
    if (o->dispatchTap(e)) return;
  }
}

// ---- keys and app life

bool Input::deliverKey(KeyEvent e) {
  bool handled = runUntilHandled(keys_, e);
  if (!handled && unhandledKey) unhandledKey(e);
  return handled;
}

void Input::deliverSystem(SystemEventType type) {
  // Minimise and restore come in pairs; a restore from maximised is no resume.
  if (type == SystemEventType::Suspend) {
    if (suspended_) return;
    suspended_ = true;
  } else if (type == SystemEventType::Resume) {
    if (!suspended_) return;
    suspended_ = false;
  }
  const SystemEvent e{type};
  runUntilHandled(system_, e);  // system listeners all run: none answers handled
}

// ---- queue

void Input::injectTouch(TouchPhase phase, double x, double y, int id) {
  queue_.push_back({.kind = Queued::Touch, .phase = phase, .x = x, .y = y, .id = id});
}
void Input::injectKey(const std::string& keyName, KeyPhase phase) {
  queue_.push_back({.kind = Queued::Key, .key = {keyName, phase}});
}
void Input::injectSystem(SystemEventType type) { queue_.push_back({.kind = Queued::System, .system = type}); }

void Input::onInputPhase() {
  // Platform events are delivered during this call, ahead of the injected ones waiting in the
  // queue.
  pumpPlatformEvents(app_, *this);
  // Events that listeners inject while the batch runs land in the emptied queue and wait for the
  // next Input phase.
  auto batch = std::move(queue_);
  queue_.clear();
  for (auto& q : batch) {
    switch (q.kind) {
      case Queued::Touch: deliverTouch(q.phase, q.x, q.y, q.id); break;
      case Queued::Key: deliverKey(q.key); break;
      case Queued::System: deliverSystem(q.system); break;
    }
  }
}

Point Input::windowToContent(double wx, double wy) const {
  if (windowMap_) return windowMap_(wx, wy);
  if (app_.hasService<Screen>()) return app_.service<Screen>().windowToContent(wx, wy);
  // Letterbox aligned top-left: one uniform scale, the whole content area visible.
  const AppConfig& c = app_.config();
  // A 640x960 window over 320x480 content gives scale 2, so window point (100, 50) becomes (50,
  // 25).
  double scale = std::min(c.windowWidth / c.contentWidth, c.windowHeight / c.contentHeight);
  // A window or content size that gives no usable scale leaves the point unchanged instead of
  // dividing by zero.
  if (scale <= 0) return {wx, wy};
  return {wx / scale, wy / scale};
}

}  // namespace engine
