#include "tools/letters/cut_overrides.h"

#include <map>

namespace letters {

namespace {

// Segments in fractions of the letter box (0, 0 top-left; 1, 1 bottom-right).
const std::map<std::string, std::vector<CutSegment>> kCuts{
    // Stems and diagonals apart.
    {"M", {{0.21, 0, 0.21, 1}, {0.5, 0, 0.5, 1}, {0.79, 0, 0.79, 1}}},
    {"23", {{0.21, 0, 0.21, 1}, {0.5, 0, 0.5, 1}, {0.79, 0, 0.79, 1}}},
    {"N", {{0.25, 0, 0.25, 1}, {0.75, 0, 0.75, 1}}},
    {"N1", {{0.25, 0.35, 0.25, 1}, {0.75, 0.35, 0.75, 1}}},
    {"N2", {{0.25, 0.35, 0.25, 1}, {0.75, 0.35, 0.75, 1}}},
    {"N3", {{0.14, 0, 0.14, 0.7}, {0.40, 0, 0.40, 0.7}, {0.6, 0.78, 1, 0.78}}},
    {"15", {{0.25, 0, 0.25, 1}, {0.75, 0, 0.75, 1}}},
    {"18", {{0.25, 0.3, 0.25, 1}, {0.75, 0.3, 0.75, 1}}},
    {"W", {{0.29, 0, 0.29, 1}, {0.5, 0, 0.5, 1}, {0.71, 0, 0.71, 1}}},
    // Stem top, the bar across it, stem foot, base.
    {"L1", {{0.1, 0.35, 0.5, 0.16}, {0.1, 0.70, 0.5, 0.51}, {0.46, 0.75, 0.46, 1}}},
    // Serifs with a stub of the stem, the stem in two.
    {"I", {{0, 0.2, 1, 0.2}, {0, 0.5, 1, 0.5}, {0, 0.8, 1, 0.8}}},
    {"16", {{0, 0.2, 1, 0.2}, {0, 0.5, 1, 0.5}, {0, 0.8, 1, 0.8}}},
    // Ą: the apex, each leg with half the bar; the hook is a piece of its own.
    {"A5", {{0, 0.38, 1, 0.38}, {0.44, 0.45, 0.44, 0.6}}},
    // The A half and the E half, each cut across.
    {"A6", {{0.49, 0, 0.49, 1}, {0, 0.52, 0.47, 0.52}, {0.52, 0.66, 1, 0.66}}},
    // Њ: the left stem, the bar with the right stem's top, its foot, the bowl in two.
    {"25", {{0.19, 0, 0.19, 1}, {0.64, 0.45, 0.64, 1}, {0.8, 0.7, 1, 0.7}, {0.45, 0.6, 0.6, 0.6}}},
    // The slash in two halves, the ring in a short and a long arc.
    {"O4", {{0.03, 1, 0.72, 0}, {0.27, 1, 0.97, 0}, {0.45, 0.478, 0.55, 0.522}, {0.0, 0.275, 0.2, 0.365}}},
};

}  // namespace

std::vector<CutSegment> handCuts(const std::string& id) {
  auto it = kCuts.find(id);
  return it == kCuts.end() ? std::vector<CutSegment>{} : it->second;
}

}  // namespace letters
