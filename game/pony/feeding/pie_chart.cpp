#include "game/pony/feeding/pie_chart.h"

#include <cmath>
#include <numbers>

#include "engine/core/app.h"
#include "engine/display/mask.h"
#include "engine/display/shapes.h"
#include "engine/gfx/textures.h"

namespace game::feeding {

namespace {

constexpr double kMaskScale = 0.45;

engine::Point at(double radius, double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {2 * radius * std::cos(a), 2 * radius * std::sin(a)};
}

}  // namespace

std::vector<engine::Point> wedgePoints(double radius, double start, double s) {
  const double e = start + s;
  std::vector<engine::Point> pts{{0, 0}};
  if (s <= 180) {
    for (double a : {start, (start + e) / 2, e}) pts.push_back(at(radius, a));
    return pts;
  }
  const double m1 = start + (s - 180) / 2;
  const double m2 = m1 + (e - 90 - m1) / 2;
  const double m3 = m2 + (e - 90 - m2) / 2;
  const double m4 = m3 + (e - m3) / 2;
  for (double a : {start, m1, m2, m3, m4, e}) pts.push_back(at(radius, a));
  return pts;
}

engine::GroupPtr createPieChart(const PieChartOptions& options, const char* maskPath, bool* masked) {
  auto pie = engine::Group::construct();
  pie->name = "pie";
  double start = -90;
  for (const PieSlice& slice : options.values) {
    if (slice.percentage <= 0) continue;
    // A full slice would close on itself: a hairline stays open at its start.
    const double sweep = std::min(slice.percentage, 99.9) * 3.6;
    auto pts = wedgePoints(options.radius, start, sweep);
    double x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (auto p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    auto poly = engine::Polygon::construct(pie.get(), 0, 0, pts);
    poly->name = "wedge";
    // A polygon stands by the middle of its bounding box: this puts its centre point on
    // the pie's origin.
    poly->anchorX = poly->anchorY = 0.5;
    poly->x = (x0 + x1) / 2, poly->y = (y0 + y1) / 2;
    poly->setFillColor(float(slice.r), float(slice.g), float(slice.b));
    poly->setStrokeColor(float(slice.r), float(slice.g), float(slice.b));
    poly->strokeWidth = 2;
    start += sweep;
  }
  // The texture store says once that a mask is missing; the pie then goes unmasked.
  engine::TexturePtr tex = maskPath ? engine::App::current().service<engine::Textures>().image(maskPath) : nullptr;
  if (masked) *masked = tex != nullptr;
  if (tex) {
    auto m = std::make_shared<engine::Mask>();
    m->texture = std::move(tex);
    m->path = maskPath;
    m->scaleX = m->scaleY = kMaskScale;
    pie->mask = m;
  }
  return pie;
}

}  // namespace game::feeding
