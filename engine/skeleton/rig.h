#pragma once
// Loads a rig (atlas + skeleton file + page images) from the resource tree and makes a
// posed skeleton and its animation state. A rig that cannot be read logs one line and
// gives an empty skeleton: its group draws nothing, setting an animation answers null.
//
//   auto rig = loadRig({.folder = "Assets/Character", .atlas = "WOBNIK.atlas",
//                       .skeleton = "WOBNIK.json", .scale = 0.75, .flipY = true});
//   parent.insert(rig.skeleton->group());
//   rig.state->setAnimation(1, "hooray", false);
//   each frame: rig.step(0.02);
#include <memory>
#include <string>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

struct RigFiles {
  std::string folder;    // resource path of the folder holding the files and page images
  std::string atlas;     // file names within the folder
  std::string skeleton;
  double scale = 1;
  bool flipY = false;
  double defaultMix = 0;  // seconds
};

struct Rig {
  std::shared_ptr<const SkeletonData> data;
  std::shared_ptr<Skeleton> skeleton;
  std::shared_ptr<AnimationState> state;
  bool loaded = false;

  // Advances the state, applies it and updates the world transform (redrawing the group).
  void step(double seconds);
};

// Reads the files through the app's resource directory; page images through its textures.
Rig loadRig(const RigFiles& files);
// The same from texts at hand (tests, tools); pages stay untextured.
Rig makeRig(std::string_view atlasText, std::string_view skeletonText, const RigFiles& options,
            std::string* error = nullptr);

}  // namespace engine
