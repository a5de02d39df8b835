/*
 * Scrolls by moving a content group against the scroll distance, driven by touches and then by a
 * per-frame glide. A drag is measured from where it began, and its recent samples give the release
 * speed. The release starts a glide that either coasts with friction or springs back from an
 * overshoot, and it removes its own frame listener at rest. A new touch or scrollTo stops the
 * glide first, so two sources never move the content at once.
 */
#include "engine/widget/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kSampleWindowMs = 100;  // the speed of a release is the last 0.1 s of the drag
constexpr double kRestSpeed = 0.01;      // units per ms below which a glide ends
constexpr double kSpringPerFrame = 0.75; // share of the overshoot left after each frame

}  // namespace

std::shared_ptr<ScrollView> ScrollView::construct(Group* parent, ScrollViewOptions options) {
  auto v = makeIn<ScrollView>(parent, options);
  v->build();
  return v;
}

void ScrollView::build() {
  anchorX = anchorY = 0;
  x = options_.left;
  y = options_.top;
  // A touch area under the content, so that gaps between rows scroll too.
  background_ = RectShape::construct(this, 0, 0, options_.width, options_.height);
  background_->anchorX = background_->anchorY = 0;
  background_->fill = options_.background;
  background_->isVisible = !options_.hideBackground;
  // The background may be invisible, so it is marked to take touches regardless.
  background_->isHitTestable = true;
  content_ = Group::construct(this);
  addTouchListener([this](TouchEvent& e) { return onTouch(e); }, token());
}

void ScrollView::insert(const ObjectPtr& child) { content_->insert(child); }

double ScrollView::maxScroll() const {
  // Without a fixed height the content's lower edge counts. Content reaching 1000 in a view 400
  // high scrolls by 600; content shorter than the view gives 0.
  double extent = options_.scrollHeight > 0 ? options_.scrollHeight : std::max(0.0, content_->localBounds().yMax);
  return std::max(0.0, extent - height());
}

// Does not clamp, because drags and the spring need positions beyond the ends; callers set the
// bounds.
void ScrollView::setScroll(double y) {
  scroll_ = y;
  content_->y = -y;
}

void ScrollView::scrollTo(double y) {
  stopGlide();
  setScroll(std::clamp(y, 0.0, maxScroll()));
}

bool ScrollView::handOff(const TouchEvent& e, double threshold) {
  if (e.phase != TouchPhase::Moved) return false;
  // Either axis counts, so a sideways drag is handed over as well.
  if (std::abs(e.x - e.xStart) <= threshold && std::abs(e.y - e.yStart) <= threshold) return false;
  takeFocus(e);
  return true;
}

void ScrollView::takeFocus(const TouchEvent& e) { App::current().service<Input>().handOffFocus(this, e); }

bool ScrollView::onTouch(TouchEvent& e) {
  Input& input = App::current().service<Input>();
  switch (e.phase) {
    case TouchPhase::Began:
      stopGlide();
      if (input.focus(e.id) != this) input.setFocus(this, e.id);
      dragStartY_ = e.y;
      dragStartScroll_ = scroll_;
      samples_ = {{e.time, e.y}};
      break;
    case TouchPhase::Moved: {
      // Measured from the start of the drag rather than the last move, so halving past an end does
      // not build up. From scroll 0, a finger 40 units down gives -40, shown as -20.
      double wanted = dragStartScroll_ - (e.y - dragStartY_), top = maxScroll();
      // Past an end the content follows the finger at half speed.
      if (wanted < 0) wanted /= 2;
      if (wanted > top) wanted = top + (wanted - top) / 2;
      setScroll(wanted);
      samples_.push_back({e.time, e.y});
      std::erase_if(samples_, [&](const Sample& s) { return s.time < e.time - kSampleWindowMs; });
      break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
      if (input.focus(e.id) == this) input.clearFocus(e.id);
      double speed = 0;
      // Trimmed again at the release: if the finger rested before lifting, the old samples go, and
      // fewer than two leave the speed at 0.
      std::erase_if(samples_, [&](const Sample& s) { return s.time < e.time - kSampleWindowMs; });
      // The time check prevents a division by zero. A finger going from y 300 to 260 in 50 ms
      // gives 0.8, positive because moving up scrolls down.
      if (samples_.size() >= 2 && samples_.back().time > samples_.front().time)
        speed = -(samples_.back().y - samples_.front().y) / (samples_.back().time - samples_.front().time);
      samples_.clear();
      startGlide(speed);
      break;
    }
  }
  return true;
}

void ScrollView::startGlide(double velocity) {
  stopGlide();
  // Set after stopGlide, which zeroes the velocity.
  velocity_ = velocity;
  glide_ = frameListeners().add([this](const FrameTick& t) { glideStep(t.frameTime); }, token());
  // Zero time makes both decay factors 1, so this mainly runs the rest check below; it needs
  // glide_ already set to remove the listener.
  glideStep(0);  // a view already at rest inside its bounds needs no frames
}

void ScrollView::stopGlide() {
  if (glide_) frameListeners().remove(glide_);
  glide_ = 0;
  velocity_ = 0;
}

void ScrollView::glideStep(double ms) {
  double top = maxScroll(), frames = ms / kFrameMs;
  double bound = std::clamp(scroll_, 0.0, top);
  if (scroll_ != bound) {
    // Over an end: spring back, whatever the speed.
    velocity_ = 0;
    // The power scales the decay to the frame's length. An overshoot of 20 becomes 15 after one
    // 1/60 s frame and 11.25 after two; below 0.5 it snaps to the end, since decay alone would
    // never reach it.
    double left = (scroll_ - bound) * std::pow(kSpringPerFrame, frames);
    setScroll(std::abs(left) < 0.5 ? bound : bound + left);
  } else {
    setScroll(std::clamp(scroll_ + velocity_ * ms, 0.0, top));
    velocity_ *= std::pow(options_.friction, frames);
    if ((scroll_ == 0 && velocity_ < 0) || (scroll_ == top && velocity_ > 0)) velocity_ = 0;  // glided into an end
  }
  // An overshoot keeps the glide running even at zero velocity, until the spring has brought it
  // back.
  if (scroll_ == std::clamp(scroll_, 0.0, top) && std::abs(velocity_) < kRestSpeed) {
    frameListeners().remove(glide_);
    glide_ = 0;
    velocity_ = 0;
  }
}

}  // namespace engine
