/*
 * Turns a list of item names into the order a slide offers them, drawing on the caller's random
 * source.
 */
#include "game/letter_games/shadow_matching/item_order.h"

#include <algorithm>

#include "engine/core/random.h"

namespace game {

std::vector<std::string>& shuffleInPlace(std::vector<std::string>& list, engine::Random& random) {
  for (int n = int(list.size()); n >= 2; --n) std::swap(list[size_t(n - 1)], list[size_t(random.randint(1, n) - 1)]);
  return list;
}

bool byLayer(const ShadowSlideItem& first, const ShadowSlideItem& second) { return first.layer < second.layer; }

std::vector<std::string> itemOrder(std::vector<std::string> names, const ShadowSlideConfig& slide,
                                   engine::Random& random) {
  // Has to come before the sort, which dereferences the result of find for the names it compares
  // and so needs the slide to have them.
  std::erase_if(names, [&](const std::string& n) { return !slide.find(n); });
  shuffleInPlace(names, random);
  std::sort(names.begin(), names.end(),
            [&](const std::string& a, const std::string& b) { return byLayer(*slide.find(a), *slide.find(b)); });
  return names;
}

}  // namespace game
