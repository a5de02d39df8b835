#pragma once
// The one scale between content units and the physics world's metres.
// Box2D is tuned for objects of 0.1 to 10 m; at 30 units a metre a 30 to 300 unit
// sprite is a 1 to 10 m body. Gravity is in m/s², impulses in kg·m/s, mass in kg;
// positions, sizes and linear velocities are in content units (per second).
#include <numbers>

namespace engine {

inline constexpr double kUnitsPerMetre = 30.0;

constexpr double unitsToMetres(double units) { return units / kUnitsPerMetre; }
constexpr double metresToUnits(double metres) { return metres * kUnitsPerMetre; }
// Display rotation is in degrees clockwise; with y pointing down Box2D's
// counter-clockwise radians turn clockwise on screen, so only the unit changes.
constexpr double degreesToRadians(double deg) { return deg * std::numbers::pi / 180.0; }
constexpr double radiansToDegrees(double rad) { return rad * 180.0 / std::numbers::pi; }

}  // namespace engine
