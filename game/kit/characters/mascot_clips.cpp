/*
 * Looks up a list of clips by kind in a table built on the first call. Lists are static, the empty
 * one included, so the returned reference stays valid.
 */
#include "game/kit/characters/mascot_clips.h"

#include <map>

namespace game {

const std::vector<CelebrationClip>& celebrationClips(const std::string& kind) {
  static const std::map<std::string, std::vector<CelebrationClip>> clips = {
      {"puzzle",
       {{"clapping", 1}, {"dancing", 1}, {"hooray", 1}, {"jumping 1", 2}, {"jumping 2", 2}, {"singing", 1},
        {"smilling", 2}, {"thank you", 1}, {"yes1", 2}, {"yes 2", 2}}},
      {"waiting", {{"hello", 1}, {"hmm", 1}}},
  };
  static const std::vector<CelebrationClip> none;
  auto it = clips.find(kind);
  return it == clips.end() ? none : it->second;
}

}  // namespace game
