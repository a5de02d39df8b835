#pragma once
// The jigsaw's play scene ("Scenes.Jigsaw.jigsaw"): one picture's board with its pieces
// in the tray at the right. A piece dragged out grows to full size and follows the
// finger; near its place it snaps in with stars, elsewhere it flies back to its slot. Held
// for two seconds, its place blinks. After the last piece the mascot celebrates, balloons
// fall, the finished picture fades in over the board and a button goes on to the next
// picture. The back button slides up to the chooser, the back key slides down to it, and
// coming back from the background abandons the puzzle there.
//
// Everything the scene schedules is owned by its show and ends when it is left, except
// the 10 s input blocker of the completion, which covers whatever scene is on screen.
#include <map>
#include <memory>
#include <vector>

#include "engine/display/object.h"
#include "game/jigsaw/celebration_layer.h"
#include "game/jigsaw/finished_picture.h"
#include "game/jigsaw/jigsaw_board.h"
#include "game/jigsaw/piece_tray.h"
#include "game/services/game_scene.h"

namespace engine {
class Snapshot;
struct TouchEvent;
}

namespace game {

class MascotCelebration;

inline constexpr const char* kJigsawScene = "Scenes.Jigsaw.jigsaw";
inline constexpr const char* kJigsawMenuScene = "Scenes.Jigsaw.main-menu";
inline constexpr const char* kJigsawPassScene = "Scenes.Jigsaw.transition-helper";

class JigsawScene : public GameScene {
 public:
  // Each axis of a piece's top-left corner strictly closer than this to its place snaps.
  static constexpr double kSnapRange = 25;
  static constexpr double kHintMs = 2000, kFlyBackMs = 500;
  // The completion, from the last placement to the mascot, then from the mascot's end.
  static constexpr double kMascotMs = 1000, kBalloonsMs = 1500, kFinalImageMs = 6000, kBlockerMs = 10000;
  // The finished board drawn into one picture from when the stars are gone, in steps a frame apart.
  static constexpr double kFlattenMs = 900, kFlattenStepMs = 17;

  JigsawScene() : GameScene(BackKey::Keep) {}
  void create(engine::SceneEvent& e) override;

  int pictureIndex() const { return index_; }
  int piecesLeft() const { return piecesLeft_; }
  const BuiltBoard& board() const { return board_; }
  const std::shared_ptr<PieceTray>& tray() const { return tray_; }
  const std::shared_ptr<FinishedPicture>& finished() const { return finished_; }
  const engine::GroupPtr& nextPicture() const { return next_; }
  // The hint that blinks now, if any.
  const std::shared_ptr<PieceHint>& blinkingHint() const { return blinking_; }

 protected:
  void entered(engine::SceneEvent& e) override;
  void leaving(engine::SceneEvent& e) override;

 private:
  struct Drag {
    int listener = 0;
    bool began = false;
    double markX = 0, markY = 0;
  };

  bool onPiece(const JigsawPiecePtr& piece, const engine::TouchEvent& e);
  bool nearPlace(const JigsawPiece& piece) const;
  void place(const JigsawPiecePtr& piece);
  void miss(const JigsawPiecePtr& piece, int touchId);
  void scheduleHint(const JigsawPiecePtr& piece);
  void cancelHint();
  void burstStars(double cx, double cy, double halfWidth, double halfHeight);
  void complete();
  void prepareFlatBoard();
  bool starsAmongPieces() const;
  void flattenBoard(int step);
  void celebrate();
  void showFinalImage();
  void makeNextPicture();
  void showNextPicture();
  void clearBoard();
  void playCheer();
  void playItemSound();
  void backButtonReleased();
  void backToJigsawMenu();

  JigsawPicture picture_;
  int index_ = 1, count_ = 0, piecesLeft_ = 0;
  engine::Rect area_;
  engine::Point boardCorner_;  // where the board and then the finished picture stand
  BuiltBoard board_;
  std::shared_ptr<engine::Snapshot> flatBoard_;  // the finished board as one picture
  std::shared_ptr<PieceTray> tray_;
  std::shared_ptr<CelebrationLayer> layer_;
  std::shared_ptr<MascotCelebration> mascot_;
  std::shared_ptr<FinishedPicture> finished_, finishedReady_;  // shown; made ahead
  engine::GroupPtr next_, nextReady_;  // shown; made ahead
  int nextIndex_ = 1;
  JigsawPicture nextChoice_;
  std::map<const JigsawPiece*, Drag> drags_;
  uint64_t hintWait_ = 0;
  std::shared_ptr<PieceHint> blinking_;
  int systemListener_ = 0;
  bool leaving_ = false;  // a move away has begun: the other ways out do nothing
};

}  // namespace game
