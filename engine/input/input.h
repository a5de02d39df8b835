#pragma once
// The input service: turns platform events (or injected ones) into touches, taps, keys
// and app life events, and hands them to listeners. Runs in Phase::Input.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/input/events.h"
#include "engine/input/tap_counter.h"

namespace engine {

class App;
class DisplayObject;

class Input {
 public:
  using TouchListener = std::function<bool(TouchEvent&)>;
  using KeyListener = std::function<bool(KeyEvent&)>;  // true: handled, the default is skipped
  using SystemListener = std::function<void(const SystemEvent&)>;

  explicit Input(App& app);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Stage-wide listeners, called in registration order while their owner lives.
  // The stage touch listener hears only touches that no object's listener took.
  int addStageTouchListener(TouchListener fn, OwnerToken owner = {});
  int addKeyListener(KeyListener fn, OwnerToken owner = {});
  int addSystemListener(SystemListener fn, OwnerToken owner = {});
  void removeListener(int id);

  // Every later phase of the touch goes to the focused object alone, until the touch
  // ends or the focus moves. Moving it to another object cancels the touch there. When
  // the holder is removed or leaves the stage, the rest of the touch reaches nobody.
  void setFocus(DisplayObject* object, int touchId = 0);
  void clearFocus(int touchId = 0) { setFocus(nullptr, touchId); }
  DisplayObject* focus(int touchId = 0) const;
  // Focus to `to`, which then sees the touch begin where the event now is (a scroll
  // view taking over a drag that started on a button inside it).
  void handOffFocus(DisplayObject* to, const TouchEvent& current);

  // While blocked (a scene transition), touches and taps reach nobody. Blocking also
  // ends the touches in progress: their focus holders see them cancelled, and their
  // later phases, like those of touches begun while blocked, reach nobody either.
  void setTouchesBlocked(bool blocked);
  bool touchesBlocked() const { return touchesBlocked_; }
  // The system takes the touches in progress (the window lost the focus): each is
  // cancelled where it was last seen, to its focus holder or to the objects under it,
  // and its later phases reach nobody.
  void cancelTouches();

  // Queued and delivered in the next Input phase, in order; coordinates in content units.
  void injectTouch(TouchPhase phase, double x, double y, int id = 0);
  void injectKey(const std::string& keyName, KeyPhase phase);
  void injectSystem(SystemEventType type);

  // Immediate delivery; the answers say whether a listener handled the event.
  bool deliverTouch(TouchPhase phase, double x, double y, int id = 0);
  bool deliverKey(KeyEvent e);
  void deliverSystem(SystemEventType type);

  // Runs for key events no listener handled (the platform default; none on desktop).
  std::function<void(const KeyEvent&)> unhandledKey;
  TapCounter::Rules& tapRules() { return taps_.rules; }

  // Window coordinates to content units: a mapping when set, else the screen's letterbox,
  // else the same letterbox computed from the config (no window made).
  void setWindowMapping(std::function<Point(double, double)> map) { windowMap_ = std::move(map); }
  Point windowToContent(double wx, double wy) const;
  bool suspended() const { return suspended_; }

 private:
  template <class F>
  struct Listener {
    int id;
    OwnerToken owner;
    F fn;
  };
  struct Touch {
    double xStart, yStart;
    bool ignored;
    double x = xStart, y = yStart;  // last seen
    bool tapPossible = true;
  };
  struct Queued {
    enum Kind { Touch, Key, System } kind;
    TouchPhase phase = TouchPhase::Began;
    double x = 0, y = 0;
    int id = 0;
    KeyEvent key;
    SystemEventType system = SystemEventType::Suspend;
  };

  void onInputPhase();
  bool dispatchTouch(TouchEvent& e);
  void dispatchTap(double x, double y);
  template <class F, class E>
  static bool runUntilHandled(std::vector<Listener<F>>& list, E& e);

  App& app_;
  Owner life_;
  std::vector<Listener<TouchListener>> stageTouch_;
  std::vector<Listener<KeyListener>> keys_;
  std::vector<Listener<SystemListener>> system_;
  int nextId_ = 1;
  std::map<int, std::weak_ptr<DisplayObject>> focus_;
  std::map<int, Touch> touches_;
  TapCounter taps_;
  std::vector<Queued> queue_;
  std::function<Point(double, double)> windowMap_;
  bool touchesBlocked_ = false;
  bool suspended_ = false;
};

}  // namespace engine
