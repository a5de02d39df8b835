/*
 * Passes a sound's name, with or without a volume, to the sound control, which is looked up afresh
 * on each call.
 */
#include "game/letter_games/soup/soup_sound.h"

#include "game/services/globals.h"

namespace game {

void playSoupEffect(const std::string& name) {
  if (auto& sounds = globals().sound_controls) sounds->play_effect(name);
}

void playSoupEffect(const std::string& name, double volume) {
  if (auto& sounds = globals().sound_controls) sounds->play_effect_with_volume(name, volume);
}

}  // namespace game
