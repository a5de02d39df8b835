#pragma once
// Letting go of a mascot's rig: its frame listener, its connections and its picture.
#include "engine/anim/frame_listeners.h"
#include "engine/core/owner.h"
#include "engine/skeleton/rig.h"

namespace game {

inline void dropRig(engine::Rig& rig, engine::Owner& rigLife, engine::FrameListenerId& ticker) {
  if (ticker) engine::frameListeners().remove(ticker);
  ticker = 0;
  rigLife.endOwnership();
  if (rig.skeleton && rig.skeleton->group()) rig.skeleton->group()->removeSelf();
  rig = {};
}

}  // namespace game
