/*
 * Shows a puzzle piece as a plain rectangle until its rig is prepared, then hides the rectangle
 * and puts the rig in its place. Playing steps the rig from a frame listener; the track loops by
 * itself, and the completion handler only counts loops and clears the running flag, which makes
 * the ticks idle.
 */
#include "game/kit/characters/mascot_piece.h"

#include <cmath>

#include "game/kit/characters/mascot_rig.h"
#include "game/services/theme_paths.h"

namespace game {

std::string pieceRigFolder(const std::string& name) { return puzzleFolder(name) + "Animation"; }

std::shared_ptr<MascotPiece> MascotPiece::construct(engine::Group* parent, std::string name, std::string folder,
                                                    double w, double h, double scale) {
  auto p = engine::makeIn<MascotPiece>(parent, std::move(name), std::move(folder), scale);
  p->placeholder_ = engine::RectShape::construct(p.get(), 0, 0, w, h);
  p->placeholder_->anchorX = p->placeholder_->anchorY = 0.5;
  return p;
}

void MascotPiece::prepareAnimation() {
  prepareAnimation(engine::loadRig(
      {.folder = folder_, .atlas = name_ + ".atlas", .skeleton = name_ + ".json", .scale = scale_, .flipY = true,
       .defaultMix = kMix}));
}

void MascotPiece::prepareAnimation(engine::Rig rig) {
  clean();
  placeholder_->isVisible = false;
  rig_ = std::move(rig);
  if (!rig_.loaded) return;  // the loader said why; the piece stays empty
  rig_.state->defaultMix = kMix;
  rig_.state->onComplete.connect(rigLife_, [this](engine::TrackEntry& e) {
    if (e.track != 0) return;
    // Counted from 0 and restarted at 1: three loops the first run, two each later one.
    if (loops_ >= 2) {
      running_ = false;
      loops_ = 1;
    } else {
      ++loops_;
    }
  });
  rig_.state->setAnimation(0, kClip, true);
  auto group = rig_.skeleton->group();
  group->name = name_ + ".json";
  insert(group);
  clock_.reset();
  rig_.step(0);
  // Lay the rig's bounds over the placeholder's top-left corner.
  engine::Rect want = placeholder_->contentBounds(), got = group->contentBounds();
  if (!got.empty()) {
    // Both corners are turned into this group's coordinates before they are compared, because
    // group->x and y are set in that space. With the rig at (-40, -30) and the placeholder at
    // (-50, -50), the rig moves by -10 and -20.
    engine::Point from = contentToLocal(got.xMin, got.yMin), to = contentToLocal(want.xMin, want.yMin);
    group->x += to.x - from.x;
    group->y += to.y - from.y;
    graphics_ = {int(std::floor(got.width())), int(std::floor(got.height()))};
  }
}

void MascotPiece::playAnimation() {
  // Without a loaded rig this does nothing, and no end is reported to the caller.
  if (running_ || !rig_.loaded) return;
  running_ = true;
  playSound();
  if (!ticker_) ticker_ = engine::frameListeners().add([this](const engine::FrameTick&) { tick(); }, token());
}

void MascotPiece::tick() {
  // The clock is read only while running, so a stopped piece keeps its pose and resumes without a
  // jump.
  if (running_ && rig_.loaded) rig_.step(clock_.next());
}

void MascotPiece::clean() {
  running_ = false;
  dropRig(rig_, rigLife_, ticker_);
}

}  // namespace game
