#pragma once
// A typed event raised by a component; each connection belongs to the listener's owner.
#include <functional>
#include <vector>

#include "engine/core/owner.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  void connect(OwnerToken owner, Slot slot) { slots_.push_back({std::move(owner), std::move(slot)}); }
  void connect(const Owner& owner, Slot slot) { connect(owner.token(), std::move(slot)); }
  void clear() { slots_.clear(); }
  bool empty() const;

  // Runs the live connections made before the call, in connection order.
  void emit(Args... args) {
    auto snapshot = slots_;
    for (auto& s : snapshot)
      if (s.owner.alive()) s.slot(args...);
    std::erase_if(slots_, [](const Entry& e) { return !e.owner.alive(); });
  }

 private:
  struct Entry {
    OwnerToken owner;
    Slot slot;
  };
  std::vector<Entry> slots_;
};

template <class... Args>
bool Signal<Args...>::empty() const {
  for (auto& s : slots_)
    if (s.owner.alive()) return false;
  return true;
}

}  // namespace engine
