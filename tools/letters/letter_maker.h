#pragma once
// Makes one letter's folder: silhouette, pieces at both resolutions, descriptor.
#include <string>
#include <vector>

#include "tools/letters/glyph_font.h"
#include "tools/letters/label_map.h"
#include "tools/letters/letter_rules.h"

namespace letters {

struct MadeLetter {
  std::string id;
  bool ok = false;
  Gray coverage;              // base silhouette alpha
  LabelMap labels;            // base label map
  std::vector<Box> dealt;     // piece boxes in entry order
  std::vector<Entry> entries;
};

// Common letter size: capitals this many pixels high.
inline constexpr double kCapHeight = 335;

MadeLetter makeLetter(const GlyphFont& font, const LetterRule& rule, const std::string& folder);

}  // namespace letters
