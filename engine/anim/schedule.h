#pragma once
// The list behind timers, tweens and frame listeners: entries in the order made, each with
// an id and an owner. Work added while the list runs waits for the next run; work ended
// while it runs is only marked and swept afterwards, so callbacks may add and cancel freely.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/owner.h"

namespace engine {

struct ScheduledWork {
  uint64_t id = 0;
  OwnerToken owner;
  bool ended = false;
  bool live() const { return !ended && owner.alive(); }
};

// Entry derives from ScheduledWork and may hide live() with a stricter test.
template <class Entry>
class Schedule {
 public:
  Entry& add(Entry entry) {
    entry.id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(std::move(entry)));
    return *entries_.back();
  }

  // The live entry with this id, or nullptr. Ids grow with each add and sweeping keeps
  // the order, so the list stays sorted by id.
  Entry* find(uint64_t id) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    if (it == entries_.end() || (*it)->id != id || !(*it)->live()) return nullptr;
    return it->get();
  }

  // Calls f on every live entry present now (safe to call from inside a run).
  template <class F>
  void forEachLive(F f) {
    for (size_t i = 0, n = entries_.size(); i < n; ++i)
      if (entries_[i]->live()) f(*entries_[i]);
  }

  // The least of due(entry) over the live entries; `none` when there are none.
  template <class F>
  double earliest(F due, double none) const {
    double least = none;
    for (auto& e : entries_)
      if (e->live()) least = std::min(least, due(*e));
    return least;
  }

  template <class Pred>
  size_t countLive(Pred pred) const {
    size_t n = 0;
    for (auto& e : entries_)
      if (e->live() && pred(*e)) ++n;
    return n;
  }

  // Steps every live entry present at the start, then drops what has ended or lost its owner.
  template <class F>
  void run(F step) {
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
      Entry& e = *entries_[i];  // the entry itself never moves, even if the list grows
      if (e.live()) step(e);
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->live(); });
  }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
