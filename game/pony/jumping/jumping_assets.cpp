/*
 * Builds the list of five sound names and their mp3 paths on the first call and returns that same
 * list afterwards.
 */
#include "game/pony/jumping/jumping_assets.h"

namespace game::jumping {

const EffectMap& jumpingEffects() {
  static const EffectMap effects = [] {
    const std::string folder = "Assets/Tuvenna/Games/Jumping/Sounds/";
    EffectMap m;
    for (const char* name : {"JumpA1", "JumpA2", "up", "happy", "fall"}) m.emplace_back(name, folder + name + ".mp3");
    return m;
  }();
  return effects;
}

}  // namespace game::jumping
