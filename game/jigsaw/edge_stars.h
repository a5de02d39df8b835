#pragma once
// Stars that burst outwards from the edges of a placed piece's rectangle: each starts at a
// random point on the rectangle's edge (shrunk to 0.9), flies a random whole distance
// around the mean travel at a random angle, turns and fades to 0.3, and goes.
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/object.h"

namespace game {

class EdgeStarEmitter {
 public:
  static EdgeStarEmitter createEmitter(double radiusRange, double thickness, double particleDuration,
                                       double initAlpha, double endAlpha, std::string image, double imageWidth,
                                       double imageHeight);

  // One star into `group` from the edge of the rectangle centred on (x, y); nothing while
  // inactive or without a centre.
  void emit(engine::Group* group, std::optional<double> x, std::optional<double> y, double halfWidth,
            double halfHeight);
  // Stored only: the stars keep their random tints.
  void setColor(std::optional<double> r, std::optional<double> g = std::nullopt, std::optional<double> b = std::nullopt);
  static engine::Point VecFromAngleFixed(double angleDegrees, std::optional<double> length = std::nullopt);
  void Activate() { isactive = true; }
  void Deactivate() { isactive = false; }
  void Destroy() { isactive = false; }

  double radiusRange = 0, thickness = 0, initAlpha = 1, endAlpha = 1, particleDuration = 0;
  std::string particleImage;
  double particleImageWidth = 0, particleImageHeight = 0;
  double colorR = -1, colorG = -1, colorB = -1;
  bool isactive = true;
};

}  // namespace game
