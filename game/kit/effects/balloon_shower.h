#pragma once
// The balloon shower of a won game: a stream of balloons that fall from above the top
// edge into a new group on top of the whole display, above the timed waits' blockers, so
// that the child can pop them while the rest of the screen ignores touches.
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game {

struct BalloonShowerOptions {
  int count = 20;             // balloons, one per emit
  double intervalMs = 10;     // between emits (at most one a frame)
  double particleDuration = 5000;  // a balloon's life when nobody pops it
  engine::OwnerToken owner;   // the emits stop with it; balloons already falling fall on
};

// Starts the physics world with no gravity (the balloons keep their own speed) and the
// emits; returns the group, named "balloons". The group removes itself once its emits
// are over and its last balloon has gone, so nothing empty is left on the display; an
// owner that must cut the shower short removes the group itself.
engine::GroupPtr releaseBalloonShower(const BalloonShowerOptions& options = {});

}  // namespace game
