#pragma once
// Ownership of scheduled work. Everything the game schedules (timers, tweens,
// frame listeners, signal connections) carries an OwnerToken; when its Owner ends,
// the token goes dead and the scheduler drops the work without running it.
#include <memory>

namespace engine {

class OwnerToken {
 public:
  OwnerToken() = default;  // unowned: lives as long as the scheduler
  // True while the owner lives (always true for an unowned token).
  bool alive() const { return !bound_ || !life_.expired(); }
  bool owned() const { return bound_; }
  // Whether this token belongs to the given owner's current life.
  bool sameLife(const OwnerToken& other) const {
    return bound_ && other.bound_ && !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
  }

 private:
  friend class Owner;
  explicit OwnerToken(std::weak_ptr<void> life) : life_(std::move(life)), bound_(true) {}
  std::weak_ptr<void> life_;
  bool bound_ = false;
};

class Owner {
 public:
  Owner() : life_(std::make_shared<char>(0)) {}
  virtual ~Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  OwnerToken token() const { return OwnerToken(life_); }
  // Cancels everything owned so far; later work takes a fresh life (a scene shown again).
  void endOwnership() { life_ = std::make_shared<char>(0); }
  // Cancels everything owned, for good: tokens taken later are dead (a removed object).
  void retireOwnership() { life_.reset(); }

 private:
  std::shared_ptr<void> life_;
};

}  // namespace engine
