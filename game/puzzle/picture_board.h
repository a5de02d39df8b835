#pragma once
// The picture puzzle board: a picture's pieces in wood grain of one colour stand on their
// slots over a pressed-in outline, crack apart to their start places and are dragged
// back until each snaps in; the last one brings the whole picture (a plain image, or a
// looping rig when the picture has one). The letter board's drag rules hold, with the
// finger's movement stretched by (3.5 − the picture's scale) on each axis.
//
// The board is a group that owns all it schedules (tweens, waits, the star showers, the
// resume listener): removing it ends everything, with or without clean().
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/snapshot.h"
#include "game/puzzle/picture_descriptor.h"

namespace engine {
struct TouchEvent;
}

namespace game {

class MascotPiece;

class PictureBoard : public engine::Group {
 public:
  static constexpr double kPictureWidth = 2048, kPictureHeight = 1536;
  static constexpr double kBreakMs = 1200, kFlightMs = 750, kReturnMs = 750;
  static constexpr double kNameBlockMs = 1500, kNameSoundMs = 500, kPulseMs = 200;
  static constexpr int kStarBursts = 10, kStarsPerBurst = 3;
  static constexpr double kStarBurstGapMs = 10;

  // Builds the board of the picture `id` into `parent` and starts the scatter; nothing,
  // with one console line, without a usable descriptor.
  static std::shared_ptr<PictureBoard> construct(engine::Group& parent, const std::string& id);

  // Once, when the last piece snaps in.
  engine::Signal<> onPuzzleComplete;

  void showSolution();
  void say_my_name();
  // Stops listening for the app's resume and drops the solution's rig.
  void clean();

  struct Piece {
    std::string name;
    engine::GroupPtr group;
    std::shared_ptr<engine::Snapshot> color;  // the wood image
    std::shared_ptr<engine::Image> shadow;
    std::string source, woodColor;  // what the wood image is made again from
    double w = 0, h = 0;            // the entry's box, where the wood image is drawn
    engine::Point end, start, mark;
    bool live = false;      // takes touches: from the start of its flight
    bool hasBegan = false;  // a drag that began on it runs
    bool snapped = false;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }
  const std::string& boardColor() const { return color_; }
  const PictureDescriptor& descriptor() const { return descriptor_; }
  bool finished() const { return finished_; }
  int remaining() const { return remaining_; }
  bool isShaking() const { return shaking_; }

  engine::GroupPtr picture, outline, solution;
  std::shared_ptr<engine::Image> solutionImage;  // a plain solution
  std::shared_ptr<MascotPiece> solutionRig;      // a solution with a rig of its own

 private:
  void build();
  void scatter();
  bool onPieceTouch(size_t index, engine::TouchEvent& e);
  void snap(Piece& piece, const engine::TouchEvent& e);
  void showerStars(engine::Point at);
  void shake();
  void onResume();
  std::shared_ptr<engine::Snapshot> makeWood(Piece& piece, size_t at);

  PictureDescriptor descriptor_;
  std::string color_;
  std::vector<Piece> pieces_;
  int remaining_ = 0;
  bool finished_ = false, shaking_ = false;
  int resumeListener_ = 0;
};

}  // namespace game
