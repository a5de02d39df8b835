#pragma once
// The cartoon face: a tinted letter image as the body, with eyes, mouth, hands, feet and
// optionally a mustache and glasses; it looks about, raises its brows and waves.
#include <memory>

#include "engine/display/image.h"
#include "game/kit/characters/eyes.h"
#include "game/kit/characters/face_config.h"
#include "game/kit/characters/face_parts.h"

namespace game {

class Face : public engine::Group {
 public:
  // The face shares the record: getConfig writes the current places into it. Values out
  // of range log one line and take their defaults.
  static std::shared_ptr<Face> construct(std::shared_ptr<FaceConfig> config, const FaceGraphics& graphics);
  static std::shared_ptr<Face> construct(const FaceConfig& config, const FaceGraphics& graphics);

  double getWidth() const { return 2 * graphicsSize_.x; }
  double getHeight() const { return 2 * graphicsSize_.y; }
  void hideDetails();
  // Shows the parts again (the mouth only without a mustache) and animates.
  void showDetails();
  void animate();
  void animation1();
  void animation2();
  const std::shared_ptr<FaceConfig>& getConfig();
  FacePositions getPositions() const;
  void addMustache(bool white = false);
  void addGlasses();
  // The parts follow the finger, for designing.
  void enableConstruct();

  std::shared_ptr<engine::Image> graphics;  // the body
  std::shared_ptr<Eyes> eyes;
  std::shared_ptr<Mouth> mouth;
  std::shared_ptr<Arms> arms;
  std::shared_ptr<Legs> legs;
  std::shared_ptr<engine::Image> mustache, glasses;

 private:
  void waveHands(const std::vector<std::pair<double, double>>& steps, size_t step = 0);
  void browsAndLook(std::array<double, 6> brows, std::optional<engine::Point> look);

  std::shared_ptr<FaceConfig> config_;
  engine::Point graphicsSize_;
};

}  // namespace game
