/*
 * Builds the list of sound names and file paths once, on the first call, and hands out the same
 * list afterwards.
 */
#include "game/pony/running/running_assets.h"

namespace game::running {

const EffectMap& runningEffects() {
  static const EffectMap effects = [] {
    const std::string folder = "Assets/Tuvenna/Games/Running/Sounds/";
    EffectMap m;
    // "jump1" and "jump2" share one file, so the two hops differ in name but not in sound.
    for (auto [name, file] : {std::pair{"step1", "step1.mp3"}, {"step2", "step2.mp3"}, {"step3", "step3.mp3"},
                              {"step4", "step4.mp3"}, {"jump1", "jump1.mp3"}, {"jump2", "jump1.mp3"},
                              {"finish", "finish.mp3"}, {"star", "star.mp3"}, {"hit", "hit.mp3"},
                              {"timer", "timer3.mp3"}})
      m.emplace_back(name, folder + file);
    return m;
  }();
  return effects;
}

}  // namespace game::running
