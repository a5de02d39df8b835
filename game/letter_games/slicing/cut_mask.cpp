/*
 * Puts the cut mask on a letter half and turns it; the look at the disk beforehand only decides
 * whether one console line is written.
 */
#include "game/letter_games/slicing/cut_mask.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/display/mask.h"
#include "engine/gfx/variants.h"
#include "engine/store/folders.h"

namespace game::slicing {

std::string cutMaskFile(const std::string& suffix) { return engine::withSuffix(kCutMask, suffix); }

bool maskHalf(engine::DisplayObject& half, double rotation, const std::string& suffix, bool& warned) {
  const std::string wanted = cutMaskFile(suffix);
  std::error_code ec;
  if (!warned && !std::filesystem::is_regular_file(engine::resourceDir() / wanted, ec)) {
    engine::logLine("slicing: no cut mask " + wanted + "; the halves take the next one there is");
    warned = true;
  }
  // Takes the base name, not `wanted`: a missing variant file is reported above but does not stop
  // the masking.
  if (!engine::setMask(half, kCutMask)) return false;
  half.mask->scaleX = half.mask->scaleY = kCutMaskScale;
  half.mask->rotation = rotation;
  return true;
}

}  // namespace game::slicing
