#pragma once
// The framed board of one picture, cut into pieces at the chosen grid: the frame showing
// the picture, the warm interior, the faint guide picture, and for every cell a piece (a
// snapshot of its part of the picture through its shape, with its shading), its pale
// outline on the board and its red hint. The play scene drags the pieces; the tray holds
// those still waiting.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/object.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/texture.h"
#include "game/jigsaw/board_geometry.h"
#include "game/services/scene_params.h"
#include "game/services/settings.h"

namespace engine {
class Image;
}

namespace game {

// The shape of a piece tinted red, shown on its place as a hint. Blinks only while the
// option allows; `hide` keeps the alpha the fade left (the next blink starts from 0).
class PieceHint {
 public:
  explicit PieceHint(std::shared_ptr<engine::Image> image) : image_(std::move(image)) {}
  void blink(const Config& config);
  void hide();
  const std::shared_ptr<engine::Image>& image() const { return image_; }

 private:
  std::shared_ptr<engine::Image> image_;
  std::shared_ptr<uint64_t> tween_ = std::make_shared<uint64_t>(0);  // the running fade, shared with it
};

struct JigsawPiece {
  std::shared_ptr<engine::Snapshot> image;  // anchored top-left, pw x ph
  int column = 1, row = 1;                  // from 1
  PieceEdges edges;
  std::string file;
  double end_x = 0, end_y = 0;              // its top-left corner's place in the pieces layer
  engine::ObjectPtr proxy;                  // the outline on the board
  std::shared_ptr<PieceHint> hint;
  // Set by the tray.
  int index = 0;
  double oldx = 0, oldy = 0;
  engine::ObjectPtr shadow;
};
using JigsawPiecePtr = std::shared_ptr<JigsawPiece>;

// The shapes and shadings of one board, each file looked up once: a piece and its hint
// share the shape, a piece and its outline the shading, and a missing file is told once.
class PieceArt {
 public:
  engine::TexturePtr get(const std::string& path);

 private:
  std::map<std::string, engine::TexturePtr> seen_;
};

// The board group (frame, interior, guide), 535 x 405 with its top-left corner at its origin.
engine::GroupPtr makeBoard(const JigsawPicture& picture, const Config& config);
// A piece of pw x ph showing the cell (row, column) and what its tabs reach into.
JigsawPiecePtr makePiece(const JigsawPicture& picture, const GridGeometry& grid, const PieceEdges& edges, int column,
                         int row, PieceArt& art);

struct BuiltBoard {
  GridGeometry grid;
  engine::GroupPtr board, piecesLayer, outlines;
  std::vector<JigsawPiecePtr> pieces;  // row by row from the top, left to right
};

// Builds the board of `picture` into `view` over the visible content `area`: the backdrop,
// the board group, then the pieces layer (outlines, hints). Writes the globals `lscalex`
// (before any piece), `loffsetx` and `yoffset`. The pieces are made at the tray's scale and
// in no group: the caller hands them to the tray, then brings the pieces layer to the front.
BuiltBoard buildBoard(engine::Group& view, const JigsawPicture& picture, engine::Rect area);

// The pieces layer's place, from which a piece at (end_x, end_y) covers its board cell.
engine::Point piecesLayerPlace(const GridGeometry& grid, double loffsetx, double areaLeft, double areaTop);

}  // namespace game
