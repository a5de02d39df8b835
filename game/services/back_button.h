#pragma once
// The back key's stack of handlers: whoever is on screen pushes what the key should do;
// a press runs the top handler and removes the top entry; an empty stack quits the app.
// After a handled press every key is ignored for 500 ms; lock() ignores them until
// unlock(). A handler pushed with a scene's token acts only while that show lasts: a
// press that reaches it later does nothing and removes it.
#include <functional>
#include <vector>

#include "engine/anim/timers.h"
#include "engine/core/owner.h"

namespace engine {
class App;
struct KeyEvent;
}  // namespace engine

namespace game {

class BackKeyStack {
 public:
  static constexpr double kBusyMs = 500;
  using Handler = std::function<void()>;

  explicit BackKeyStack(engine::App& app);

  // Listens to the app's key events (start-up, once).
  void initlistener();
  void removelistener();

  void push(Handler handler, engine::OwnerToken owner = {});
  void pop();
  void reset();
  void lock();
  void unlock();
  // Runs and removes the top handler, without the busy window and without quitting.
  void simulate_back();

  size_t size() const { return handlerStack_.size(); }
  bool busy() const { return backBusy_; }
  bool downPress() const { return downPress_; }

  // The key listener itself: true when the event is claimed.
  bool onBackKey(const engine::KeyEvent& event);

 private:
  struct Entry {
    Handler handler;
    engine::OwnerToken owner;
  };
  void runTop();

  engine::App& app_;
  engine::Owner life_;
  std::vector<Entry> handlerStack_;
  bool backBusy_ = false, downPress_ = false;
  int listener_ = 0;
  engine::TimerId busyTimer_ = 0;
};

}  // namespace game
