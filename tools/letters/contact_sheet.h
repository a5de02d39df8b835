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

// Every letter as the board deals it at the smallest and the widest board: outline in
// grey, pieces in their columns, the screen's edge drawn.
void writeColumnSheet(const GlyphFont& font, const std::vector<MadeLetter>& letters, const std::string& path);

// A larger look at a few letters with a tenths grid over each box, for placing hand cuts.
void writeReviewSheet(const GlyphFont& font, const std::vector<const MadeLetter*>& letters, const std::string& path);

}  // namespace letters
