#pragma once
// The letter puzzle board: the letter's pressed-in outline, an intro that throws the
// whole letter in and breaks it into pieces dealt to two columns, dragging each piece
// back until it snaps, and the finished letter's solution, name pulse and dance.
//
// Every tween belongs to the board's owner token, so the screen that leaves cancels the
// intro, the returns and the dance at once and nothing fires on a removed board.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/object.h"
#include "game/puzzle/board_layout.h"
#include "game/puzzle/dances.h"
#include "game/puzzle/descriptor.h"
#include "game/services/theme_config.h"

namespace engine {
class App;
class Preferences;
}

namespace game {

class Face;

struct BoardHooks {
  std::function<void(const std::string&)> playEffect;      // "boink", "break", "click", "wrong", dance sounds
  std::function<std::string()> dificulty;                  // read at each release
  std::function<void()> pronounce;                         // plays the letter's name
  std::function<void(engine::Point)> starsAt;              // a small burst where a piece snapped, board units
  std::function<Dance()> drawDance;                        // the dance startAnimation plays
  const engine::Preferences* preferences = nullptr;        // where a letter's face settings live
  engine::OwnerToken owner;                                // the screen's: leaving cancels all
};

class LetterBoard {
 public:
  // Builds the board for `letterId` into `parent` and starts the intro; nothing, with one
  // console line, when the letter has no descriptor.
  static std::shared_ptr<LetterBoard> construct(engine::App& app, engine::Group& parent, const std::string& letterId,
                                                const LetterColorSet& color, BoardHooks hooks);

  // Dispatched once, when the last piece snaps in.
  std::function<void()> onPuzzleComplete;

  void showSolution();
  void say_my_name();
  void startAnimation();
  void clean() {}

  const engine::GroupPtr& group() const { return group_; }
  const engine::GroupPtr& letterGroup() const { return letterGroup_; }
  int remainingPieces() const { return remaining_; }

  struct Piece {
    engine::GroupPtr group;
    engine::ObjectPtr shadow;
    engine::Point end, start, mark;
    bool landed = false, snapped = false, dragging = false;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }
  const std::shared_ptr<DancingFace>& face() const { return face_; }
  const std::shared_ptr<Face>& cartoonFace() const { return cartoon_; }

  LetterBoard(engine::App& app, BoardHooks hooks) : app_(app), hooks_(std::move(hooks)) {}

 private:
  void build(const std::string& letterId, const PuzzleDescriptor& d, const LetterColorSet& color);
  void intro(const std::string& letterId, const PuzzleDescriptor& d, const LetterColorSet& color);
  void scatter();
  void dance();
  bool onPieceTouch(size_t index, const struct engine::TouchEvent& e);
  void after(double ms, std::function<void()> then);
  void play(const std::string& name) const {
    if (hooks_.playEffect) hooks_.playEffect(name);
  }

  engine::App& app_;
  BoardHooks hooks_;
  PuzzleDescriptor descriptor_;
  Size content_{};
  engine::GroupPtr group_, letterGroup_, outline_;
  engine::ObjectPtr whole_;
  std::vector<Piece> pieces_;
  std::vector<engine::Point> columns_;
  std::shared_ptr<DancingFace> face_ = std::make_shared<DancingFace>();
  std::shared_ptr<Face> cartoon_;
  int remaining_ = 0;
  bool completed_ = false;
  // The whole letter's pose as built, where every name pulse starts and ends.
  struct Pose {
    double x, y, xScale, yScale;
  } wholeRest_{};
  uint64_t pulse_ = 0;  // the pulse's running tween
};

}  // namespace game
