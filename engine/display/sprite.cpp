#include "engine/display/sprite.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/canvas.h"

namespace engine {
namespace {
constexpr double kDisplayFrameMs = 1000.0 / 60;
}

Sprite::Sprite(ImageSheetPtr sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  // A sprite always has a sequence to stand on.
  if (sequences_.empty()) sequences_.push_back({.name = "", .frames = {1}});
  for (SpriteSequence& s : sequences_)
    if (s.frames.empty()) s.frames.push_back(1);
}

std::shared_ptr<Sprite> Sprite::construct(Group* parent, ImageSheetPtr sheet, std::vector<SpriteSequence> sequences) {
  if (!sheet) logLine("sprite without an image sheet");
  return makeIn<Sprite>(parent, std::move(sheet), std::move(sequences));
}

void Sprite::setSequence(const std::string& name) {
  for (size_t i = 0; i < sequences_.size(); ++i) {
    if (sequences_[i].name != name) continue;
    pause();
    if (sequence_ != i || index_ != 0) markRedraw();
    sequence_ = i;
    index_ = 0;
    elapsed_ = 0;
    passes_ = 0;
    ++changes_;
    return;
  }
  logLine("sprite has no sequence \"" + name + "\"");
}

void Sprite::play() {
  if (playing_ || removed()) return;
  // A finished sequence starts over.
  if (current().loopCount > 0 && passes_ >= current().loopCount) {
    if (index_ != 0) markRedraw();
    index_ = 0;
    elapsed_ = 0;
    passes_ = 0;
  }
  playing_ = true;
  App& app = App::current();
  playFrame_ = app.clock().frameCount();
  ticker_ = app.service<FrameListeners>().add(
      [this](const FrameTick& t) {
        if (t.frame != playFrame_) advance(t.frameTime);
      },
      token());
}

void Sprite::pause() {
  if (!playing_) return;
  playing_ = false;
  ++changes_;
  if (App::exists()) App::current().service<FrameListeners>().remove(ticker_);
  ticker_ = 0;
}

void Sprite::setFrame(int frame) {
  const int index = std::clamp(frame, 1, numFrames()) - 1;
  if (index != index_) markRedraw();
  index_ = index;
  elapsed_ = 0;
  ++changes_;
}

int Sprite::sheetFrame() const { return current().frames[size_t(index_)]; }

double Sprite::frameDuration() const {
  const SpriteSequence& s = current();
  return s.time > 0 ? s.time / double(s.frames.size()) : kDisplayFrameMs;
}

void Sprite::emit(SpritePhase phase) { animation.emit({phase, frame(), sheetFrame(), passes_}); }

void Sprite::advance(double ms) {
  if (!playing_ || timeScale_ <= 0) return;
  elapsed_ += ms * timeScale_;
  const int before = changes_;
  // Every frame passed raises its event, even when one display frame covers several.
  while (playing_ && changes_ == before) {
    const double duration = frameDuration();
    if (elapsed_ < duration) break;
    elapsed_ -= duration;
    if (index_ + 1 < numFrames()) {
      ++index_;
      markRedraw();
      emit(SpritePhase::Next);
      continue;
    }
    ++passes_;
    if (current().loopCount > 0 && passes_ >= current().loopCount) {
      elapsed_ = 0;
      pause();
      emit(SpritePhase::Ended);
      return;
    }
    if (index_ != 0) markRedraw();
    index_ = 0;
    emit(SpritePhase::Loop);
  }
}

Rect Sprite::selfBounds() const {
  std::optional<FrameView> v = sheet_ ? sheet_->view(sheetFrame()) : std::nullopt;
  return v ? Rect{0, 0, v->width, v->height} : Rect::none();
}

void Sprite::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (!sheet_ || !sheet_->texture()) return;
  std::optional<FrameView> v = sheet_->view(sheetFrame());
  if (!v) return;
  Color tint = fill;
  tint.a *= parentAlpha * static_cast<float>(alpha());
  Rect b = localBounds();
  Rect r{b.xMin + v->placement.xMin * b.width(), b.yMin + v->placement.yMin * b.height(),
         b.xMin + v->placement.xMax * b.width(), b.yMin + v->placement.yMax * b.height()};
  canvas.drawQuad(sheet_->texture().get(), world, r, v->uv, tint);
}

}  // namespace engine
