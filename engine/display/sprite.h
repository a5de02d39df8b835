#pragma once
// A frame-animated sprite: named sequences over the frames of one image sheet, played
// on the frame clock.
//
//   auto s = Sprite::construct(group, sheet, {{.name = "run", .frames = {23, 24, 25}, .time = 600}});
//   s->animation.connect(owner, [](const SpriteEvent& e) { if (e.phase == SpritePhase::Loop) ... });
//   s->play();
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/frame_listeners.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "engine/gfx/image_sheet.h"

namespace engine {

struct SpriteSequence {
  std::string name;
  std::vector<int> frames;  // sheet frame numbers in playing order; repeats hold a frame
  double time = 0;          // ms for one pass; 0: one display frame (1/60 s) per frame
  int loopCount = 0;        // passes; 0 = endless
};

enum class SpritePhase {
  Next,   // the sprite moved to another frame of its sequence
  Loop,   // a pass ended and the next one begins
  Ended,  // the last pass ended; the sprite holds its last frame and stops
};

struct SpriteEvent {
  SpritePhase phase;
  int frame;      // place in the sequence, from 1
  int sheetFrame; // the sheet's frame number shown
  int pass;       // passes completed so far
};

class Sprite : public DisplayObject {
 public:
  // Starts on the first sequence, at its first frame, not playing. The sprite keeps its
  // own copy of the sequences.
  static std::shared_ptr<Sprite> construct(Group* parent, ImageSheetPtr sheet, std::vector<SpriteSequence> sequences);

  // Switches to a sequence at its first frame and stops; an unknown name logs one line
  // and changes nothing.
  void setSequence(const std::string& name);
  const std::string& sequence() const { return current().name; }
  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  // Jumps to a place in the sequence (from 1, clamped) without raising an event.
  void setFrame(int frame);
  int frame() const { return index_ + 1; }
  int sheetFrame() const;
  int numFrames() const { return int(current().frames.size()); }
  // Speed factor of the animation; changing it keeps the frame shown.
  void setTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0; }
  double timeScale() const { return timeScale_; }

  Signal<const SpriteEvent&> animation;

  Rect selfBounds() const override;
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;

  // Public for make_shared; use construct().
  Sprite(ImageSheetPtr sheet, std::vector<SpriteSequence> sequences);

 private:
  const SpriteSequence& current() const { return sequences_[sequence_]; }
  double frameDuration() const;
  void advance(double ms);
  void emit(SpritePhase phase);

  ImageSheetPtr sheet_;
  std::vector<SpriteSequence> sequences_;
  size_t sequence_ = 0;
  int index_ = 0;       // place in the sequence, from 0
  double elapsed_ = 0;  // ms into the current frame, in sequence time
  int passes_ = 0;
  double timeScale_ = 1;
  bool playing_ = false;
  FrameListenerId ticker_ = 0;
  uint64_t playFrame_ = 0;  // the frame play() was called in: its tick does not count
  int changes_ = 0;         // bumped by every jump, so a listener's jump ends the catch-up
};

}  // namespace engine
