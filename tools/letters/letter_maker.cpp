#include "tools/letters/letter_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/letters/board_columns.h"

namespace letters {

namespace {

// Strokes thickened a little so thin joins stay graspable, in font units.
constexpr double kEmbolden = 40;
// The bounding box sits this far inside the image edge so its extremes still cover edge pixels.
constexpr double kInset = 0.3;

std::string num(int v) { return std::to_string(v); }

// Start places of the kind a layout editor prints: column places, some with a half
// or a single-precision tail.
std::string startValue(double v, int lo, int hi, int form) {
  double base = std::clamp(std::floor(v), double(lo), double(hi) - 1);
  char buf[48];
  if (form == 1) std::snprintf(buf, sizeof buf, "%.1f", base + 0.5);
  else if (form == 2) std::snprintf(buf, sizeof buf, "%.11f", base + 0.5 + 1.0 / 32768);
  else std::snprintf(buf, sizeof buf, "%d", int(base));
  return buf;
}

std::vector<Entry> buildEntries(const LetterRule& rule, int w, int h, const std::vector<Box>& dealt) {
  int x = std::clamp(int(std::lround(512 - w / 2.0)), 257, 486);
  int y = std::clamp(int(std::lround(384 - h / 2.0)), 158, 414);
  std::vector<Entry> out{{"shadow", num(x), num(y), num(w), num(h), "", ""}};
  Entry original{"original", num(x), num(std::max(139, y - 40)), num(w), num(h), "", ""};
  if (!rule.originalLast) out.push_back(original);
  auto placed = placeInColumns(w, h, dealt, kBoardSizes[1]);
  for (size_t i = 0; i < dealt.size(); ++i) {
    const Box& b = dealt[i];
    Entry e{rule.dealtNames[i], num(x + b.x), num(y + b.y), num(b.w), num(b.h), "", ""};
    if (rule.startPlaces) {
      int form = int((rule.id.size() * 7 + i * 3 + size_t(rule.id[0])) % 3);
      e.sx = startValue(placed[i].x, -8, 468, form);
      e.sy = startValue(placed[i].y, 85, 302, (form + 1) % 3);
    }
    out.push_back(e);
  }
  if (rule.originalLast) out.push_back(original);
  return out;
}

bool writeDescriptor(const std::string& path, const std::vector<Entry>& entries) {
  std::ofstream f(path, std::ios::binary);
  f << "[\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    f << "  {\"name\":\"" << e.name << "\",\"x\":\"" << e.x << "\",\"y\":\"" << e.y << "\",\"w\":\"" << e.w
      << "\",\"h\":\"" << e.h << "\"";
    if (!e.sx.empty()) f << ",\"sx\":\"" << e.sx << "\",\"sy\":\"" << e.sy << "\"";
    f << "}" << (i + 1 < entries.size() ? "," : "") << "\n";
  }
  f << "]\n";
  if (!f) std::fprintf(stderr, "letters: cannot write %s\n", path.c_str());
  return bool(f);
}

// The piece's pixels of one resolution: `scale` 1 for base, 2 for "-hd".
Rgba pieceImage(const Gray& coverage, const LabelMap& labels, int piece, const Box& box, int scale) {
  Rgba out(box.w * scale, box.h * scale);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      int gx = box.x * scale + x, gy = box.y * scale + y;
      if (gx >= coverage.w || gy >= coverage.h || labels.at(gx / scale, gy / scale) != piece) continue;
      uint8_t a = coverage.at(gx, gy);
      uint8_t* p = out.at(x, y);
      p[0] = p[1] = p[2] = a ? 255 : 0;
      p[3] = a;
    }
  return out;
}

}  // namespace

MadeLetter makeLetter(const GlyphFont& font, const LetterRule& rule, const std::string& folder) {
  MadeLetter made;
  made.id = rule.id;
  auto shape = font.shape(rule.glyph, kEmbolden, rule.tracking);
  if (!shape) {
    std::fprintf(stderr, "letters: the font has no glyph for letter %s; letter skipped\n", rule.id.c_str());
    return made;
  }
  int w, h;
  std::vector<Box> exactBoxes;
  if (!rule.exact.empty()) {
    w = std::stoi(rule.exact[0].w), h = std::stoi(rule.exact[0].h);
    int ox = std::stoi(rule.exact[0].x), oy = std::stoi(rule.exact[0].y);
    for (const Entry& e : rule.exact)
      if (e.name != "shadow" && e.name != "original")
        exactBoxes.push_back({std::stoi(e.x) - ox, std::stoi(e.y) - oy, std::stoi(e.w), std::stoi(e.h)});
  } else {
    double s = rule.scale * kCapHeight / font.capHeight(kEmbolden);
    // Small letters (the lone soft sign) still fill the board's minimum height.
    s = std::max(s, 236.0 / shape->height());
    w = std::clamp(int(std::lround(shape->width() * s)), 51, 494);
    h = std::clamp(int(std::lround(shape->height() * s)), 235, 494);
  }
  Gray base(w, h), hd(2 * w, 2 * h);
  std::vector<GlyphPart> parts = rule.parts;
  if (parts.empty()) parts.push_back({rule.glyph, {0, 0, w, h}});
  for (const GlyphPart& part : parts) {
    auto partShape = part.text == rule.glyph ? shape : font.shape(part.text, kEmbolden, 0);
    if (!partShape) {
      std::fprintf(stderr, "letters: the font has no glyph for a part of letter %s; part skipped\n", rule.id.c_str());
      continue;
    }
    const Box& b = part.box;
    for (int k = 1; k <= 2; ++k)
      font.renderInto(k == 1 ? base : hd, *partShape, k * (b.x + kInset), k * (b.y + kInset),
                      k * (b.x + b.w - kInset), k * (b.y + b.h - kInset));
  }
  // A base pixel belongs to the letter when it or any of its four "-hd" pixels is inked,
  // so one label map cuts both resolutions.
  Gray mask(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      mask.at(x, y) = base.at(x, y) || hd.at(2 * x, 2 * y) || hd.at(2 * x + 1, 2 * y) || hd.at(2 * x, 2 * y + 1) ||
                      hd.at(2 * x + 1, 2 * y + 1);

  LabelMap labels;
  std::vector<Box> boxes;
  std::vector<int> order;
  if (!exactBoxes.empty()) {
    labels = labelsFromBoxes(mask, exactBoxes);
    // Ink outside every given box is cropped away from both resolutions.
    int cropped = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (mask.at(x, y) && labels.at(x, y) < 0) {
          ++cropped;
          base.at(x, y) = 0;
          for (int k = 0; k < 4; ++k) hd.at(2 * x + k % 2, 2 * y + k / 2) = 0;
        }
    // A thin sliver is expected where the font's curves leave the given boxes; more means misfitted art.
    if (cropped > w * h / 200)
      std::fprintf(stderr, "letters: %s: %d pixels outside the given piece boxes cropped\n", rule.id.c_str(), cropped);
    boxes = exactBoxes;
    for (int i = 0; i < int(boxes.size()); ++i) order.push_back(i);
  } else {
    labels = initialPieces(mask);
    for (const CutSegment& c : rule.cuts) applyCut(labels, c);
    labels.compact();
    auto dealable = [w, h](const std::vector<Box>& b) {
      std::vector<Box> dealt;
      for (int i : chooseDealingOrder(w, h, b)) dealt.push_back(b[size_t(i)]);
      return worstVisibleShare(w, h, dealt) >= kMinVisibleShare;
    };
    // Wide letters with many pieces need a wider search to find a set that fits the columns.
    if (labels.count() < rule.pieces && !cutToCount(labels, rule.pieces, {}, dealable, 10) &&
        !cutToCount(labels, rule.pieces, {}, dealable, 40))
      std::fprintf(stderr, "letters: %s: no cut into %d pieces meets the size limits\n", rule.id.c_str(), rule.pieces);
    if (labels.count() != rule.pieces)
      std::fprintf(stderr, "letters: %s: cut into %d pieces instead of %d\n", rule.id.c_str(), labels.count(), rule.pieces);
    for (int i = 0; i < labels.count(); ++i) boxes.push_back(labels.boxOf(i));
    order = chooseDealingOrder(w, h, boxes);
  }
  if (int(order.size()) != rule.pieces) {
    made.coverage = base;
    made.labels = labels;
    return made;
  }

  std::vector<Box> dealt;
  for (int i : order) dealt.push_back(boxes[size_t(i)]);
  if (double share = worstVisibleShare(w, h, dealt); share < kMinVisibleShare)
    std::fprintf(stderr, "letters: %s: a dealt piece shows only %.0f%% on a small board\n", rule.id.c_str(), share * 100);
  made.entries = rule.exact.empty() ? buildEntries(rule, w, h, dealt) : rule.exact;

  std::filesystem::create_directories(folder);
  bool ok = writePng(folder + "/shadow.png", whiteFromCoverage(base)) &&
            writePng(folder + "/shadow-hd.png", whiteFromCoverage(hd));
  for (size_t i = 0; i < order.size() && ok; ++i) {
    const std::string stem = folder + "/" + rule.dealtNames[i];
    ok = writePng(stem + ".png", pieceImage(base, labels, order[i], dealt[i], 1)) &&
         writePng(stem + "-hd.png", pieceImage(hd, labels, order[i], dealt[i], 2));
  }
  ok = ok && writeDescriptor(folder + "/" + rule.id + ".json", made.entries);

  // The contact sheet shows pieces by their dealing position.
  LabelMap byDealing = labels;
  for (int& l : byDealing.label)
    if (l >= 0) l = int(std::find(order.begin(), order.end(), l) - order.begin());
  made.coverage = std::move(base);
  made.labels = std::move(byDealing);
  made.dealt = std::move(dealt);
  made.ok = ok;
  return made;
}

}  // namespace letters
