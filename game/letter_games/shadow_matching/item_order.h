#pragma once
// The order in which a slide offers its items: shuffled, then lowest layer first. The sort
// need not keep the shuffle among items of one layer; any order of those is fair play.
#include <string>
#include <vector>

#include "game/letter_games/shadow_matching/shadow_slide_table.h"

namespace engine {
class Random;
}

namespace game {

// For n from the list's length down to 2, entry n swaps with the entry at a random
// position from 1 to n; returns the list.
std::vector<std::string>& shuffleInPlace(std::vector<std::string>& list, engine::Random& random);
// Strictly lower layer.
bool byLayer(const ShadowSlideItem& first, const ShadowSlideItem& second);
// The slide's items shuffled and sorted by layer; names the slide lacks are left out.
std::vector<std::string> itemOrder(std::vector<std::string> names, const ShadowSlideConfig& slide,
                                   engine::Random& random);

}  // namespace game
