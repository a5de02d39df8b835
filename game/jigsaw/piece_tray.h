#pragma once
// The strip at the right of the jigsaw board that holds the waiting pieces, one under the
// other at the tray's scale over a soft shadow each. Dragging or flicking on the strip
// scrolls them when they do not fit; otherwise they stand centred and the strip is inert.
// A placed piece's gap closes; a missed piece comes back on top.
#include <memory>
#include <vector>

#include "engine/display/container.h"
#include "engine/display/object.h"
#include "game/jigsaw/jigsaw_board.h"

namespace game {

class PieceTray {
 public:
  static constexpr double kWidth = 148, kClipTop = 50, kSlotLeft = 15, kShadowSide = 110;
  static constexpr double kHandleHeight = 42, kTrackTop = 8, kFlickMs = 200;

  // Lays `pieces` (already at the tray's scale) into slots in their order, for a visible
  // content height of `height`; the tray group is not yet in any group.
  static std::shared_ptr<PieceTray> construct(std::vector<JigsawPiecePtr> pieces, double height);

  const engine::GroupPtr& group() const { return group_; }
  const engine::GroupPtr& content() const { return content_; }
  const std::vector<JigsawPiecePtr>& pieces() const { return pieces_; }
  // The content's distance below the clip area's top: 0 at the start, negative scrolled up.
  double offset() const;
  // The vertical extent of the pieces and every shadow, the hidden ones too.
  double contentHeight() const;
  double slotHeight() const { return slotHeight_; }
  const engine::ObjectPtr& handle() const { return handle_; }
  const engine::ObjectPtr& track() const { return track_; }

  // Puts a piece back into the content on top of the others (the caller flies it to its slot).
  void putBack(const JigsawPiecePtr& piece);
  // Closes the gap the piece at `index` (from 1) leaves; the piece has left the content.
  void removePiece(int index);
  // Stops the per-frame work and lets go of the pieces.
  void clean();

 private:
  PieceTray() = default;
  void update();
  bool scrolls() const { return contentHeight() > height_; }
  void setOffset(double y);
  double clampOffset(double y) const;
  bool onStrip(const engine::TouchEvent& e);

  double height_ = 0, slotHeight_ = 0;
  std::vector<JigsawPiecePtr> pieces_;
  engine::GroupPtr group_, content_;
  std::shared_ptr<engine::Container> clip_;
  engine::ObjectPtr strip_, track_, handle_;
  // The touch that began on the strip: only it scrolls.
  bool dragging_ = false;
  int touchId_ = 0;
  double startX_ = 0, startY_ = 0, startOffset_ = 0, startTime_ = 0;
};

}  // namespace game
