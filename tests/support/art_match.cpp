/*
 * Turns display objects and their picture files into layers, then checks a screenshot against them
 * point by point. Layers run back to front, and matchEach relies on that order, since a later
 * layer hides an earlier one. For each opaque layer with art it steps through the art, maps chosen
 * pixels through the object's local space to content units and compares the shot there with the
 * tinted colour. Points near edges, outside the shot or under a later layer are left out of the
 * count. matchArt sums the results, and artArea uses the same mapping to box the visible art.
 */
#include "support/art_match.h"

#include <algorithm>
#include <cmath>

#include "engine/display/image.h"
#include "engine/gfx/image_sheet.h"
#include "engine/store/folders.h"

namespace testing_support {

Pixels resourceArt(const std::string& resourcePath) { return loadPng((engine::resourceDir() / resourcePath).string()); }

Pixels frameArt(const engine::ImageSheet& sheet, int frame) {
  const engine::SheetFrame* f = sheet.frame(frame);
  const Pixels whole = resourceArt(sheet.label());
  Pixels out;
  if (!f || whole.width == 0) return out;
  // A trimmed frame gets its untrimmed size, and its stored pixels go in at the source offset; the
  // margin stays transparent from the zero fill. A 10 by 10 frame stored as 6 by 4 at offset 2, 3
  // fills columns 2 to 7 and rows 3 to 6.
  out.width = f->trimmed ? f->sourceWidth : f->width;
  out.height = f->trimmed ? f->sourceHeight : f->height;
  out.rgba.assign(size_t(out.width) * out.height * 4, 0);
  const int dx = f->trimmed ? f->sourceX : 0, dy = f->trimmed ? f->sourceY : 0;
  for (int y = 0; y < f->height; ++y)
    for (int x = 0; x < f->width; ++x) {
      const int tx = x + dx, ty = y + dy;
      // Stored pixels that land outside the measured size are dropped, which keeps the write below
      // within the buffer.
      if (tx < 0 || ty < 0 || tx >= out.width || ty >= out.height) continue;
      const Rgba c = whole.at(f->x + x, f->y + y);
      uint8_t* p = &out.rgba[(size_t(ty) * out.width + tx) * 4];
      p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = uint8_t(c.a);
    }
  return out;
}

ArtLayer fileLayer(const engine::Image& image) { return {&image, resourceArt(image.path())}; }

std::vector<ArtLayer> fileLayers(const engine::DisplayObject& root) {
  std::vector<ArtLayer> out;
  // The lambda has no name for itself inside its body, so it is handed in as `self`. An invisible
  // object returns before its children are visited, which drops its whole subtree, and a parent is
  // listed before its children, so it counts as lying under them.
  auto walk = [&out](auto& self, const engine::DisplayObject& o) -> void {
    if (!o.isVisible) return;
    if (auto* image = dynamic_cast<const engine::Image*>(&o))
      out.push_back({image, resourceArt(image->path()), rgba(o.fill)});
    if (auto* group = dynamic_cast<const engine::Group*>(&o))
      for (const auto& child : group->children()) self(self, *child);
  };
  walk(walk, root);
  return out;
}

namespace {

// Whether the object and all its parents are shown, and at what opacity.
double shownAlpha(const engine::DisplayObject& o) {
  double alpha = 1;
  for (const engine::DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->isVisible) return 0;
    alpha *= p->alpha();
  }
  return alpha;
}

// A layer with its picture's place.
struct Placed {
  // Points into the result vector of matchEach, which must not be resized while this is in use.
  ArtMatch* result;
  const ArtLayer* layer;
  engine::Rect bounds;  // local
  double artPerUnit;    // art pixels per local unit, across
  double unitsAcross;   // content units per local unit, across
  int radius;           // art pixels that one shot pixel may blend
  bool shown, whole;

  // The art pixel under a content point (maybe outside the art).
  void artAt(engine::Point content, int& ax, int& ay) const {
    const engine::Point p = layer->object->contentToLocal(content.x, content.y);
    // Rounds down rather than towards zero, so a point just left of the art gives -1 and not
    // column 0.
    ax = int(std::floor((p.x - bounds.xMin) / bounds.width() * layer->art.width));
    ay = int(std::floor((p.y - bounds.yMin) / bounds.height() * layer->art.height));
  }
};

// Opaque and within `tolerance` of one colour for `radius` art pixels around: however the
// drawing smooths these pixels, it stays within `tolerance` of this one.
bool even(const Pixels& art, int ax, int ay, int radius, int tolerance) {
  const Rgba c = art.at(ax, ay);
  if (c.a < 255) return false;
  for (int y = ay - radius; y <= ay + radius; ++y)
    for (int x = ax - radius; x <= ax + radius; ++x)
      if (x < 0 || y < 0 || x >= art.width || y >= art.height || !near(art.at(x, y), c, tolerance)) return false;
  return true;
}

// Whether anything of the art lies within `radius` art pixels.
bool covers(const Pixels& art, int ax, int ay, int radius) {
  for (int y = ay - radius; y <= ay + radius; ++y)
    for (int x = ax - radius; x <= ax + radius; ++x)
      if (art.at(x, y).a > 0) return true;
  return false;
}

}  // namespace

engine::Rect artArea(const std::vector<ArtLayer>& layers) {
  engine::Rect area = engine::Rect::none();
  for (const ArtLayer& l : layers) {
    const engine::Rect b = l.object->localBounds();
    if (shownAlpha(*l.object) <= 0 || b.empty()) continue;
    const Pixels& art = l.art;
    engine::Rect seen = b;  // in local units
    if (art.width > 0) {
      // The box starts inside out; if x1 is still -1 after the scan, no pixel shows and the layer
      // adds nothing.
      int x0 = art.width, y0 = art.height, x1 = -1, y1 = -1;
      for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
          if (art.at(x, y).a > 0)
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      if (x1 < 0) continue;
      const double kx = b.width() / art.width, ky = b.height() / art.height;
      // The last shown pixel counts in full, hence the + 1. With art 100 pixels wide over 50
      // units, kx is 0.5 and columns 10 to 29 span 5 to 15 units.
      seen = {b.xMin + x0 * kx, b.yMin + y0 * ky, b.xMin + (x1 + 1) * kx, b.yMin + (y1 + 1) * ky};
    }
    // All four corners are mapped because a rotated object may reach furthest at any of them.
    for (engine::Point corner : {engine::Point{seen.xMin, seen.yMin}, engine::Point{seen.xMax, seen.yMin},
                                 engine::Point{seen.xMin, seen.yMax}, engine::Point{seen.xMax, seen.yMax}}) {
      const engine::Point c = l.object->localToContent(corner.x, corner.y);
      area = area.united({c.x, c.y, c.x, c.y});
    }
  }
  return area;
}

std::vector<ArtMatch> matchEach(const Shot& shot, const std::vector<ArtLayer>& layers, int tolerance) {
  // Sized once, because each placed layer keeps a pointer to its entry. Skipped layers keep zero
  // counts, so indexes still agree with `layers`.
  std::vector<ArtMatch> results(layers.size());
  if (shot.empty()) return results;
  const double unitsPerPixel = shot.area.width() / shot.pixels.width;
  std::vector<Placed> placed;
  for (const ArtLayer& l : layers) {
    const engine::DisplayObject& o = *l.object;
    const engine::Rect b = o.localBounds();
    if (b.empty() || b.width() <= 0 || b.height() <= 0) continue;
    // Two points one local unit apart: their distance holds the scale of the object and its
    // parents, while position cancels out.
    const engine::Point o0 = o.localToContent(0, 0), o1 = o.localToContent(1, 0);
    const double across = std::hypot(o1.x - o0.x, o1.y - o0.y);
    const double artPerUnit = l.art.width ? l.art.width / b.width() : 1;
    const double alpha = shownAlpha(o) * o.fill.a;
    // The radius is art pixels per shot pixel, rounded up. Art of 2 pixels per local unit drawn at
    // scale 0.5 has 4 per content unit; with 0.5 content units per shot pixel that makes 2.
    placed.push_back({&results[size_t(&l - layers.data())], &l, b, artPerUnit, across,
                      std::max(1, int(std::ceil(artPerUnit / across * unitsPerPixel))), alpha > 0, alpha > 0.99});
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    if (!p.whole || p.layer->art.width == 0) continue;
    const engine::DisplayObject& o = *p.layer->object;
    const Pixels& art = p.layer->art;
    // Steps one content unit at a time, starting half a step in: 4 art pixels per unit gives
    // columns 2, 6, 10 and so on. Enlarged art stops at a step of 1.
    const int stride = std::max(1, int(std::lround(p.artPerUnit / p.unitsAcross)));
    const Rgba tint = p.layer->tint;
    for (int ay = stride / 2; ay < art.height; ay += stride)
      for (int ax = stride / 2; ax < art.width; ax += stride) {
        if (!even(art, ax, ay, p.radius, tolerance)) continue;
        const engine::Point at = o.localToContent(p.bounds.xMin + (ax + 0.5) / art.width * p.bounds.width(),
                                                  p.bounds.yMin + (ay + 0.5) / art.height * p.bounds.height());
        if (!shot.area.contains(at.x, at.y)) continue;
        bool hidden = false;
        // Only later layers can hide the point, and a translucent one counts as well because it
        // changes the colour seen.
        for (size_t j = i + 1; j < placed.size() && !hidden; ++j) {
          if (!placed[j].shown) continue;
          if (placed[j].layer->art.width == 0) {
            const engine::Point q = placed[j].layer->object->contentToLocal(at.x, at.y);
            hidden = placed[j].bounds.contains(q.x, q.y);
            continue;
          }
          int bx, by;
          placed[j].artAt(at, bx, by);
          hidden = covers(placed[j].layer->art, bx, by, placed[j].radius);
        }
        if (hidden) continue;
        const Rgba a = art.at(ax, ay);
        // Each channel is scaled by the tint: 200 under a tint of 128 is expected at about 100.
        // Alpha is 255 since even() lets only opaque pixels through.
        const Rgba expected{a.r * tint.r / 255, a.g * tint.g / 255, a.b * tint.b / 255, 255};
        ++p.result->compared;
        p.result->matched += near(shot.at(at), expected, tolerance);
      }
  }
  return results;
}

ArtMatch matchArt(const Shot& shot, const std::vector<ArtLayer>& layers, int tolerance) {
  ArtMatch sum;
  for (const ArtMatch& m : matchEach(shot, layers, tolerance)) sum.compared += m.compared, sum.matched += m.matched;
  return sum;
}

}  // namespace testing_support
