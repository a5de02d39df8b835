/*
 * Maps the feeding game's effect names to their sound files and plays one of them through the
 * sound control.
 */
#include "game/pony/feeding/feeding_assets.h"

#include <string>

#include "game/services/globals.h"

namespace game::feeding {

const EffectMap& feedingEffects() {
  // Built on the first call and kept, so the returned reference stays valid; "bite1" maps to the
  // folder plus "bite1.mp3".
  static const EffectMap effects = [] {
    const std::string folder = "Assets/Tuvenna/Games/Feeding/Sounds/";
    EffectMap m;
    for (const char* name : {"no", "bite1", "bite2", "bite3", "bite4", "food-come", "yummy", "hearts"})
      m.emplace_back(name, folder + name + ".mp3");
    return m;
  }();
  return effects;
}

void playSingle(const char* effect) {
  // Does nothing while there is no sound control.
  if (auto& s = globals().sound_controls) s->play_effect_single(effect);
}

}  // namespace game::feeding
