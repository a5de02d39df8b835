#pragma once
// The soup's sounds go through the game's sound control, skipped before start-up has
// made it.
#include <string>

namespace game {
void playSoupEffect(const std::string& name);
void playSoupEffect(const std::string& name, double volume);
}  // namespace game
