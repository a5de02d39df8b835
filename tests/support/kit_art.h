#pragma once
// The art of the kit's sheet frames, for comparing screenshots with it (support/art_match.h).
#include <string_view>

#include "game/kit/sheet_descriptor.h"
#include "support/art_match.h"

namespace testing_support {

// An image showing the named frame of a kit sheet; no art when the sheet lacks the name.
inline ArtLayer kitFrameLayer(const engine::Image& image, const game::KitSheet& sheet, std::string_view frame) {
  const auto number = sheet.descriptor ? sheet.descriptor->getFrameIndex(frame) : std::nullopt;
  if (!number || !sheet.sheet) return {&image, {}};
  return {&image, frameArt(*sheet.sheet, *number)};
}

}  // namespace testing_support
