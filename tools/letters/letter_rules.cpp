/*
 * Turns the rows of the game's latin and cyrillic letter tables into one list of baking rules. The
 * id tables hold the exceptions; ruleFor looks each row's id up in them, falls back to defaults
 * such as four pieces named 1 to 4, and adds the hand cuts. letterRules runs this on its first
 * call and hands out the same list afterwards. Exceptions are keyed by the row's id, not by its
 * key text.
 */
#include "tools/letters/letter_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/letters/letter_table.h"
#include "tools/letters/cut_overrides.h"

namespace letters {

// The lead byte gives the sequence length and the top bits, then each following byte adds six
// more. For Ô, bytes C3 94, n is 2 and cp goes from 3 to 3 * 64 + 0x14 = 0xD4. The size test in
// the inner loop keeps a sequence cut off at the end from reading past the string.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

namespace {

const std::set<std::string> kThreePieces{"F", "I1", "Y", "4", "13", "28", "29", "41", "43", "44"};
const std::set<std::string> kFivePieces{"A2", "A3", "A4", "C1", "E",  "E2", "G1", "N1", "N3", "O1", "O3", "O4",
                                        "R",  "S1", "9",  "12", "18", "22", "25", "31", "32", "39", "40", "46"};
const std::set<std::string> kStartPlaces{"12", "18", "22", "23", "25", "31", "32", "39", "40", "46", "8", "A2",
                                         "A3", "M",  "N",  "N1", "N2", "N3", "O1", "O2", "O3", "O4", "W"};
const std::set<std::string> kOriginalLastLatin{"A", "A1", "I1"};

// Each list needs as many names as ruleFor gives the id pieces: four for O2, which is in neither
// count set, and three for the others.
const std::map<std::string, std::vector<std::string>> kDealtNames{
    {"43", {"3", "2", "1"}},
    {"O2", {"1", "4", "3", "2"}},
    {"44", {"Layer-1", "Layer-3", "Layer-2"}},
    {"I1", {"Layer-1", "Layer-3", "Layer-2"}},
};

// Descriptors that must stay exactly as they are; their art is drawn to these boxes.
const std::map<std::string, std::vector<Entry>> kExact{
    {"1",
     {{"shadow", "373", "301", "279", "338", "", ""},
      {"1", "505", "301", "105", "194", "", ""},
      {"2", "414", "301", "102", "195", "", ""},
      {"3", "508", "490", "144", "149", "", ""},
      {"4", "373", "492", "140", "147", "", ""},
      {"original", "373", "212", "279", "338", "", ""}}},
    {"O2",
     {{"shadow", "337", "159", "335", "494", "", ""},
      {"original", "336", "150", "336", "495", "", ""},
      {"1", "337", "314", "131", "336", "367", "85"},
      {"4", "455", "370", "217", "283", "46", "183"},
      {"3", "460", "304", "198", "119", "381.5", "281"},
      {"2", "421", "159", "200", "136", "-0.5", "153"}}},
    {"44",
     {{"shadow", "406", "320", "226", "329", "", ""},
      {"Layer-1", "508", "442", "124", "196", "", ""},
      {"Layer-3", "406", "500", "162", "149", "", ""},
      {"Layer-2", "407", "320", "113", "200", "", ""},
      {"original", "405", "228", "227", "329", "", ""}}},
};

LetterRule ruleFor(const game::LetterRow& row, bool cyrillic) {
  LetterRule r;
  r.id = std::string(row.id);
  // "ь-" is written with a hyphen in alphabets, but the puzzle shows the soft sign alone.
  r.glyph = r.id == "43" ? std::u32string(1, U'\u044C') : decodeUtf8(std::string(row.key));
  r.pieces = kThreePieces.count(r.id) ? 3 : kFivePieces.count(r.id) ? 5 : 4;
  if (auto it = kDealtNames.find(r.id); it != kDealtNames.end()) {
    r.dealtNames = it->second;
  } else {
    for (int i = 1; i <= r.pieces; ++i) r.dealtNames.push_back(std::to_string(i));
  }
  r.originalLast = cyrillic || kOriginalLastLatin.count(r.id);
  r.startPlaces = kStartPlaces.count(r.id) > 0;
  if (auto it = kExact.find(r.id); it != kExact.end()) r.exact = it->second;
  r.cuts = handCuts(r.id);
  // Part boxes are relative to the silhouette, whose exact entry starts at 337, 159 and is 335 by
  // 494. Piece 2 starts at 421, 159, so the mark's box starts at 84, 0, and the O's box ends at
  // 145 + 349 = 494. A change to the exact entry must be carried over here.
  if (r.id == "O2") {
    // The given boxes leave a gap under the circumflex that the font's Ô does not have.
    r.parts = {{U"O", {0, 145, 335, 349}}, {U"\u0302", {84, 0, 200, 136}}};
  }
  if (r.id == "N3") {
    // "Ng" is one letter: set tight and a little smaller so its pieces fit beside it.
    r.tracking = -140;
    r.scale = 0.8;
  }
  return r;
}

}  // namespace

const std::vector<LetterRule>& letterRules() {
  // Initialised once even if several threads make the first call, and the returned reference stays
  // valid until the program ends.
  static const std::vector<LetterRule> rules = [] {
    std::vector<LetterRule> out;
    for (const auto& row : game::latinLetters()) out.push_back(ruleFor(row, false));
    for (const auto& row : game::cyrillicLetters()) out.push_back(ruleFor(row, true));
    return out;
  }();
  return rules;
}

}  // namespace letters
