#pragma once
// The three-lane road, 20000 long, cut into 30 segments of which the first 26 hold one
// star or obstacle each (a star somewhere in every four of the first twenty, obstacles
// elsewhere, each in a lane drawn at random), then the finish line and the figure
// waiting behind it. It carries the pony: the road moves under it, so the pony stays at
// 0.35 of the screen's width, and the hills follow at a quarter of the pace.
//
// Lane 1 is the top one. The elements' lanes are laid out for a screen of 576 (below an
// aspect ratio of 1.5) or 516 high, on a road whose top edge is 354.6 above the screen's
// bottom; they keep their place on the road whatever the height.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "game/kit/sheet_descriptor.h"
#include "game/pony/running/running_backdrop.h"
#include "game/pony/running/running_element.h"
#include "game/pony/running/running_pony.h"

namespace game::running {

class RunningRoad : public engine::Group {
 public:
  static constexpr double kLength = 20000, kFinishBefore = 2000, kRoadHeight = 354.6, kPushBack = 200;
  static constexpr int kSegments = 30, kStarSegments = 21, kElementSegments = 26;
  static constexpr double kSegmentLength = kLength / kSegments;
  static constexpr std::array<double, 3> kPonyLanes = {10, 130, 250};
  static constexpr std::array<double, 3> kElementLanesTall = {233, 335, 455};  // aspect ratio below 1.5
  static constexpr std::array<double, 3> kElementLanesWide = {173, 275, 395};
  static constexpr double kFinishYTall = 355, kFinishYWide = 295, kPonyAt = 0.35, kHillsPace = 0.25;

  static std::shared_ptr<RunningRoad> construct(const KitSheet& sheet, double w, double h, double aspectRatio,
                                                engine::OwnerToken owner);

  void addPlayer(const std::shared_ptr<RunningPony>& pony);
  // One race step: the current segment's element to the pony, then on by `speed`.
  void moveTo(double speed);
  void movePlayerUp();
  void movePlayerDown();
  double getLength() const { return kLength - kFinishBefore; }
  void clean() {}

  // The segment the pony is in at `distance`, and its element.
  static int segmentAt(double distance);
  const RoadElement* elementOf(int segment) const;
  double elementY(int lane) const;
  double ponyLaneY(int lane) const { return roadTop_ + kPonyLanes[size_t(lane - 1)]; }

  int currentLane() const { return currentLane_; }
  double distance() const { return distance_; }
  const std::map<int, RoadElement>& elements() const { return elements_; }
  const std::shared_ptr<engine::Group>& road() const { return road_; }
  const std::shared_ptr<RunningBackdrop>& backdrop() const { return backdrop_; }

 private:
  void addElements(const KitSheet& sheet);
  void changeLane(int by);
  void pushedBack();

  double w_ = 0, h_ = 0, roadTop_ = 0, designTop_ = 0, aspect_ = 1.3;
  engine::OwnerToken owner_;
  std::shared_ptr<RunningBackdrop> backdrop_;
  std::shared_ptr<engine::Group> road_;
  std::shared_ptr<RunningPony> pony_;
  std::map<int, RoadElement> elements_;
  int currentLane_ = 2;
  double distance_ = 0;
};

}  // namespace game::running
