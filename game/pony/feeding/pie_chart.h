#pragma once
// A pie of slices as filled polygons cut to a circle by a mask. Each wedge reaches twice
// the radius and no two of its neighbouring points are more than 90 degrees apart, so it
// covers its whole sector out to 1.41 times the radius; the mask's disc lies within that.
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/object.h"

namespace game::feeding {

struct PieSlice {
  double percentage;  // of the full turn, 0 to 100
  double r, g, b;     // 0 to 1
};

struct PieChartOptions {
  double radius = 50;
  std::vector<PieSlice> values;
};

// The outline of one wedge from `startDeg` sweeping `sweepDeg` (clockwise on screen from
// the positive x axis), the centre first.
std::vector<engine::Point> wedgePoints(double radius, double startDeg, double sweepDeg);

// A new group of one polygon per slice from 12 o'clock on, masked with `maskPath` at 0.45
// when given (a missing mask leaves it unmasked). Slices of 0 or less are left out; one of
// 100 is drawn as 99.9.
// Whether the mask was found goes to `masked`.
engine::GroupPtr createPieChart(const PieChartOptions& options, const char* maskPath, bool* masked = nullptr);

}  // namespace game::feeding
