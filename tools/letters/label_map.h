#pragma once
// Which piece every letter pixel belongs to, and the straight cuts that make the pieces.
#include <functional>
#include <vector>

#include "tools/letters/image.h"

namespace letters {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

struct LabelMap {
  int w = 0, h = 0;
  std::vector<int> label;          // -1 outside the letter, else the piece index
  std::vector<bool> splittable;    // per piece: false for grouped marks (dots, accents)
  int count() const { return int(splittable.size()); }
  int& at(int x, int y) { return label[size_t(y) * size_t(w) + size_t(x)]; }
  int at(int x, int y) const { return label[size_t(y) * size_t(w) + size_t(x)]; }
  Box boxOf(int piece) const;
  int areaOf(int piece) const;
  // Boxes and areas of all pieces in one pass.
  void measure(std::vector<Box>& boxes, std::vector<int>& areas) const;
  // Renumbers the pieces 0 … n−1 by first pixel in reading order, dropping empty ones.
  void compact();
};

// A cut drawn by hand, in fractions of the letter box; the whole line through the two
// points splits every piece that the segment itself crosses.
struct CutSegment {
  double x0, y0, x1, y1;
};

// Pieces a grasp would see at once: each connected body, and the small marks
// (dots, accents) of one height band grouped into a piece of their own.
LabelMap initialPieces(const Gray& mask);

// Splits the pieces a segment crosses along its line; specks left by the cut join a neighbour.
void applyCut(LabelMap& map, const CutSegment& segment);

struct PieceLimits {
  int minW = 45, maxW = 340, minH = 60, maxH = 352;
  int minArea = 1500;
};

// Adds straight cuts until there are `target` pieces, searching for short cuts across
// strokes that leave pieces of similar size, and keeps the best cut set that `accept`
// takes, following the `beamWidth` cheapest partial cut sets at every step.
// False when no cut set meets the limits.
bool cutToCount(LabelMap& map, int target, const PieceLimits& limits,
                const std::function<bool(const std::vector<Box>&)>& accept, int beamWidth);

// Gives every letter pixel to one of the given boxes (the one whose centre is nearest,
// relative to its size); pixels outside every box stay −1.
LabelMap labelsFromBoxes(const Gray& mask, const std::vector<Box>& boxes);

}  // namespace letters
