/*
 * Lays out the race course and carries the pony along it. addPlayer has to hand over the pony
 * before a step or a lane change has any effect. `distance_` drives the rest: a step shows the
 * pony the element of its segment, then sets the pony to 0.35 of the width plus the distance and
 * the road to minus it, so the two cancel out on screen. A hit returns through the pony's onHit
 * and takes distance away.
 */
#include "game/pony/running/running_road.h"

#include <cmath>

#include "engine/core/random.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/running/running_assets.h"
#include "game/pony/running/running_fill.h"
#include "game/services/globals.h"

namespace game::running {

using engine::Prop;

std::shared_ptr<RunningRoad> RunningRoad::construct(const KitSheet& sheet, double w, double h, double aspectRatio,
                                                    engine::OwnerToken owner) {
  auto stage = std::make_shared<RunningRoad>();
  stage->name = "running road";
  stage->w_ = w, stage->h_ = h, stage->aspect_ = aspectRatio;
  stage->owner_ = owner;
  stage->roadTop_ = h - kRoadHeight;
  stage->designTop_ = (aspectRatio < 1.5 ? 576 : 516) - kRoadHeight;
  stage->backdrop_ = RunningBackdrop::construct(w, h, kLength, owner);
  stage->insert(stage->backdrop_);
  stage->road_ = engine::Group::construct(stage.get());
  stage->road_->name = "road";
  auto rect = tiledRect(*stage->road_, kRoadImage, kLength, kRoadHeight, kRoadHeight, kRoadHeight);
  rect->name = "road surface";
  rect->y = stage->roadTop_;
  stage->backdrop_->setHillHeight(h - kRoadHeight + 25);
  stage->addElements(sheet);
  return stage;
}

// Taking off the layout's own road top gives both layouts one offset: lane 1 lies 233 - 221.4 =
// 11.6 below the edge on a tall screen and 173 - 161.4 = 11.6 on a wide one. `lane` must be 1 to
// 3.
double RunningRoad::elementY(int lane) const {
  const auto& lanes = aspect_ < 1.5 ? kElementLanesTall : kElementLanesWide;
  return roadTop_ + (lanes[size_t(lane - 1)] - designTop_);
}

void RunningRoad::addElements(const KitSheet& sheet) {
  auto& r = engine::rng();
  std::vector<int> pattern = {0, 0, 0, 0};
  const double finishX = getLength();
  for (int i = 1; i <= kSegments; ++i) {
    // Segments 1, 5, 9, 13 and 17 each shuffle a new group of four, which makes five stars in all.
    if (i < kStarSegments && (i - 1) % 4 == 0) {
      pattern = {0, 0, 0, 1};
      r.shuffle(pattern);
    } else if (i >= kStarSegments) {
      pattern = {0, 0, 0, 0};
    }
    const double x = kSegmentLength * i + kSegmentLength / 2;
    // Segment 26's element stands at 17666.7, short of the finish at 18000; 27's would be at
    // 18333.3, so the last four segments get none.
    if (x >= finishX) continue;
    RoadElement e;
    e.lane = r.randint(1, 3);
    if (pattern[size_t((i - 1) % 4)] == 1) {
      e.kind = ElementKind::Star;
      auto star = engine::Group::construct(road_.get());
      star->name = "road star";
      auto glow = centredImage(sheet, star.get(), "star-glow");
      glow->blendMode = engine::BlendMode::Screen;
      glow->fill = engine::Color{1, 1, 1, 1};
      centredImage(sheet, star.get(), "star");
      auto shade = centredImage(sheet, star.get(), "star");
      shade->blendMode = engine::BlendMode::Multiply;
      e.object = star;
    } else {
      e.kind = ElementKind::Obstacle;
      auto obstacle = centredImage(sheet, road_.get(), r.randint(0, 1) == 0 ? "obs-Log" : "obs-Stones");
      obstacle->name = "obstacle";
      e.object = obstacle;
    }
    e.object->x = x, e.object->y = elementY(e.lane);
    elements_[i] = e;
  }
  // The finish line is the element after the last segment's.
  const int last = elements_.empty() ? 0 : elements_.rbegin()->first;
  auto line = centredImage(sheet, road_.get(), "finishline");
  line->name = "finish line";
  line->setHeight(kRoadHeight - 45);
  line->x = finishX;
  line->y = roadTop_ + ((aspect_ < 1.5 ? kFinishYTall : kFinishYWide) - designTop_);
  elements_[last + 1] = {.kind = ElementKind::Finish, .object = line, .lane = 2};
  auto princess = centredImage(sheet, road_.get(), "end-princess");
  princess->name = "end princess";
  princess->xScale = princess->yScale = 1.25;
  princess->x = finishX + 350, princess->y = elementY(2) - 15;
}

void RunningRoad::addPlayer(const std::shared_ptr<RunningPony>& pony) {
  pony_ = pony;
  road_->insert(pony);
  pony->x = kPonyAt * w_;
  pony->y = ponyLaneY(currentLane_);
  pony->setEndPositionY(ponyLaneY(2));
  pony->onHit.connect(owner_, [this] { pushedBack(); });
}

// The distance drops at once and the tweens catch up; equal times for pony and road keep the pony
// steady on screen. From 3000 it falls to 2800, with the road sent to -2800 and the hills to -700.
void RunningRoad::pushedBack() {
  distance_ -= kPushBack;
  engine::tweens().to(pony_, {.props = {{Prop::X, kPonyAt * w_ + distance_}}, .time = 300, .owner = owner_});
  engine::tweens().to(road_, {.props = {{Prop::X, -distance_}}, .time = 300, .owner = owner_});
  backdrop_->animatedMoveTo(-kHillsPace * distance_);
}

// Segments count from 1 and include their far end: 666 gives 1, 667 gives 2, and 0 gives 0, which
// has no element.
int RunningRoad::segmentAt(double distance) { return int(std::ceil(distance / kSegmentLength)); }

const RoadElement* RunningRoad::elementOf(int segment) const {
  auto it = elements_.find(segment);
  return it == elements_.end() ? nullptr : &it->second;
}

void RunningRoad::moveTo(double speed) {
  if (!pony_) return;
  if (const RoadElement* e = elementOf(segmentAt(distance_))) pony_->checkHitCollision(*e);
  // Asked after the collision check, which may have stopped the pony: setting the positions here
  // would then fight the push-back tweens.
  if (!pony_->canMove()) return;
  distance_ += speed;
  pony_->x = kPonyAt * w_ + distance_;
  backdrop_->moveTo(-kHillsPace * distance_);
  road_->x = -distance_;
}

void RunningRoad::movePlayerUp() { changeLane(-1); }
void RunningRoad::movePlayerDown() { changeLane(1); }

void RunningRoad::changeLane(int by) {
  const int lane = currentLane_ + by;
  // A refused change has to leave `currentLane_` alone, or the next one would count from a lane
  // the pony isn't in.
  if (!pony_ || lane < 1 || lane > 3 || !pony_->canMove()) return;
  currentLane_ = lane;
  pony_->positionY(ponyLaneY(lane));
  if (auto& s = globals().sound_controls) s->play_effect("move");
}

}  // namespace game::running
