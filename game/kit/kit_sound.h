#pragma once
// The kit's sounds go through the game's sound control; before start-up has made it
// (a bare test app) they are skipped.
#include <string>

namespace game {
void playKitEffect(const std::string& name);
}
