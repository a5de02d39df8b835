/*
 * Cuts a picture into a playable board. buildBoard works out the grid, lays the backdrop and the
 * board group, then walks the cells, making for each a piece, an outline and a hint from textures
 * shared through one PieceArt. Frame and pieces are masked alike: an opaque shape is drawn first
 * and the picture after it with SrcIn. The board group and the pieces layer are placed separately,
 * so their offsets must agree for a piece at its end place to cover its cell.
 */
#include "game/jigsaw/jigsaw_board.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/gfx/textures.h"
#include "game/jigsaw/puzzle_picture.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"

namespace game {
namespace {

constexpr const char* kPanel = "Assets/jigsaw/panel.png";
const engine::Color kInterior{215 / 255.f, 196 / 255.f, 185 / 255.f, 1};
constexpr double kGuideAlpha = 0.2, kGuideOverhang = 3.75;

// Cached because the frame and each piece ask for the same picture at the same board size.
engine::ObjectPtr cachedPicture(const JigsawPicture& picture, double w, double h) {
  return pictureAt(globals().current_teheme, picture, w, h, PictureCache::On);
}

std::shared_ptr<engine::Image> topLeftImage(engine::Group* parent, const std::string& path, double w, double h) {
  auto image = engine::Image::construct(parent, path, w, h);
  image->anchorX = image->anchorY = 0;
  return image;
}

std::shared_ptr<engine::Image> topLeftImage(engine::Group* parent, engine::TexturePtr texture, double w, double h) {
  auto image = engine::Image::construct(parent, std::move(texture), w, h);
  image->anchorX = image->anchorY = 0;
  return image;
}

// A snapshot's group has its origin at the snapshot's centre: this puts (x, y) of the
// snapshot, from its top-left corner, into the group's units.
void placeInSnapshot(engine::DisplayObject& o, const engine::Snapshot& s, double x, double y) {
  // In a snapshot 100 wide, x = 0 becomes -50 and x = 100 becomes 50.
  o.x = x - s.width() / 2;
  o.y = y - s.height() / 2;
}

}  // namespace

engine::TexturePtr PieceArt::get(const std::string& path) {
  // The test is for the key, not for the texture, so a path that gave null is remembered too and
  // not looked up again.
  auto it = seen_.find(path);
  if (it != seen_.end()) return it->second;
  return seen_[path] = engine::App::current().service<engine::Textures>().image(path);
}

// One half of a blink; the other follows, endlessly, until cancelled or the image goes.
static void fadeHint(engine::DisplayObject& image, double to, std::shared_ptr<uint64_t> tween) {
  *tween = engine::App::current().service<engine::Tweens>().to(
      image, {.props = {{engine::Prop::Alpha, to}}, .time = 1000, .onComplete = [to, tween](engine::DisplayObject& o) {
                // The target alternates between 0.5 and 0, so a full blink takes two seconds. Each
                // half writes its own id into the shared value, which lets hide cancel whichever
                // half is running.
                fadeHint(o, to > 0 ? 0 : 0.5, tween);
              }});
}

void PieceHint::blink(const Config& config) {
  if (!config.hint) return;
  // Ends a fade still running from an earlier blink; otherwise two chains would change the same
  // alpha and only the newer id could be cancelled.
  hide();
  image_->isVisible = true;
  image_->setAlpha(0);
  fadeHint(*image_, 0.5, tween_);
}

void PieceHint::hide() {
  if (*tween_) engine::App::current().service<engine::Tweens>().cancel(*tween_);
  *tween_ = 0;
  image_->isVisible = false;
}

// The parts are stacked in the order they are made: the opaque interior covers the middle of the
// frame, leaving the full-strength picture round the rim, and the guide lies over the interior.
// With the overlay off the guide is still there, but empty.
engine::GroupPtr makeBoard(const JigsawPicture& picture, const Config& config) {
  auto board = engine::Group::construct(nullptr);
  board->name = "board";
  // The frame: the panel's opaque shape shows the picture.
  auto frame = engine::Snapshot::construct(board.get(), kBoardWidth, kBoardHeight);
  frame->anchorX = frame->anchorY = 0;
  frame->discardAfterRender = true;
  frame->name = "frame";
  auto panel = topLeftImage(&frame->group(), kPanel, kBoardWidth, kBoardHeight);
  placeInSnapshot(*panel, *frame, 0, 0);
  auto shown = cachedPicture(picture, kBoardWidth, kBoardHeight);
  frame->group().insert(shown);
  placeInSnapshot(*shown, *frame, 0, 0);
  shown->blendMode = engine::BlendMode::SrcIn;

  auto interior = engine::RectShape::construct(board.get(), kBoardMargin, kBoardMargin, kInteriorWidth, kInteriorHeight);
  interior->anchorX = interior->anchorY = 0;
  interior->x = kBoardMargin, interior->y = kBoardMargin;
  interior->fill = kInterior;
  interior->name = "interior";

  auto guide = engine::Snapshot::construct(board.get(), kInteriorWidth, kInteriorHeight);
  guide->anchorX = guide->anchorY = 0;
  guide->x = kBoardMargin, guide->y = kBoardMargin;
  guide->discardAfterRender = true;
  guide->name = "guide";
  if (config.overlay) {
    // The faint picture is 7.5 larger than the interior each way and starts 3.75 up and to the
    // left, so it overhangs equally on all sides and the snapshot's bounds cut it.
    auto faint = cachedPicture(picture, kInteriorWidth + 2 * kGuideOverhang, kInteriorHeight + 2 * kGuideOverhang);
    guide->group().insert(faint);
    placeInSnapshot(*faint, *guide, -kGuideOverhang, -kGuideOverhang);
    guide->setAlpha(kGuideAlpha);
  }
  return board;
}

JigsawPiecePtr makePiece(const JigsawPicture& picture, const GridGeometry& grid, const PieceEdges& edges, int column,
                         int row, PieceArt& art) {
  auto piece = std::make_shared<JigsawPiece>();
  piece->column = column, piece->row = row, piece->edges = edges;
  piece->file = pieceFileName(edges);
  auto snap = engine::Snapshot::construct(nullptr, grid.pw, grid.ph);
  snap->anchorX = snap->anchorY = 0;
  snap->discardAfterRender = true;
  snap->name = "piece " + std::to_string(row) + "," + std::to_string(column);
  auto shape = topLeftImage(&snap->group(), art.get(pieceShapePath(grid.label, piece->file)), grid.pw, grid.ph);
  placeInSnapshot(*shape, *snap, 0, 0);
  // The whole board picture goes in, shifted so that this piece's cell lies under the shape. With
  // n = 50 and cells 100 wide, column 3 puts its left edge at 25 - 200 = -175, less the margin.
  auto part = cachedPicture(picture, kBoardWidth, kBoardHeight);
  snap->group().insert(part);
  // The cell's top-left corner inside the frame margin falls n/2 inside the piece's corner.
  placeInSnapshot(*part, *snap, grid.n / 2 - kBoardMargin - grid.cw * (column - 1),
                  grid.n / 2 - kBoardMargin - grid.ch * (row - 1));
  part->blendMode = engine::BlendMode::SrcIn;
  // Added after the picture and without SrcIn, so the shading lies on top of it.
  auto shading = topLeftImage(&snap->group(), art.get(pieceShadingPath(grid.label, piece->file)), grid.pw, grid.ph);
  placeInSnapshot(*shading, *snap, 0, 0);
  snap->render();
  piece->image = snap;
  return piece;
}

// Taking off n/2 lets the piece's tab border reach out past its cell. Across, the first cell then
// starts 17.5 - 10 = 7.5 inside the board group, which buildBoard puts at loffsetx + 10; a change
// to either number needs the other.
engine::Point piecesLayerPlace(const GridGeometry& grid, double loffsetx, double areaLeft, double areaTop) {
  return {areaLeft + loffsetx + 17.5 - grid.n / 2, areaTop + 37.5 - grid.n / 2};
}

BuiltBoard buildBoard(engine::Group& view, const JigsawPicture& picture, engine::Rect area) {
  Globals& g = globals();
  BuiltBoard built;
  built.grid = gridGeometry(g.selected_size);
  const GridGeometry& grid = built.grid;
  g.lscalex = grid.lscalex;  // the tray and the drag read it from the first piece on
  const Config config = g.config;

  view.insert(Background::construct());
  built.board = makeBoard(picture, config);
  view.insert(built.board);
  const BoardPlace place = boardPlace(area.width(), area.height());
  g.loffsetx = place.loffsetx;
  g.yoffset = place.yoffset;
  built.board->x = area.xMin + place.loffsetx + 10;
  built.board->y = area.yMin + place.yoffset;

  built.piecesLayer = engine::Group::construct(&view);
  built.piecesLayer->name = "pieces";
  // The outlines share one group, made first so that hints and dropped pieces lie above them.
  // JigsawScene::starsAmongPieces counts this group as one child and two more per piece; another
  // lasting child in the layer would be taken for a star and hold up the flattening without end.
  built.outlines = engine::Group::construct(built.piecesLayer.get());
  built.outlines->name = "outlines";
  const engine::Point layer = piecesLayerPlace(grid, place.loffsetx, area.xMin, area.yMin);
  built.piecesLayer->x = layer.x, built.piecesLayer->y = layer.y;

  const auto edges = drawEdges(grid.columns, grid.rows, engine::rng());
  PieceArt art;
  for (int i = 1; i <= grid.rows; ++i)
    for (int j = 1; j <= grid.columns; ++j) {
      // Edges are stored row by row from 0 while i and j count from 1: with 4 columns, row 2,
      // column 3 reads entry 1 * 4 + 2 = 6.
      const PieceEdges& e = edges[size_t((i - 1) * grid.columns + (j - 1))];
      auto piece = makePiece(picture, grid, e, j, i, art);
      piece->end_x = grid.cw * (j - 1);
      // The layer's own place leaves out yoffset, so it is added here. The 30 works against the
      // layer's 37.5, putting the first cell 7.5 below the board's top, the same inset as across.
      piece->end_y = grid.ch * (i - 1) + place.yoffset - 30;
      // Only the waiting size: JigsawScene sets the scale to 1 when the piece is picked up and
      // returns it to lscalex after a miss.
      piece->image->xScale = piece->image->yScale = grid.lscalex;

      auto outline = topLeftImage(built.outlines.get(), art.get(pieceShadingPath(grid.label, piece->file)), grid.pw, grid.ph);
      outline->x = piece->end_x, outline->y = piece->end_y;
      outline->setAlpha(0.5);
      outline->blendMode = engine::BlendMode::Add;
      // Made even when the border is off, so proxy is set for each piece.
      outline->isVisible = config.border;
      piece->proxy = outline;

      auto hint = topLeftImage(built.piecesLayer.get(), art.get(pieceShapePath(grid.label, piece->file)), grid.pw, grid.ph);
      hint->x = piece->end_x, hint->y = piece->end_y;
      hint->fill = {0.5f, 0, 0, 0.5f};
      hint->blendMode = engine::BlendMode::Multiply;
      hint->isVisible = false;
      piece->hint = std::make_shared<PieceHint>(hint);
      built.pieces.push_back(piece);
    }
  return built;
}

}  // namespace game
