#pragma once
// The unicorn of the washing game with everything that dirties her: 15 leaves and 8 stains
// from the start, the foam that wiping a stain makes and the drops that rinsing the foam
// leaves. It answers the controller's checks of a tool's sensor, removes items on a timer
// while a tool is held, turns each removed item into the next stage's, and reports
// progress and the end of each kind.
//
// Positions are in the group's own units, origin at her centre; the group is scaled by
// globalScale.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::washing {

enum class ItemKind { Leaves, Stains, Foam, Drops };

class WashingUnicorn : public engine::Group {
 public:
  static constexpr int kLeaves = 15, kStains = 8, kFoamPerStain = 5;
  static constexpr double kLeadMs = 2000, kDefaultIntervalMs = 1000;
  static constexpr const char* kTimerTag = "ponyTimer";
  static const std::array<engine::Point, 15>& stainSpots();
  static const std::array<engine::Point, 25>& leafSpots();

  // `screenHeight` is H, which the falling foam and drops measure to.
  static std::shared_ptr<WashingUnicorn> construct(const KitSheet& sheet, double globalScale, double screenHeight,
                                                   engine::OwnerToken owner);

  // One check of a sensor against the items of a kind: at most one item goes; a check
  // that finds none left raises the kind's end, once.
  void check(ItemKind kind, const engine::DisplayObject& sensor);
  void checkCollisionWithLeaves(const engine::DisplayObject& s) { check(ItemKind::Leaves, s); }
  void checkCollisionWithDirt(const engine::DisplayObject& s) { check(ItemKind::Stains, s); }
  void checkCollisionWithFoam(const engine::DisplayObject& s) { check(ItemKind::Foam, s); }
  void checkCollisionWithRain(const engine::DisplayObject& s) { check(ItemKind::Drops, s); }

  // The automatic removal while a tool is held: the first after the 2000 ms lead plus the
  // interval, then one every interval; it never raises an end.
  void startTimedAction(ItemKind kind, std::optional<double> intervalMs = {});
  void doTimedAction();
  void stopTimedAction();

  // The conversions.
  void dirtToFoam(const std::shared_ptr<engine::Image>& stain);
  void foamToDrops(const engine::Image& blob);
  void dropToVapor(double x, double y);

  // The progress of the kind just reduced: 1 - left / total.
  engine::Signal<double> onProgress;
  engine::Signal<ItemKind> onKindEnd;

  int left(ItemKind kind) const { return state(kind).count; }
  int total(ItemKind kind) const { return state(kind).total; }
  bool ended(ItemKind kind) const { return state(kind).ended; }
  const std::vector<std::shared_ptr<engine::Image>>& items(ItemKind kind) const { return state(kind).items; }
  std::shared_ptr<engine::Image> unicornImage;

 private:
  struct KindState {
    std::vector<std::shared_ptr<engine::Image>> items;
    int count = 0, total = 0;
    bool ended = false;
  };
  KindState& state(ItemKind kind) { return kinds_[size_t(kind)]; }
  const KindState& state(ItemKind kind) const { return kinds_[size_t(kind)]; }
  void addStains();
  void addLeaves();
  void remove(ItemKind kind, size_t index);
  void fallFoam(const std::shared_ptr<engine::Image>& blob);
  void drip(const std::shared_ptr<engine::Image>& drop, engine::Point home, bool first);
  double screenY(const engine::DisplayObject& o) const;

  const KitSheet* sheet_ = nullptr;
  double screenHeight_ = 0;
  engine::OwnerToken owner_;
  std::array<KindState, 4> kinds_;
  ItemKind timedKind_ = ItemKind::Leaves;
  double intervalMs_ = kDefaultIntervalMs, leadMs_ = kLeadMs;
};

}  // namespace game::washing
