/*
 * Stacks the pieces and their shadows in a clipped column that scrolls by dragging or flicking.
 * The content group's y is the one scroll position: onStrip() and the tweens move it, and update()
 * reads it each frame to place the handle, or overwrites it to centre a column that fits. Slots
 * are numbered from 1, and removePiece() renumbers them as the pieces below close the gap. clean()
 * ends the frame updates and lets go of the pieces.
 */
#include "game/jigsaw/piece_tray.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"

namespace game {
namespace {

constexpr const char* kBase = "Assets/Interface/scroll-base.png";
constexpr const char* kTrack = "Assets/Interface/slider-bg.png";
constexpr const char* kHandle = "Assets/Interface/scroll-handle.png";
constexpr const char* kShadow = "Assets/Interface/jigsaw-shadow.png";
constexpr double kTrackX = 96.5, kGapMs = 500, kFlickTimeMs = 750;

engine::Tweens& tweens() { return engine::App::current().service<engine::Tweens>(); }

std::shared_ptr<engine::Image> topLeft(engine::Group* parent, const char* path, double w, double h) {
  auto image = engine::Image::construct(parent, path, w, h);
  image->anchorX = image->anchorY = 0;
  return image;
}

}  // namespace

std::shared_ptr<PieceTray> PieceTray::construct(std::vector<JigsawPiecePtr> pieces, double height) {
  std::shared_ptr<PieceTray> tray(new PieceTray());
  PieceTray& t = *tray;
  t.height_ = height;
  t.pieces_ = std::move(pieces);
  t.group_ = engine::Group::construct(nullptr);
  t.group_->name = "tray";

  // First in the group, so it lies beneath everything else; hidden, yet it takes touches from 30
  // above the tray to 70 below it.
  auto strip = engine::RectShape::construct(t.group_.get(), 0, -30, kWidth, height + 100);
  strip->anchorX = strip->anchorY = 0;
  strip->isVisible = false;
  strip->isHitTestable = true;
  strip->name = "strip";
  t.strip_ = strip;
  auto base = topLeft(t.group_.get(), kBase, kWidth, 384);
  base->setHeight(height);
  t.clip_ = engine::Container::construct(t.group_.get(), kWidth, height - kClipTop);
  t.clip_->anchorX = t.clip_->anchorY = 0;
  t.clip_->y = kClipTop;
  t.content_ = engine::Group::construct(t.clip_.get());
  t.content_->name = "content";
  t.track_ = topLeft(t.group_.get(), kTrack, 8, height - 15);
  t.track_->x = kTrackX, t.track_->y = kTrackTop;
  t.handle_ = topLeft(t.group_.get(), kHandle, 7, kHandleHeight);
  t.handle_->x = kTrackX, t.handle_->y = kTrackTop;

  // Shadows first, so that every piece lies above every shadow.
  for (size_t k = 0; k < t.pieces_.size(); ++k) {
    const auto& piece = t.pieces_[k];
    // The first piece's scaled height serves as the slot height for all: at 80, the slots start at
    // 0, 80 and 160.
    if (k == 0) t.slotHeight_ = piece->image->height() * piece->image->yScale;
    auto shadow = topLeft(t.content_.get(), kShadow, kShadowSide, kShadowSide);
    shadow->blendMode = engine::BlendMode::Multiply;
    shadow->y = double(k) * t.slotHeight_;
    piece->shadow = shadow;
  }
  for (size_t k = 0; k < t.pieces_.size(); ++k) {
    const auto& piece = t.pieces_[k];
    t.content_->insert(piece->image);
    piece->index = int(k) + 1;
    piece->oldx = kSlotLeft;
    piece->oldy = double(k) * t.slotHeight_;
    piece->image->x = piece->oldx, piece->image->y = piece->oldy;
  }

  // The listeners must not own the tray, which itself holds the group they hang on.
  std::weak_ptr<PieceTray> weak = tray;
  strip->addTouchListener(
      [weak](engine::TouchEvent& e) {
        if (auto self = weak.lock()) self->onStrip(e);
        return true;  // the strip swallows every touch
      },
      t.group_->token());
  engine::App::current().service<engine::FrameListeners>().add(
      [weak](const engine::FrameTick&) {
        if (auto self = weak.lock()) self->update();
      },
      t.group_->token());
  // Places the handle or centres the column before the first frame comes.
  t.update();
  return tray;
}

double PieceTray::offset() const { return content_->y; }

void PieceTray::setOffset(double y) { content_->y = y; }

// Measured from the children on every call, so it follows pieces that leave or are still sliding.
// Each child's y is taken as its top edge, and shadows count too.
double PieceTray::contentHeight() const {
  double top = 0, bottom = 0;
  bool any = false;
  for (const auto& child : content_->children()) {
    const double t = child->y, b = child->y + child->height() * std::abs(child->yScale.get());
    top = any ? std::min(top, t) : t;
    bottom = any ? std::max(bottom, b) : b;
    any = true;
  }
  return any ? bottom - top : 0;
}

// Needs content at least as tall as the tray, since std::clamp requires its low bound not to
// exceed the high one; onStrip() asks scrolls() first. Content of 400 in a tray of 300 gives -100
// to 0.
double PieceTray::clampOffset(double y) const { return std::clamp(y, -(contentHeight() - height_), 0.0); }

void PieceTray::update() {
  const double h = contentHeight();
  if (h > height_) {
    track_->isVisible = handle_->isVisible = true;
    // Runs from 0 at the top to 1 at the bottom; the check above keeps the divisor over zero. With
    // content 400, tray 300 and offset -50 it is 0.5.
    const double f = -offset() / (h - height_);
    handle_->y = std::max(kTrackTop, f * (height_ - kHandleHeight - 7));
  } else {
    track_->isVisible = handle_->isVisible = false;
    // Content of 200 in a tray of 300 rests at 50. This repeats each frame, so a column that has
    // just become short enough is centred without further calls.
    setOffset((height_ - h) / 2);
  }
}

bool PieceTray::onStrip(const engine::TouchEvent& e) {
  if (!scrolls()) {
    // Ends a drag whose tray stopped scrolling meanwhile, so it cannot resume later.
    dragging_ = false;
    return true;
  }
  switch (e.phase) {
    case engine::TouchPhase::Began:
      // A finger put down stops a running slide, which would otherwise keep moving the content
      // under it.
      tweens().cancel(*content_);
      dragging_ = true;
      touchId_ = e.id;
      startX_ = e.x, startY_ = e.y, startOffset_ = offset(), startTime_ = e.time;
      break;
    case engine::TouchPhase::Moved:
      // Only the touch that began here: one from elsewhere sliding over scrolls nothing.
      if (!dragging_ || e.id != touchId_ || e.xStart != startX_ || e.yStart != startY_) break;
      // Reckoned from the offset at the start, not the last event, so clamping at an end adds up
      // no error.
      setOffset(clampOffset(startOffset_ - (startY_ - e.y)));
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled: {
      if (!dragging_ || e.id != touchId_ || e.xStart != startX_ || e.yStart != startY_) break;
      dragging_ = false;
      if (e.time - startTime_ >= kFlickMs) break;
      // The flick carries on for three times the distance moved: 40 downwards gives s = -1 and a
      // target 120 above the current offset value, clamped to 0.
      const double d = std::abs(startY_ - e.y), s = e.y > startY_ ? -1 : 1;
      tweens().to(content_, {.props = {{engine::Prop::Y, clampOffset(offset() - 3 * d * s)}},
                             .time = kFlickTimeMs, .transition = engine::Easing("outExpo")});
      break;
    }
  }
  return true;
}

// Sets no position; the picture joins at the end of the group, above the shadows.
void PieceTray::putBack(const JigsawPiecePtr& piece) { content_->insert(piece->image); }

// Changes the list and the slots only; the removed piece's own picture and shadow are left to the
// caller. Taking 2 out of 4 makes pieces 3 and 4 into 2 and 3. An index out of range does nothing.
void PieceTray::removePiece(int index) {
  const int m = int(pieces_.size());
  if (index < 1 || index > m) return;
  double newHeight = contentHeight();
  if (index < m) {
    for (int k = index; k < m; ++k) {
      const auto& piece = pieces_[size_t(k)];  // the piece at k + 1 takes slot k
      piece->index = k;
      // The slot is final at once, while the picture takes kGapMs to reach it.
      piece->oldy = double(k - 1) * slotHeight_;
      const engine::Easing ease("outExpo");
      tweens().to(piece->image, {.props = {{engine::Prop::Y, piece->oldy}}, .time = kGapMs, .transition = ease});
      if (piece->shadow)
        tweens().to(piece->shadow, {.props = {{engine::Prop::Y, piece->oldy}}, .time = kGapMs, .transition = ease});
    }
    // The pieces below have only begun to move, so the measured height still includes the gap.
    // After the last piece nothing moves up, and the measured height stands.
    newHeight -= slotHeight_;
  }
  // Keeps the bottom from showing empty space: tray 300, new height 320 and offset -100 slide to
  // -20, while an offset of -10 stays. A column that already fits is left to update().
  if (contentHeight() > height_)
    tweens().to(content_, {.props = {{engine::Prop::Y, std::min(0.0, std::max(height_ - newHeight, offset()))}},
                           .time = kGapMs, .transition = engine::Easing("outExpo")});
  // The list keeps slot order: the one that left goes, the rest move up one.
  pieces_.erase(pieces_.begin() + (index - 1));
}

void PieceTray::clean() {
  engine::App::current().service<engine::FrameListeners>().removeOwnedBy(group_->token());
  pieces_.clear();
}

}  // namespace game
