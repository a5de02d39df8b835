#pragma once
// Timed input blockers: wait a number of milliseconds, run a callback, and meanwhile lay
// an invisible layer over the whole screen that swallows every touch and tap. Hidden,
// it is a plain delayed call. A wait lives above every scene and outlives the scene
// that started it, unless it is given that scene's token as its owner.
#include <functional>
#include <map>
#include <memory>

#include "engine/anim/timers.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace engine {
class App;
}

namespace game {

class TimedWaits;

// One pending wait: a group at the top of the stage holding its blocking layer.
class TimedWait : public engine::Group {
 public:
  // Cancels the timer and takes the layer away; a second call does nothing.
  void clean();
  bool cleaned() const { return cleaned_; }

 private:
  friend class TimedWaits;
  TimedWaits* waits_ = nullptr;
  engine::TimerId timer_ = 0;
  engine::OwnerToken owner_;
  bool cleaned_ = false;
};

// A transparent full-screen layer that answers every touch and tap as handled.
class BlockingLayer : public engine::DisplayObject {
 public:
  explicit BlockingLayer(engine::Rect area);
  engine::Rect selfBounds() const override { return area_; }
  // Takes the listeners off; the layer stays until its owner removes it.
  void clean();

 private:
  engine::Rect area_;
  int touchId_ = 0, tapId_ = 0;
};

class TimedWaits {
 public:
  explicit TimedWaits(engine::App& app);
  ~TimedWaits();

  std::shared_ptr<TimedWait> overlayAndWait(double delayMs, std::function<void()> callback = {}, bool hidden = false,
                                            engine::OwnerToken owner = {});
  // A new blocking layer on the stage, not registered.
  std::shared_ptr<BlockingLayer> getOverlay();
  // Cleans every registered wait.
  void clean();
  // Cleans the waits that belong to this life of an owner (a scene's show).
  void cleanOwnedBy(const engine::OwnerToken& owner);

  // global_overlays: every live wait by identity.
  const std::map<const TimedWait*, std::shared_ptr<TimedWait>>& global_overlays() const { return waits_; }

 private:
  friend class TimedWait;
  engine::Rect screen() const;
  void sweepOrphans();

  engine::App& app_;
  engine::Owner life_;
  std::map<const TimedWait*, std::shared_ptr<TimedWait>> waits_;
};

}  // namespace game
