#pragma once
// The board as the play scene will build it, for the developer scene that shows it: the
// board of a picture at the chosen grid, the tray filled with its shuffled pieces, and
// the celebration layer above; and the moves a tester asks for by key.
#include <memory>

#include "engine/core/geometry.h"
#include "game/jigsaw/celebration_layer.h"
#include "game/jigsaw/edge_stars.h"
#include "game/jigsaw/jigsaw_board.h"
#include "game/jigsaw/piece_tray.h"

namespace game {

class JigsawBoardBench {
 public:
  // Builds into `view` (emptied first) over the visible content `area`, at the grid that
  // `selected_size` holds.
  void build(engine::Group& view, const JigsawPicture& picture, engine::Rect area);
  // Every piece to its place on the board, at full size.
  void solve();
  // The first waiting piece's hint blinks (only while the option allows).
  void hint();
  void balloons();
  // Fifty stars from the edges of the first piece's place within 100 ms.
  void stars();

  const BuiltBoard& board() const { return board_; }
  const std::shared_ptr<PieceTray>& tray() const { return tray_; }
  const std::shared_ptr<CelebrationLayer>& layer() const { return layer_; }

 private:
  BuiltBoard board_;
  std::shared_ptr<PieceTray> tray_;
  std::shared_ptr<CelebrationLayer> layer_;
  EdgeStarEmitter stars_;
};

}  // namespace game
