/*
 * Supplies the table that maps the washing game's effect names to sound paths, built once on the
 * first call and shared afterwards.
 */
#include "game/pony/washing/washing_assets.h"

namespace game::washing {

const EffectMap& washingEffects() {
  static const EffectMap effects = [] {
    const std::string folder = "Assets/Tuvenna/Games/Cleaning/Sounds/";
    EffectMap m;
    // Only the first entry names std::pair; the type is deduced from it and the braced entries
    // after it convert to that type.
    for (auto [name, file] : {std::pair{"appear", "appear.mp3"}, {"vanish", "vanish.mp3"}, {"wind", "wind.wav"},
                              {"leaf-detach", "leaf-detach.mp3"}, {"sponge-loop", "sponge-loop.mp3"},
                              {"bubble-pop", "bubble-pop.mp3"}, {"rain", "rain.wav"}, {"sun", "sun.wav"},
                              {"water_fire1", "water_fire1.mp3"}, {"water_fire2", "water_fire2.mp3"}})
      m.emplace_back(name, folder + file);
    return m;
  }();
  return effects;
}

}  // namespace game::washing
