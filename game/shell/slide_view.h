#pragma once
// The horizontal slide view of the side pages: one of several screen-wide slides at a
// time; a drag of more than 40 units, or a tap on an arrow, steps to the next or previous
// slide; a row of page dots shows where one is; the owner can jump to a slide. It reports
// the slide shown with onSlide (not when a drag merely settles back).
//
// Each slide view keeps its own state. While a jump settles, quickJumpTo answers false;
// the settle ending, or a drag cancelling it, ends that, so a swipe during a jump never
// leaves the owner's buttons dead.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "engine/anim/tweens.h"

namespace engine {
struct TouchEvent;
}

namespace game {

struct SlideViewOptions {
  bool shownav = false;     // the previous and next arrows, at the ends of the dot row
  bool showpage = false;    // the page dots
  std::string background;   // an image under the slides; none: an invisible area that takes touches
  double topMargin = 0, bottomMargin = 0;
};

class SlideView : public engine::Group {
 public:
  static constexpr double kSlidePad = 20, kSwipe = 40, kStepMs = 400, kTapSlop = 15;
  static constexpr double kArrowSize = 24.75, kDotSize = 12, kRowDrop = 220, kDotFirst = 20, kDotStep = 16,
                          kNextAfterDot = 32;

  // At least one slide (else one console line and nothing).
  static std::shared_ptr<SlideView> construct(std::vector<engine::GroupPtr> slides, SlideViewOptions options);

  // Jumps to a slide (from 1): the slides before it go far left, those after it to the
  // right, the target 20 left of the centre, from where it settles. False, changing
  // nothing, while an earlier jump still settles.
  bool quickJumpTo(int index);
  // The same placement at once, without the settle.
  void jumpToImage(int index);
  // Drags and arrow taps do nothing afterwards.
  void cleanUp();
  // For a slide's control that keeps its touch itself (a banner, a touch area): hands
  // each phase on, so that the same touch drags the slides.
  void followTouch(const engine::TouchEvent& e);

  int currentSlide() const { return current_; }
  bool jumpBusy() const { return jumpBusy_; }
  int slideCount() const { return int(slides_.size()); }
  const engine::GroupPtr& slide(int index) const { return slides_[size_t(index - 1)]; }

  engine::Signal<int> onSlide;

  engine::ObjectPtr slideArea;
  engine::GroupPtr row;  // the dots and arrows; null without showpage
  std::shared_ptr<engine::Image> prevArrow, nextArrow;
  std::vector<std::shared_ptr<engine::Image>> activeDots, inactiveDots;

 private:
  enum class Place { Centre, RightRest, LeftRest, FarLeft, JumpStart };
  double xFor(const engine::Group& slide, Place place) const;
  void put(int index, Place place);
  void tweenTo(int index, Place place, bool settle);
  bool slideDrag(const engine::TouchEvent& e);
  void slideNext();
  void slidePrevious();
  void slideSnapBack();
  void placeNeighbours();
  void setSlideNumber();
  void showSlideNumber();
  void placeForJump(int index);
  void buildRow(double areaWidth, double areaHeight);

  std::vector<engine::GroupPtr> slides_;
  SlideViewOptions options_;
  double screenWidth_ = 0;
  int current_ = 1;
  engine::TweenId lastTween_ = 0;
  bool lastTweenSettles_ = false;
  bool following_ = false;
  double startX_ = 0, lastX_ = 0;
  bool jumpBusy_ = false, cleaned_ = false;
  int areaListener_ = 0, prevListener_ = 0, nextListener_ = 0;
};

}  // namespace game
