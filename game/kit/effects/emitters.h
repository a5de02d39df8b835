#pragma once
// Emitters that make one particle per `emit`; callers make a stream with a repeating
// timer. Stars fly out from a point and slow down; balloons drift down from above the
// top edge and pop when touched; confetti falls from above the top edge.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/object.h"

namespace engine {
class Physics;
}

namespace game {

struct EmitterSettings {
  double radiusRange = 0;       // mean travel of a star
  double thickness = 0;         // side of a square star
  double particleDuration = 0;  // ms
  double initAlpha = 1;         // of a square star
  double endAlpha = 1;          // stored; stars end at 0.8 whatever it says
  std::string particleImage;    // star image; empty: squares
  double particleImageWidth = 0, particleImageHeight = 0;
};

class ParticleEmitter {
 public:
  enum class Kind { Star, Balloon, Confetti };

  // Balloons and confetti need a physics world; without one they log a line and emit nothing.
  static std::shared_ptr<ParticleEmitter> createEmitter(Kind kind, EmitterSettings settings,
                                                        engine::Physics* physics = nullptr);

  // -1 alone: a random colour per particle. Only square stars read it.
  void setColor(double r, std::optional<double> g = std::nullopt, std::optional<double> b = std::nullopt);
  // One particle from the point into the group (confetti goes to the top of the display).
  // Nothing while inactive or without x.
  void emit(engine::Group* group, std::optional<double> x, std::optional<double> y);
  void Activate() { isactive = true; }
  void Deactivate() { isactive = false; }
  void Destroy() { isactive = false; }

  // (cos(angle + 90°), sin(angle + 90°)) · length: angle 0 points down the screen.
  static engine::Point VecFromAngleFixed(double angleDegrees, std::optional<double> length = std::nullopt);

  Kind kind = Kind::Star;
  EmitterSettings settings;
  engine::Physics* physics = nullptr;
  std::optional<double> colorR, colorG, colorB;
  bool isactive = true;

 private:
  void emitStar(engine::Group& group, double x, double y);
  void emitBalloon(engine::Group& group);
  void emitConfetti();
};

using ParticleEmitterPtr = std::shared_ptr<ParticleEmitter>;

}  // namespace game
