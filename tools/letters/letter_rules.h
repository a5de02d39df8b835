#pragma once
// What every letter id must become: its glyph, piece count and names, where the
// "original" entry stands, whether pieces carry start places, and hand-drawn cuts.
#include <string>
#include <vector>

#include "tools/letters/label_map.h"

namespace letters {

// One descriptor entry with its values as the text written to the file.
struct Entry {
  std::string name, x, y, w, h, sx, sy;  // sx, sy empty when absent
};

// Part of a given-box letter: a glyph fitted into its own box of the silhouette.
struct GlyphPart {
  std::u32string text;
  Box box;
};

struct LetterRule {
  std::string id;
  std::u32string glyph;
  int pieces = 4;
  std::vector<std::string> dealtNames;  // piece names in entry (dealing) order
  bool originalLast = false;
  bool startPlaces = false;
  std::vector<Entry> exact;  // a descriptor reproduced as given, art fitted to it
  std::vector<GlyphPart> parts;  // for given descriptors whose mark needs a box of its own
  std::vector<CutSegment> cuts;  // applied before the automatic cuts
  double scale = 1.0;            // of the common letter size
  double tracking = 0;           // extra font units between the glyphs of a two-letter key
};

// All 101 ids, latin then cyrillic, in letter-table order.
const std::vector<LetterRule>& letterRules();

std::u32string decodeUtf8(const std::string& text);

}  // namespace letters
