#pragma once
// The puzzle layout editor, an authoring tool: a puzzle's pieces on their board, each
// draggable anywhere (nothing snaps), and a small square at the bottom right whose tap
// prints one descriptor line per piece to the console, the dragged place as its start:
//
//   conf[#conf+1]={ name="1", sx="377", sy="217", x="377", y="217", w="177", h="92" }
//
// It always opens the puzzle "30". It owns what it schedules and ends with its group.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/image.h"
#include "game/puzzle/picture_descriptor.h"

namespace engine {
struct TouchEvent;
}

namespace game {

class LayoutEditor : public engine::Group {
 public:
  static constexpr const char* kPuzzleId = "30";
  static constexpr double kBoardWidth = 2048, kBoardHeight = 1536;
  static constexpr double kPrintSquare = 50;

  // `id` is not used: the editor opens "30". Nothing, with one console line, without a
  // usable descriptor.
  static std::shared_ptr<LayoutEditor> construct(engine::Group& parent, const std::string& id = kPuzzleId);

  void showSolution();
  void say_my_name();
  // One line per piece in descriptor order, as printing writes them.
  std::vector<std::string> layoutLines() const;
  void printLayout() const;

  struct Piece {
    std::string name;
    engine::GroupPtr group;
    engine::Point start;                  // where the intro flies it
    std::string startXText, startYText;   // as loaded: sx, sy when given, else x, y
    engine::Point mark;
    bool live = false, hasBegan = false;  // takes touches from the start of its flight
  };
  const std::vector<Piece>& pieces() const { return pieces_; }

  engine::GroupPtr board, outline, solution;
  std::shared_ptr<engine::Image> solutionImage;
  engine::ObjectPtr printSquare;
  engine::GroupPtr nameLabel;  // after the first say_my_name

 private:
  void build();
  void intro();
  bool onPieceTouch(size_t index, engine::TouchEvent& e);
  void pulse();
  void showNameLabel();

  PictureDescriptor descriptor_;
  std::vector<Piece> pieces_;
  bool pulsing_ = false;
};

// A number as the editor prints it: a whole number without decimals, else its shortest
// exact text.
std::string layoutNumber(double value);

}  // namespace game
