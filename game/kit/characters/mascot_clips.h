#pragma once
// The mascot's celebration clips by kind, with how many times each plays in a row.
#include <string>
#include <vector>

namespace game {

struct CelebrationClip {
  std::string aname;  // the rig's animation name, spaces included
  int acount;
};

// "puzzle" or "waiting"; any other kind has none.
const std::vector<CelebrationClip>& celebrationClips(const std::string& kind);

}  // namespace game
