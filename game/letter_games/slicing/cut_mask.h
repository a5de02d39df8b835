#pragma once
// The mask that leaves one side of a cut showing on each half of a letter: white above a
// line through its centre, black below, turned by the cut's angle.
#include <string>

#include "engine/display/object.h"

namespace game::slicing {

inline constexpr const char* kCutMask = "Assets/Images/Masks/cutmask.png";
inline constexpr double kCutMaskScale = 0.5;

// "Assets/Images/Masks/cutmask" followed by the variant suffix ("", "-hd", "-ipadhd") and ".png".
std::string cutMaskFile(const std::string& suffix);

// Masks a half with the cut mask of the screen's variant `suffix`, turned by `rotation`
// at scale 0.5. The texture cache picks its files by the same suffix and keeps each
// file's density, so the mask spans the same 256 units in every variant. When the file
// the suffix names is missing, one console line (the first time `warned` is false) and
// the next file there is, down to the base one. False, and the half unmasked, when no
// file at all could be put on.
bool maskHalf(engine::DisplayObject& half, double rotation, const std::string& suffix, bool& warned);

}  // namespace game::slicing
