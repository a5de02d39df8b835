#pragma once
// A picture-puzzle piece with a looping rig of its own: a placeholder until prepared,
// then the rig laid over the placeholder's top-left corner. Each play runs its loops on
// the fixed-step clock and stops by itself: three loops the first time, two later.
#include <memory>
#include <string>

#include "engine/anim/frame_listeners.h"
#include "engine/display/object.h"
#include "engine/display/shapes.h"
#include "engine/skeleton/rig.h"
#include "game/kit/characters/mascot_clock.h"

namespace game {

struct PieceGraphics {
  int animW = 0, animH = 0;  // the rig's drawn size when prepared, rounded down
};

// The "Animation" folder inside a picture's puzzle folder.
std::string pieceRigFolder(const std::string& name);

class MascotPiece : public engine::Group {
 public:
  static constexpr const char* kClip = "animation";
  static constexpr double kMix = 0.2;  // seconds

  // A w by h placeholder centred on the origin; the rig comes from `folder` (see
  // pieceRigFolder), its files named after the piece.
  static std::shared_ptr<MascotPiece> construct(engine::Group* parent, std::string name, std::string folder,
                                                double w, double h, double scale = 1);

  void prepareAnimation();
  void prepareAnimation(engine::Rig rig);
  void playAnimation();
  void stopAnimation() { running_ = false; }
  bool isAnimationActive() const { return running_; }
  void playSound() {}
  void clean();
  double getAbsWidth() const { return contentBounds().width(); }
  double getAbsHeight() const { return contentBounds().height(); }
  const PieceGraphics& getGraphicsProp() const { return graphics_; }
  const engine::Rig& rig() const { return rig_; }

  MascotPiece(std::string name, std::string folder, double scale)
      : name_(std::move(name)), folder_(std::move(folder)), scale_(scale) {}

 private:
  void tick();

  std::string name_, folder_;
  double scale_;
  std::shared_ptr<engine::RectShape> placeholder_;
  engine::Rig rig_;
  engine::Owner rigLife_;
  engine::FrameListenerId ticker_ = 0;
  FixedStepClock clock_;
  PieceGraphics graphics_;
  bool running_ = false;
  int loops_ = 0;
};

}  // namespace game
