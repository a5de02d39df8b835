/*
 * Picks a fixed list of names out of commonEffects, so the earlier script registers the same files
 * under the same names, without the theme's sounds.
 */
#include "game/services/startup_script.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

const EffectMap& sharedEffects() {
  static const EffectMap effects = [] {
    constexpr std::array<std::string_view, 13> names = {"break",       "click",           "aplause",       "baloon_pop",
                                                        "slide",       "swipe",           "wrong",         "button",
                                                        "piece_place", "piece_missplace", "coverbox-open", "bubble-pop",
                                                        "circle-come"};
    EffectMap m;
    // Walking commonEffects keeps its order and paths; a listed name it lacked would be left out
    // silently.
    for (const auto& effect : commonEffects())
      if (std::find(names.begin(), names.end(), effect.first) != names.end()) m.push_back(effect);
    return m;
  }();
  return effects;
}

}  // namespace game
