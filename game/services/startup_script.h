#pragma once
// The start-up scripts: the start-up sequence (startup.h), and the earlier script kept
// beside it (the program's --main-old), told only by where it differs from that one
// sequence. Start-up follows the record it is given; the globals keep it for the run.
#include "game/services/sound_controls.h"

namespace game {

struct StartupScript {
  bool gridsFromSizeConf = false;       // size_conf and its rows, and no possible_sizes
  double houseAdAfterSeconds = 86400;   // can_show_house_ad's wait since the install
  bool sharedEffectsOnly = false;       // the 13 effects of "Assets/sounds/effects/", not the theme's
  bool letterTableFromLanguage = true;  // letters_to_code from the settled language at start
  bool cheersFollowLanguage = true;     // cheers of the current language, not the start language's
  bool adsAreTheLibrary = false;        // LibraryAds over the native library (ads.h)
};

inline constexpr StartupScript kStartupSequence{};
inline constexpr StartupScript kEarlierScript{.gridsFromSizeConf = true,
                                              .houseAdAfterSeconds = 172800,
                                              .sharedEffectsOnly = true,
                                              .letterTableFromLanguage = false,
                                              .cheersFollowLanguage = false,
                                              .adsAreTheLibrary = true};

// The 13 common effects of "Assets/sounds/effects/" with their files.
const EffectMap& sharedEffects();

}  // namespace game
