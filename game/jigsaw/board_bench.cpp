/*
 * Assembles a playable board in a view and offers shortcuts that act on it. Building replaces the
 * board, the tray, the celebration layer and the star emitter together, and the other methods work
 * on what the last build left. Before the first build they do nothing.
 */
#include "game/jigsaw/board_bench.h"

#include "engine/anim/timers.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "game/services/globals.h"

namespace game {
namespace {
constexpr const char* kStar = "Assets/jigsaw/Common/star.png";
constexpr int kStarsPerBurst = 50, kStarTicks = 5;
constexpr double kStarTickMs = 20, kStarLifeMs = 600;
}  // namespace

void JigsawBoardBench::build(engine::Group& view, const JigsawPicture& picture, engine::Rect area) {
  if (tray_) tray_->clean();
  while (view.numChildren() > 0) view.child(view.numChildren() - 1)->removeSelf();
  board_ = buildBoard(view, picture, area);
  // A copy is shuffled, so the board's own list keeps its order: the hint goes to the tray's first
  // piece, the stars to the board's first.
  auto shuffled = board_.pieces;
  engine::rng().shuffle(shuffled);
  tray_ = PieceTray::construct(shuffled, area.height());
  view.insert(tray_->group());
  tray_->group()->x = area.xMax - PieceTray::kWidth;
  tray_->group()->y = area.yMin;
  // The tray was inserted after the board, so the pieces' layer is raised again to draw over it.
  view.toFront(board_.piecesLayer.get());
  layer_ = CelebrationLayer::construct(view);
  const double n = board_.grid.n;
  // Star sizes follow the grid's tab allowance: with n = 39 the radius is 46.8 and the image 12.48
  // square.
  stars_ = EdgeStarEmitter::createEmitter(1.2 * n, 16 * n / 50, kStarLifeMs, 1, 0, kStar, 16 * n / 50, 16 * n / 50);
}

void JigsawBoardBench::solve() {
  if (!tray_) return;
  // The tray counts pieces from 1. Going from the last down keeps the remaining numbers right as
  // each piece is taken out.
  for (int k = int(tray_->pieces().size()); k >= 1; --k) {
    const JigsawPiecePtr piece = tray_->pieces()[size_t(k - 1)];
    board_.piecesLayer->insert(piece->image);
    piece->image->x = piece->end_x, piece->image->y = piece->end_y;
    piece->image->xScale = piece->image->yScale = 1;
    if (piece->shadow) piece->shadow->isVisible = false;
    piece->hint->hide();
    tray_->removePiece(k);
  }
}

void JigsawBoardBench::hint() {
  if (tray_ && !tray_->pieces().empty()) tray_->pieces().front()->hint->blink(globals().config);
}

void JigsawBoardBench::balloons() {
  if (layer_) layer_->play_smily();
}

void JigsawBoardBench::stars() {
  if (board_.pieces.empty()) return;
  const JigsawPiecePtr& piece = board_.pieces.front();
  const GridGeometry& g = board_.grid;
  engine::Handle<engine::Group> into(board_.piecesLayer);
  const double cx = piece->end_x + g.pw / 2, cy = piece->end_y + g.ph / 2;
  // The burst gets its own copy of the emitter, so a rebuild during its ticks does not change it.
  auto emitter = std::make_shared<EdgeStarEmitter>(stars_);
  // Five ticks of 50 / 5 = 10 stars each, 20 ms apart. The layer is held weakly and looked up on
  // each tick.
  engine::timers().every(
      kStarTickMs, kStarTicks,
      [into, emitter, cx, cy, g](const engine::TimerTick&) {
        if (auto layer = into.lock())
          for (int i = 0; i < kStarsPerBurst / kStarTicks; ++i) emitter->emit(layer.get(), cx, cy, g.cw / 2, g.ch / 2);
      },
      board_.piecesLayer->token());
}

}  // namespace game
