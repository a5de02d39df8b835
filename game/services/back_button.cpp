/*
 * Turns back-key presses into calls of the handler on top of a stack, or into a quit request when
 * the stack is empty. A press counts once its down phase has been seen; the handler runs on a
 * later phase, so holding the key does not trigger it. One busy flag, set by the press itself or
 * by lock(), claims all keys before the stack is looked at.
 */
#include "game/services/back_button.h"

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/input/input.h"

namespace game {

BackKeyStack::BackKeyStack(engine::App& app) : app_(app) {}

void BackKeyStack::initlistener() {
  if (listener_) return;
  listener_ = app_.service<engine::Input>().addKeyListener([this](engine::KeyEvent& e) { return onBackKey(e); },
                                                           life_.token());
}

void BackKeyStack::removelistener() {
  if (!listener_) return;
  app_.service<engine::Input>().removeListener(listener_);
  listener_ = 0;
}

void BackKeyStack::push(Handler handler, engine::OwnerToken owner) {
  handlerStack_.push_back({std::move(handler), std::move(owner)});
}

void BackKeyStack::pop() {
  if (!handlerStack_.empty()) handlerStack_.pop_back();
}

void BackKeyStack::reset() { handlerStack_.clear(); }
void BackKeyStack::lock() { backBusy_ = true; }
void BackKeyStack::unlock() { backBusy_ = false; }

void BackKeyStack::runTop() {
  // Copied out: the handler may push, pop or reset. Whatever is on top after it goes.
  Entry top = handlerStack_.back();
  if (top.owner.alive() && top.handler) top.handler();
  // The pop takes whatever is on top, so a handler that pushes itself keeps the stack level: [A,
  // S] grows to [A, S, S] and shrinks back to [A, S].
  if (!handlerStack_.empty()) handlerStack_.pop_back();
}

void BackKeyStack::simulate_back() {
  if (!handlerStack_.empty()) runTop();
}

bool BackKeyStack::onBackKey(const engine::KeyEvent& e) {
  if (backBusy_) return true;
  if (e.keyName != "back") return false;
  if (e.phase == engine::KeyPhase::Down) {
    downPress_ = true;
    return true;
  }
  if (!downPress_) return false;
  backBusy_ = true;
  engine::timers().cancel(busyTimer_);
  // The earlier timer is cancelled first, or it could end this new window before its 500 ms are
  // over.
  busyTimer_ = engine::timers().after(kBusyMs, [this] { backBusy_ = false; }, life_.token());
  if (handlerStack_.empty())
    app_.requestQuit();
  else
    runTop();
  return true;
}

}  // namespace game
