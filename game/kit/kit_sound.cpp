/*
 * Forwards the name unchanged to the shared sound control, if one exists.
 */
#include "game/kit/kit_sound.h"

#include "game/services/globals.h"

namespace game {
void playKitEffect(const std::string& name) {
  if (auto& sound = globals().sound_controls) sound->play_effect(name);
}
}  // namespace game
