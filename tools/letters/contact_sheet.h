#pragma once
// A review picture of every letter with its pieces in distinct colours.
#include <string>
#include <vector>

#include "tools/letters/glyph_font.h"
#include "tools/letters/letter_maker.h"

namespace letters {

// Writes `path` with all letters, and beside it pages of `perPage` letters at full size.
void writeContactSheets(const GlyphFont& font, const std::vector<MadeLetter>& letters, const std::string& path,
                        int perPage);

}  // namespace letters
