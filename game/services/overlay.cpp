/*
 * Blocks input for a set time by putting a wait on the stage, with a touch-swallowing layer inside
 * unless it is hidden, and starting a timer. When the timer fires, the callback runs and the wait
 * then cleans itself up. The registry map shares ownership of the pending waits and each wait
 * points back to the registry, so either side unlinks itself from the other when it goes. Waits
 * whose owner has ended are swept in the timers phase.
 */
#include "game/services/overlay.h"

#include <vector>

#include "engine/core/app.h"
#include "engine/gfx/screen.h"
#include "engine/input/events.h"

namespace game {

BlockingLayer::BlockingLayer(engine::Rect area) : area_(area) {
  anchorX = anchorY = 0;
  setAlpha(0);
  isHitTestable = true;
  name = "blocking layer";
  touchId_ = addTouchListener([](engine::TouchEvent&) { return true; });
  tapId_ = addTapListener([](engine::TapEvent&) { return true; });
}

void BlockingLayer::clean() {
  removeTouchListener(touchId_);
  removeTapListener(tapId_);
}

void TimedWait::clean() {
  if (cleaned_) return;
  // Set before anything else, so when a callback cleans its own wait, the later call from the
  // timer returns at once.
  cleaned_ = true;
  engine::timers().cancel(timer_);
  for (auto& child : children())
    if (auto layer = std::dynamic_pointer_cast<BlockingLayer>(child)) layer->clean();
  auto self = std::static_pointer_cast<TimedWait>(shared_from_this());  // keeps it alive to the end
  // waits_ is null once the registry is destroyed. Erasing may drop the last reference but self.
  if (waits_) waits_->waits_.erase(this);
  removeSelf();
}

TimedWaits::TimedWaits(engine::App& app) : app_(app) {
  // A wait owned by a scene goes with the scene's show, layer and all.
  app_.addPhaseHook(engine::Phase::Timers, [this] { sweepOrphans(); }, life_.token());
}

TimedWaits::~TimedWaits() {
  // Waits can outlive the registry through the pointers handed to callers, so their way back is
  // cut here.
  for (auto& [key, wait] : waits_) wait->waits_ = nullptr;
}

// The whole visible screen: with a letterbox wider than the content, more than the content area.
engine::Rect TimedWaits::screen() const {
  if (app_.hasService<engine::Screen>() && app_.service<engine::Screen>().ready())
    return app_.service<engine::Screen>().visibleContent();
  return {0, 0, app_.config().contentWidth, app_.config().contentHeight};
}

std::shared_ptr<TimedWait> TimedWaits::overlayAndWait(double delayMs, std::function<void()> callback, bool hidden,
                                                      engine::OwnerToken owner) {
  auto wait = std::make_shared<TimedWait>();
  wait->name = hidden ? "timed wait (hidden)" : "timed wait";
  wait->waits_ = this;
  wait->owner_ = owner;
  app_.stage().insert(wait);
  if (!hidden) wait->insert(std::make_shared<BlockingLayer>(screen()));
  engine::Handle<TimedWait> handle(wait);
  wait->timer_ = engine::timers().after(
      delayMs,
      [handle, callback = std::move(callback)] {
        auto w = handle.lock();
        // An owner that ended since the last sweep gets no callback.
        if (callback && (!w || w->owner_.alive())) callback();
        // Comes after the callback, so the layer still blocks input and the wait is still
        // registered while the callback runs.
        if (w) w->clean();
      },
      wait->token());
  if (hidden) wait->isVisible = false;
  waits_[wait.get()] = wait;
  return wait;
}

std::shared_ptr<BlockingLayer> TimedWaits::getOverlay() {
  auto layer = std::make_shared<BlockingLayer>(screen());
  app_.stage().insert(layer);
  return layer;
}

void TimedWaits::clean() {
  std::vector<std::shared_ptr<TimedWait>> all;
  // Cleaning a wait erases it from waits_, which would break a loop over the map itself, so the
  // waits are copied out first. Their timers are cancelled without running the callbacks.
  for (auto& [key, wait] : waits_) all.push_back(wait);
  for (auto& wait : all) wait->clean();
  waits_.clear();
}

void TimedWaits::cleanOwnedBy(const engine::OwnerToken& owner) {
  std::vector<std::shared_ptr<TimedWait>> owned;
  for (auto& [key, wait] : waits_)
    if (wait->owner_.sameLife(owner)) owned.push_back(wait);
  for (auto& wait : owned) wait->clean();
}

void TimedWaits::sweepOrphans() {
  std::vector<std::shared_ptr<TimedWait>> orphans;
  for (auto& [key, wait] : waits_)
    if (!wait->owner_.alive()) orphans.push_back(wait);
  for (auto& wait : orphans) wait->clean();
}

}  // namespace game
