/*
 * Divides a letter's ink into numbered pieces: by connected bodies, by hand-drawn lines, by a
 * search for cheap straight cuts, or by given boxes. initialPieces makes the first map; applyCut
 * and cutToCount refine it, both through splitPiece, which relabels pixels and keeps boxes and
 * areas in step. The search ranks lines on a coarse pixel lattice, tries them on full maps and
 * carries the cheapest states from round to round. A piece's index points into splittable, boxes
 * and areas alike, so these must grow together.
 */
#include "tools/letters/label_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace letters {

Box LabelMap::boxOf(int piece) const {
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) == piece) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  // A piece without pixels gives the zero box. The +1 below counts both end columns: columns 3 to
  // 7 are 5 wide.
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void LabelMap::measure(std::vector<Box>& boxes, std::vector<int>& areas) const {
  const int n = count();
  std::vector<int> x0(size_t(n), w), y0(size_t(n), h), x1(size_t(n), -1), y1(size_t(n), -1);
  areas.assign(size_t(n), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int l = at(x, y);
      if (l < 0) continue;
      size_t i = size_t(l);
      ++areas[i];
      x0[i] = std::min(x0[i], x), x1[i] = std::max(x1[i], x), y0[i] = std::min(y0[i], y), y1[i] = std::max(y1[i], y);
    }
  boxes.assign(size_t(n), Box{});
  for (size_t i = 0; i < size_t(n); ++i)
    if (x1[i] >= 0) boxes[i] = {x0[i], y0[i], x1[i] - x0[i] + 1, y1[i] - y0[i] + 1};
}

int LabelMap::areaOf(int piece) const { return int(std::count(label.begin(), label.end(), piece)); }

// Labels 2, 2, 0 become 0, 0, 1, and a piece 1 without pixels vanishes along with its flag.
// Indices, boxes and areas taken before the call no longer fit afterwards.
void LabelMap::compact() {
  std::vector<int> remap(splittable.size(), -1);
  std::vector<bool> kept;
  for (int& l : label) {
    if (l < 0) continue;
    if (remap[size_t(l)] < 0) {
      remap[size_t(l)] = int(kept.size());
      kept.push_back(splittable[size_t(l)]);
    }
    l = remap[size_t(l)];
  }
  splittable = kept;
}

namespace {

// 8-connected components of the pixels for which `inside(index)` holds.
template <class Inside>
std::vector<std::vector<int>> components(int w, int h, const std::vector<int>& seeds, Inside inside) {
  std::vector<std::vector<int>> out;
  std::vector<char> seen(size_t(w) * size_t(h), 0);
  std::vector<int> stack;
  for (int s : seeds) {
    if (seen[size_t(s)] || !inside(s)) continue;
    out.emplace_back();
    stack.assign(1, s);
    seen[size_t(s)] = 1;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      out.back().push_back(p);
      int px = p % w, py = p / w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = px + dx, ny = py + dy;
          if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h) {
            int q = ny * w + nx;
            if (!seen[size_t(q)] && inside(q)) seen[size_t(q)] = 1, stack.push_back(q);
          }
        }
    }
  }
  return out;
}

// The indices come out ascending; cutToCount uses the first and last of them in its cache key.
std::vector<int> pixelsOf(const LabelMap& m, int piece) {
  std::vector<int> out;
  for (int i = 0; i < int(m.label.size()); ++i)
    if (m.label[size_t(i)] == piece) out.push_back(i);
  return out;
}

// Needs at least one pixel, which is why growBox returns early on an empty list.
Box boxOfPixels(const std::vector<int>& pixels, int w) {
  int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = -1, y1 = -1;
  for (int p : pixels) {
    int x = p % w, y = p / w;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

struct Line {
  double nx, ny, d;  // a pixel centre p lies on the near side when n · p < d
  bool near(int p, int w) const { return nx * (p % w + 0.5) + ny * (p / w + 0.5) < d; }
};

void growBox(Box& b, int& area, const std::vector<int>& pixels, int w) {
  if (pixels.empty()) return;
  Box add = boxOfPixels(pixels, w);
  // An unset box is replaced, not joined: its zero origin would stretch the union to the image
  // corner.
  if (area == 0 || b.w == 0) {
    b = add;
  } else {
    int x0 = std::min(b.x, add.x), y0 = std::min(b.y, add.y);
    int x1 = std::max(b.x + b.w, add.x + add.w), y1 = std::max(b.y + b.h, add.y + add.h);
    b = {x0, y0, x1 - x0, y1 - y0};
  }
  area += int(pixels.size());
}

// Splits one piece (its pixels given) along a line into its connected parts; specks
// join the neighbour they touch most. Keeps `boxes` and `areas` of all pieces current.
// Returns the number of pieces the split piece became.
int splitPiece(LabelMap& m, int piece, const std::vector<int>& pixels, const Line& line, int speckArea,
               std::vector<Box>& boxes, std::vector<int>& areas) {
  // 1, 2: sides not yet visited; 3: visited.
  static thread_local std::vector<char> side;
  // The buffer is reused between calls on a thread, so it is refilled with 0, the value that also
  // keeps the flood out of other pieces.
  side.assign(m.label.size(), 0);
  for (int p : pixels) side[size_t(p)] = line.near(p, m.w) ? 1 : 2;
  std::vector<std::vector<int>> parts;
  std::vector<int> stack;
  // The flood stays on one side of the line, so a single cut can yield more than two parts: a
  // level line through a U gives two arm tops and the bottom.
  for (int s : pixels) {
    char want = side[size_t(s)];
    if (want == 3) continue;
    parts.emplace_back();
    stack.assign(1, s);
    side[size_t(s)] = 3;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      parts.back().push_back(p);
      int px = p % m.w, py = p / m.w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = px + dx, ny = py + dy;
          if ((dx || dy) && nx >= 0 && ny >= 0 && nx < m.w && ny < m.h) {
            int q = ny * m.w + nx;
            if (side[size_t(q)] == want) side[size_t(q)] = 3, stack.push_back(q);
          }
        }
    }
  }
  if (parts.size() < 2) return 1;
  std::sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
  // Largest part keeps the label; every other real part gets a new one.
  boxes[size_t(piece)] = {};
  areas[size_t(piece)] = 0;
  growBox(boxes[size_t(piece)], areas[size_t(piece)], parts[0], m.w);
  int made = 1;
  // Real parts get their labels before the specks are handled, so that a speck can join a new
  // piece as well as an old one.
  for (size_t i = 1; i < parts.size(); ++i)
    if (int(parts[i].size()) >= speckArea) {
      int l = m.count();
      m.splittable.push_back(true);
      boxes.push_back({});
      areas.push_back(0);
      for (int p : parts[i]) m.label[size_t(p)] = l;
      growBox(boxes[size_t(l)], areas[size_t(l)], parts[i], m.w);
      ++made;
    }
  for (size_t i = 1; i < parts.size(); ++i) {
    if (int(parts[i].size()) >= speckArea) continue;
    for (int p : parts[i]) m.label[size_t(p)] = -2;  // marks the speck while its neighbours are counted
    std::map<int, int> touching;
    for (int p : parts[i]) {
      int px = p % m.w, py = p / m.w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = px + dx, ny = py + dy;
          if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h) continue;
          int l = m.label[size_t(ny * m.w + nx)];
          if (l >= 0) ++touching[l];
        }
    }
    // A speck that touches nothing stays with the cut piece. On a tie the lowest label wins,
    // because the map runs in ascending order and the test is strict.
    int best = piece, bestCount = -1;
    for (auto [l, n] : touching)
      if (n > bestCount) best = l, bestCount = n;
    for (int p : parts[i]) m.label[size_t(p)] = best;
    growBox(boxes[size_t(best)], areas[size_t(best)], parts[i], m.w);
  }
  // Specks are not counted, so 1 can come back even though a speck has moved to another piece;
  // cutToCount throws such a trial away.
  return made;
}

bool withinLimits(const Box& b, int area, const PieceLimits& lim) {
  return b.w >= lim.minW && b.w <= lim.maxW && b.h >= lim.minH && b.h <= lim.maxH && area >= lim.minArea;
}

struct Candidate {
  int piece;
  Line line;
  double cost;
};

constexpr int kAngles = 24;  // 7.5° apart

// Cheap look over every line through a piece: cut length across the line against the
// areas left on each side, the normalised cut that favours short, balanced cuts.
std::vector<Candidate> lineCandidates(const LabelMap& m, int piece, const std::vector<int>& all, int minArea,
                                      int keep) {
  std::vector<Candidate> out;
  // With less than twice the minimum area, no line can leave enough on both sides.
  if (int(all.size()) < 2 * minArea) return out;
  // Measured on every other row and column: a quarter of the work, the same ranking.
  constexpr int kStep = 2;
  std::vector<int> pixels;
  for (int p : all)
    if ((p % m.w) % kStep == 0 && (p / m.w) % kStep == 0) pixels.push_back(p);
  minArea /= kStep * kStep;
  for (int a = 0; a < kAngles; ++a) {
    double th = a * std::numbers::pi / kAngles;
    double nx = std::cos(th), ny = std::sin(th);
    double lo = std::numeric_limits<double>::max(), hi = -lo;
    for (int p : pixels) {
      double t = nx * (p % m.w + 0.5) + ny * (p / m.w + 0.5);
      lo = std::min(lo, t), hi = std::max(hi, t);
    }
    int bins = int((hi - lo) / kStep) + 2;
    std::vector<int> area(size_t(bins) + 1, 0), cut(size_t(bins) + 2, 0);
    auto bin = [&](int p) { return int((nx * (p % m.w + 0.5) + ny * (p / m.w + 0.5) - lo) / kStep); };
    for (int p : pixels) {
      int bp = bin(p);
      ++area[size_t(bp)];
      int px = p % m.w, py = p / m.w;
      // Right and down neighbours of the lattice: each pair counted once.
      for (auto [dx, dy] : {std::pair{kStep, 0}, std::pair{0, kStep}}) {
        int qx = px + dx, qy = py + dy;
        if (qx >= m.w || qy >= m.h || m.at(qx, qy) != piece) continue;
        int bq = bin(qy * m.w + qx);
        if (bp == bq) continue;
        ++cut[size_t(std::min(bp, bq)) + 1];
        --cut[size_t(std::max(bp, bq)) + 1];
      }
    }
    // A line at offset lo + k · kStep separates bins < k from bins >= k.
    int total = int(pixels.size()), below = 0, crossing = 0;
    std::vector<double> costs(size_t(bins) + 1, std::numeric_limits<double>::max());
    // Crossing 20 pairs costs 20 · (1/500 + 1/500) = 0.08 between halves of 500 samples, but 0.125
    // between 200 and 800. A line that crosses nothing is refused, as its zero cost would outrank
    // every real cut.
    for (int k = 1; k <= bins; ++k) {
      below += area[size_t(k - 1)];
      crossing += cut[size_t(k)];
      int above = total - below;
      if (below >= minArea && above >= minArea && crossing > 0)
        costs[size_t(k)] = crossing * (1.0 / below + 1.0 / above);
    }
    for (int k = 1; k <= bins; ++k) {
      double c = costs[size_t(k)];
      if (c == std::numeric_limits<double>::max()) continue;
      // Keeps a line only if none within three bins (6 pixels) on either side is cheaper, so
      // near-copies of one cut do not use up the `keep` places. Equal neighbours both stay.
      bool localMin = true;
      for (int j = std::max(1, k - 3); j <= std::min(bins, k + 3) && localMin; ++j) localMin = costs[size_t(j)] >= c || j == k;
      // Upright, level and diagonal cuts read as deliberate; others pay a little more.
      if (localMin) out.push_back({piece, {nx, ny, lo + k * kStep}, a % 6 == 0 ? c : c * 1.06});
    }
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.cost < b.cost; });
  if (int(out.size()) > keep) out.resize(size_t(keep));
  return out;
}

struct State {
  LabelMap map;
  double cost = 0;
};

// One cut tried on a beam state, kept as the recipe to make it again.
struct Step {
  // `parent` indexes the beam of the current round; `speckArea` is stored so that the rebuild
  // splits just as the trial did.
  int parent, piece, speckArea;
  Line line;
  double cost;
  bool done;
};

double balancePenalty(const LabelMap& m, const std::vector<int>& areas) {
  int lo = std::numeric_limits<int>::max(), hi = 0;
  for (int i = 0; i < m.count(); ++i) {
    if (!m.splittable[size_t(i)]) continue;
    lo = std::min(lo, areas[size_t(i)]), hi = std::max(hi, areas[size_t(i)]);
  }
  if (hi == 0) return 0;
  double ratio = double(hi) / std::max(1, lo);
  return ratio > 2.5 ? 0.004 * (ratio - 2.5) : 0.0;
}

}  // namespace

LabelMap initialPieces(const Gray& mask) {
  LabelMap m;
  m.w = mask.w, m.h = mask.h;
  m.label.assign(mask.px.size(), -1);
  std::vector<int> all(mask.px.size());
  for (int i = 0; i < int(all.size()); ++i) all[size_t(i)] = i;
  auto comps = components(mask.w, mask.h, all, [&](int q) { return mask.px[size_t(q)] != 0; });
  // Largest first, so the front one sets the scale for marks and the bodies take the lowest
  // labels.
  std::sort(comps.begin(), comps.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
  if (comps.empty()) return m;
  size_t largest = comps.front().size();
  struct Mark {
    Box box;
    int label;
  };
  std::vector<Mark> marks;
  for (auto& c : comps) {
    // A mark is under a fifth of the largest component: beside a body of 10000 pixels, 1999 make a
    // mark and 2000 a body.
    bool isMark = c.size() * 5 < largest;
    Box b = boxOfPixels(c, mask.w);
    int l = -1;
    if (isMark) {
      // Marks sharing a height band (the two dots of Ö) make one piece.
      for (auto& mk : marks)
        if (b.y < mk.box.y + mk.box.h && mk.box.y < b.y + b.h) l = mk.label;
    }
    // The stored band stays that of its first mark and does not grow as others join.
    if (l < 0) {
      l = m.count();
      m.splittable.push_back(!isMark);
      if (isMark) marks.push_back({b, l});
    }
    for (int p : c) m.label[size_t(p)] = l;
  }
  return m;
}

// On a 200 × 300 map the segment 0.5, 0, 0.5, 1 gives the normal (−1, 0) and d = −100, so columns
// from 100 on form the near side. `splittable` is not consulted: a hand cut can divide marks too.
void applyCut(LabelMap& m, const CutSegment& s) {
  double x0 = s.x0 * m.w, y0 = s.y0 * m.h, x1 = s.x1 * m.w, y1 = s.y1 * m.h;
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  if (len <= 0) return;
  Line line{-dy / len, dx / len, 0};
  line.d = line.nx * x0 + line.ny * y0;
  // Pieces the segment passes over, sampled every half pixel.
  std::vector<bool> crossed(size_t(m.count()), false);
  for (double t = 0; t <= len; t += 0.5) {
    int x = int(x0 + dx * t / len), y = int(y0 + dy * t / len);
    if (x >= 0 && y >= 0 && x < m.w && y < m.h && m.at(x, y) >= 0) crossed[size_t(m.at(x, y))] = true;
  }
  std::vector<Box> boxes;
  std::vector<int> areas;
  m.measure(boxes, areas);
  // Parts below 1% of the piece, or below 60 pixels if that is more, count as specks: the bound is
  // 200 for a piece of 20000.
  for (int piece = 0; piece < int(crossed.size()); ++piece)
    if (crossed[size_t(piece)])
      splitPiece(m, piece, pixelsOf(m, piece), line, std::max(60, areas[size_t(piece)] / 100), boxes, areas);
}

// Each round extends the beam by one more cut and the search ends once the front state has the
// target count. `start` changes on success alone, so a caller can retry with a wider beam after
// false. A map already at or past the target is merely compacted.
bool cutToCount(LabelMap& start, int target, const PieceLimits& limits,
                const std::function<bool(const std::vector<Box>&)>& accept, int beamWidth) {
  const int kBeam = beamWidth, kPerPiece = 14;
  std::vector<State> beam{{start, 0}};
  LabelMap scratch;
  std::map<std::vector<int>, std::vector<Candidate>> lineCache;
  std::vector<Box> boxes, parentBoxes;
  std::vector<int> areas, parentAreas;
  while (beam.front().map.count() < target) {
    std::vector<Step> steps;
    for (int si = 0; si < int(beam.size()); ++si) {
      const State& st = beam[size_t(si)];
      st.map.measure(parentBoxes, parentAreas);
      for (int piece = 0; piece < st.map.count(); ++piece) {
        if (!st.map.splittable[size_t(piece)]) continue;
        const int speck = std::max(60, parentAreas[size_t(piece)] / 100);
        // front() and back() below need a piece that owns pixels; compacting the map beforehand
        // drops empty ones.
        const std::vector<int> pixels = pixelsOf(st.map, piece);
        // A piece left whole by earlier cuts shows up in many states: its lines are looked up once.
        const std::vector<int> key{pixels.front(), pixels.back(), int(pixels.size())};
        auto cached = lineCache.find(key);
        if (cached == lineCache.end())
          cached = lineCache.emplace(key, lineCandidates(st.map, piece, pixels, limits.minArea, kPerPiece)).first;
        for (const Candidate& c : cached->second) {
          scratch = st.map;
          boxes = parentBoxes, areas = parentAreas;
          // The loop's own index is passed, not c.piece: a cached candidate carries the index from
          // the state where it was first found.
          int made = splitPiece(scratch, piece, pixels, c.line, speck, boxes, areas);
          // One cut can add several pieces, so a trial may jump past the target; it is dropped.
          if (made < 2 || scratch.count() > target) continue;
          // Upper limits only bind once the count is reached: a big piece may still be cut.
          bool done = scratch.count() == target, ok = true;
          for (int i = 0; i < scratch.count() && ok; ++i) {
            if (!scratch.splittable[size_t(i)]) continue;
            const Box& b = boxes[size_t(i)];
            ok = done ? withinLimits(b, areas[size_t(i)], limits)
                      : b.w >= limits.minW && b.h >= limits.minH && areas[size_t(i)] >= limits.minArea;
          }
          // Asked last, and for finished sets alone; it receives the boxes of grouped marks too.
          if (ok && done) ok = accept(boxes);
          if (!ok) continue;
          double cost = st.cost + c.cost + (done ? balancePenalty(scratch, areas) : 0);
          steps.push_back({si, piece, speck, c.line, cost, done});
        }
      }
    }
    if (steps.empty()) return false;
    // Finished cut sets first, then the cheapest.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
      if (a.done != b.done) return a.done;
      return a.cost < b.cost;
    });
    if (steps.size() > size_t(kBeam)) steps.resize(size_t(kBeam));
    std::vector<State> next;
    for (const Step& s : steps) {
      // The parent's map is copied, not moved, because several steps can share one parent.
      State made{beam[size_t(s.parent)].map, s.cost};
      made.map.measure(boxes, areas);
      splitPiece(made.map, s.piece, pixelsOf(made.map, s.piece), s.line, s.speckArea, boxes, areas);
      next.push_back(std::move(made));
    }
    beam = std::move(next);
  }
  start = std::move(beam.front().map);
  start.compact();
  return true;
}

LabelMap labelsFromBoxes(const Gray& mask, const std::vector<Box>& boxes) {
  LabelMap m;
  m.w = mask.w, m.h = mask.h;
  m.label.assign(mask.px.size(), -1);
  // Labels are box indices and stay so even for a box without ink; makeLetter relies on this and
  // does not compact the map.
  m.splittable.assign(boxes.size(), true);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (!mask.at(x, y)) continue;
      double best = std::numeric_limits<double>::max();
      for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (x < b.x || y < b.y || x >= b.x + b.w || y >= b.y + b.h) continue;
        double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
        // The distance runs from 0 at a box's centre to 0.5 at its edge. At mid-height, x = 90 in
        // boxes spanning 0–100 and 80–120 scores 0.405 and 0.2375, so the narrower box wins; ties
        // go to the earlier box. Boxes of zero size never get here, which rules out dividing by
        // zero.
        double d = std::max(std::abs(x + 0.5 - cx) / b.w, std::abs(y + 0.5 - cy) / b.h);
        if (d < best) best = d, m.at(x, y) = int(i);
      }
    }
  return m;
}

}  // namespace letters
