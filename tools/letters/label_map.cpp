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
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

int LabelMap::areaOf(int piece) const { return int(std::count(label.begin(), label.end(), piece)); }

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

std::vector<int> pixelsOf(const LabelMap& m, int piece) {
  std::vector<int> out;
  for (int i = 0; i < int(m.label.size()); ++i)
    if (m.label[size_t(i)] == piece) out.push_back(i);
  return out;
}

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

// Splits one piece along a line into its connected parts; specks join the neighbour
// they touch most. Returns the number of pieces the split piece became.
int splitPiece(LabelMap& m, int piece, const Line& line, int speckArea) {
  std::vector<int> pixels = pixelsOf(m, piece);
  std::vector<char> side(m.label.size(), 0);
  for (int p : pixels) side[size_t(p)] = line.near(p, m.w) ? 1 : 2;
  std::vector<std::vector<int>> parts;
  for (char s : {char(1), char(2)}) {
    auto comps = components(m.w, m.h, pixels, [&](int q) { return m.label[size_t(q)] == piece && side[size_t(q)] == s; });
    for (auto& c : comps) parts.push_back(std::move(c));
  }
  std::sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
  if (parts.size() < 2) return 1;
  // Largest part keeps the label; every other real part gets a new one.
  std::vector<int> partLabel(parts.size(), piece);
  for (size_t i = 1; i < parts.size(); ++i)
    if (int(parts[i].size()) >= speckArea) {
      partLabel[i] = m.count();
      m.splittable.push_back(true);
      for (int p : parts[i]) m.label[size_t(p)] = partLabel[i];
    }
  for (size_t i = 1; i < parts.size(); ++i) {
    if (int(parts[i].size()) >= speckArea) continue;
    std::map<int, int> touching;
    for (int p : parts[i]) {
      int px = p % m.w, py = p / m.w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = px + dx, ny = py + dy;
          if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h) continue;
          int q = ny * m.w + nx;
          int l = m.label[size_t(q)];
          bool samePart = std::find(parts[i].begin(), parts[i].end(), q) != parts[i].end();
          if (l >= 0 && !samePart) ++touching[l];
        }
    }
    int best = piece, bestCount = -1;
    for (auto [l, n] : touching)
      if (n > bestCount) best = l, bestCount = n;
    for (int p : parts[i]) m.label[size_t(p)] = best;
  }
  int made = 1;
  for (size_t i = 1; i < parts.size(); ++i) made += int(parts[i].size()) >= speckArea;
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
std::vector<Candidate> lineCandidates(const LabelMap& m, int piece, int minArea, int keep) {
  std::vector<int> pixels = pixelsOf(m, piece);
  std::vector<Candidate> out;
  if (int(pixels.size()) < 2 * minArea) return out;
  for (int a = 0; a < kAngles; ++a) {
    double th = a * std::numbers::pi / kAngles;
    double nx = std::cos(th), ny = std::sin(th);
    double lo = std::numeric_limits<double>::max(), hi = -lo;
    for (int p : pixels) {
      double t = nx * (p % m.w + 0.5) + ny * (p / m.w + 0.5);
      lo = std::min(lo, t), hi = std::max(hi, t);
    }
    int bins = int(hi - lo) + 2;
    std::vector<int> area(size_t(bins) + 1, 0), cut(size_t(bins) + 2, 0);
    auto bin = [&](int p) { return int(nx * (p % m.w + 0.5) + ny * (p / m.w + 0.5) - lo); };
    for (int p : pixels) {
      int bp = bin(p);
      ++area[size_t(bp)];
      int px = p % m.w, py = p / m.w;
      // Right and down neighbours: each 4-neighbour pair counted once.
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        int qx = px + dx, qy = py + dy;
        if (qx >= m.w || qy >= m.h || m.at(qx, qy) != piece) continue;
        int bq = bin(qy * m.w + qx);
        if (bp == bq) continue;
        ++cut[size_t(std::min(bp, bq)) + 1];
        --cut[size_t(std::max(bp, bq)) + 1];
      }
    }
    // A line at offset lo + k separates bins < k from bins >= k.
    int total = int(pixels.size()), below = 0, crossing = 0;
    std::vector<double> costs(size_t(bins) + 1, std::numeric_limits<double>::max());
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
      bool localMin = true;
      for (int j = std::max(1, k - 6); j <= std::min(bins, k + 6) && localMin; ++j) localMin = costs[size_t(j)] >= c || j == k;
      // Upright, level and diagonal cuts read as deliberate; others pay a little more.
      if (localMin) out.push_back({piece, {nx, ny, lo + k}, a % 6 == 0 ? c : c * 1.06});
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

double balancePenalty(const LabelMap& m) {
  int lo = std::numeric_limits<int>::max(), hi = 0;
  for (int i = 0; i < m.count(); ++i) {
    if (!m.splittable[size_t(i)]) continue;
    int a = m.areaOf(i);
    lo = std::min(lo, a), hi = std::max(hi, a);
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
  std::sort(comps.begin(), comps.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
  if (comps.empty()) return m;
  size_t largest = comps.front().size();
  struct Mark {
    Box box;
    int label;
  };
  std::vector<Mark> marks;
  for (auto& c : comps) {
    bool isMark = c.size() * 5 < largest;
    Box b = boxOfPixels(c, mask.w);
    int l = -1;
    if (isMark) {
      // Marks sharing a height band (the two dots of Ö) make one piece.
      for (auto& mk : marks)
        if (b.y < mk.box.y + mk.box.h && mk.box.y < b.y + b.h) l = mk.label;
    }
    if (l < 0) {
      l = m.count();
      m.splittable.push_back(!isMark);
      if (isMark) marks.push_back({b, l});
    }
    for (int p : c) m.label[size_t(p)] = l;
  }
  return m;
}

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
  for (int piece = 0; piece < int(crossed.size()); ++piece)
    if (crossed[size_t(piece)]) splitPiece(m, piece, line, std::max(60, m.areaOf(piece) / 100));
}

bool cutToCount(LabelMap& start, int target, const PieceLimits& limits,
                const std::function<bool(const LabelMap&)>& accept) {
  constexpr int kBeam = 10, kPerPiece = 10;
  std::vector<State> beam{{start, 0}};
  while (beam.front().map.count() < target) {
    std::vector<State> next;
    for (const State& st : beam) {
      for (int piece = 0; piece < st.map.count(); ++piece) {
        if (!st.map.splittable[size_t(piece)]) continue;
        int area = st.map.areaOf(piece);
        for (const Candidate& c : lineCandidates(st.map, piece, limits.minArea, kPerPiece)) {
          State s{st.map, st.cost + c.cost};
          int made = splitPiece(s.map, piece, c.line, std::max(60, area / 100));
          if (made < 2 || s.map.count() > target) continue;
          // Upper limits only bind once the count is reached: a big piece may still be cut.
          bool done = s.map.count() == target, ok = true;
          for (int i = 0; i < s.map.count() && ok; ++i) {
            if (!s.map.splittable[size_t(i)]) continue;
            Box b = s.map.boxOf(i);
            ok = done ? withinLimits(b, s.map.areaOf(i), limits)
                      : b.w >= limits.minW && b.h >= limits.minH && s.map.areaOf(i) >= limits.minArea;
          }
          if (ok && done) ok = accept(s.map);
          if (ok) next.push_back(std::move(s));
        }
      }
    }
    if (next.empty()) return false;
    std::sort(next.begin(), next.end(), [](auto& a, auto& b) { return a.cost < b.cost; });
    if (next.size() > size_t(kBeam) * 3) next.resize(size_t(kBeam) * 3);
    // States that reached the target compete with their balance counted in.
    for (auto& s : next)
      if (s.map.count() == target) s.cost += balancePenalty(s.map);
    std::stable_sort(next.begin(), next.end(), [&](auto& a, auto& b) {
      bool da = a.map.count() == target, db = b.map.count() == target;
      if (da != db) return da;
      return a.cost < b.cost;
    });
    if (next.size() > size_t(kBeam)) next.resize(size_t(kBeam));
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
  m.splittable.assign(boxes.size(), true);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      if (!mask.at(x, y)) continue;
      double best = std::numeric_limits<double>::max();
      for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (x < b.x || y < b.y || x >= b.x + b.w || y >= b.y + b.h) continue;
        double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
        double d = std::max(std::abs(x + 0.5 - cx) / b.w, std::abs(y + 0.5 - cy) / b.h);
        if (d < best) best = d, m.at(x, y) = int(i);
      }
    }
  return m;
}

}  // namespace letters
