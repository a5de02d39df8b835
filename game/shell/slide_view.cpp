/*
 * Moves a set of slides sideways so that one stands in the centre and its neighbours wait just off
 * the screen. Touches from the slide area, or handed on through followTouch(), go to slideDrag(),
 * which shifts the slides with the finger and at the end steps or snaps back. Steps and jumps
 * share current_, counted from 1, and change it before the neighbours are placed and the dots
 * redrawn. Named places are turned into x values by xFor() alone, so tweens and direct placing
 * agree.
 */
#include "game/shell/slide_view.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/press_feedback.h"
#include "game/services/globals.h"
#include "game/shell/side_pages.h"

namespace game {
namespace {

// Centre anchors and y 0 put each item's middle on the row's own line, so dots and arrows of
// different sizes stay level.
std::shared_ptr<engine::Image> rowImage(engine::Group* row, const std::string& file, double size, double x) {
  auto image = engine::Image::construct(row, std::string(kParentsArt) + file, size, size);
  image->anchorX = image->anchorY = 0.5;
  image->x = x;
  image->y = 0;
  return image;
}

void playSwipe() {
  if (auto& sound = globals().sound_controls) sound->play_effect("swipe");
}

}  // namespace

std::shared_ptr<SlideView> SlideView::construct(std::vector<engine::GroupPtr> slides, SlideViewOptions options) {
  if (slides.empty()) {
    engine::logLine("slide view: no slides to show");
    return nullptr;
  }
  auto v = std::make_shared<SlideView>();
  v->name = "slide view";
  v->slides_ = std::move(slides);
  v->options_ = std::move(options);
  const engine::Rect screen = actualContent();
  v->screenWidth_ = screen.width();
  // Only the invisible area uses this height; a background image keeps its own size, and the row
  // is then centred on that.
  const double areaHeight = screen.height() - v->options_.topMargin - v->options_.bottomMargin;

  if (!v->options_.background.empty()) {
    auto image = engine::Image::construct(v.get(), v->options_.background);
    image->anchorX = image->anchorY = 0;
    v->slideArea = image;
  } else {
    auto area = engine::RectShape::construct(v.get(), 0, 0, screen.width(), areaHeight);
    area->anchorX = area->anchorY = 0;
    area->fill = {0, 0, 0, 1};
    area->setAlpha(0.01);  // invisible, yet it takes touches
    v->slideArea = area;
  }
  v->slideArea->x = v->slideArea->y = 0;
  v->slideArea->name = "slide area";

  // Slides are inserted after the area, so they lie above it; the first starts in the centre and
  // the others wait on the right.
  for (size_t i = 0; i < v->slides_.size(); ++i) {
    v->insert(v->slides_[i]);
    v->put(int(i) + 1, i == 0 ? Place::Centre : Place::RightRest);
  }
  if (v->options_.showpage) v->buildRow(v->slideArea->width(), v->slideArea->height());
  // Draws the dots without going through setSlideNumber(), so building the view emits no onSlide.
  v->showSlideNumber();
  v->x = 0;
  v->y = v->options_.topMargin;

  // A bare pointer, because the view holds the area and the area holds the listener: a shared
  // pointer here would keep the view alive for ever.
  SlideView* self = v.get();
  v->areaListener_ = v->slideArea->addTouchListener([self](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began)
      engine::App::current().service<engine::Input>().setFocus(self->slideArea.get(), e.id);
    return self->slideDrag(e);
  });
  return v;
}

void SlideView::buildRow(double areaWidth, double areaHeight) {
  row = engine::Group::construct(this);
  row->name = "slide dots";
  const double n = double(slides_.size());
  for (size_t i = 0; i < slides_.size(); ++i) {
    const double x = kDotFirst + kDotStep * double(i + 1);
    inactiveDots.push_back(rowImage(row.get(), "pg-inactive.png", kDotSize, x));
    activeDots.push_back(rowImage(row.get(), "pg-active.png", kDotSize, x));
  }
  const double lastDot = kDotFirst + kDotStep * n;
  double left = kDotFirst + kDotStep - kDotSize / 2, right = lastDot + kDotSize / 2;
  if (options_.shownav) {
    prevArrow = rowImage(row.get(), "prev.png", kArrowSize, 0);
    prevArrow->name = "slide prev";
    nextArrow = rowImage(row.get(), "next.png", kArrowSize, lastDot + kNextAfterDot);
    nextArrow->name = "slide next";
    left = -kArrowSize / 2;
    right = nextArrow->x + kArrowSize / 2;
    auto arrow = [this](bool next) {
      return PressFeedback{.inset = kTabInset, .tapSlop = kTapSlop, .onTap = [this, next] {
                             playSwipe();
                             next ? slideNext() : slidePrevious();
                           }};
    };
    prevListener_ = attachPressFeedback(*prevArrow, arrow(false));
    nextListener_ = attachPressFeedback(*nextArrow, arrow(true));
  }
  // The row's items stand centred across the slide area.
  row->x = (areaWidth - (right - left)) / 2 - left;
  row->y = areaHeight / 2 + kRowDrop;
}

// Gives the x that puts a slide's visible bounds at a place. For a screen 480 wide and a slide 400
// wide with xMin 0, Centre gives 40, JumpStart 20, RightRest 540, LeftRest -460 and FarLeft -440.
// The two rest places are 500 from the centre, a screen width plus kSlidePad. Taking off xMin
// allows for content that does not start at the slide's origin: with xMin -200 the centre is x
// 240.
double SlideView::xFor(const engine::Group& slide, Place place) const {
  const engine::Rect b = slide.localBounds();
  const double w = b.empty() ? 0 : b.width(), W = screenWidth_;
  double left = 0;
  switch (place) {
    case Place::Centre: left = W / 2 - w / 2; break;
    case Place::RightRest: left = 1.5 * W + kSlidePad - w / 2; break;
    case Place::LeftRest: left = -(W / 2 + kSlidePad + w / 2); break;
    case Place::FarLeft: left = -W / 2 - w / 2; break;
    case Place::JumpStart: left = W / 2 - kSlidePad - w / 2; break;
  }
  return left - (b.empty() ? 0 : b.xMin);
}

void SlideView::put(int index, Place place) {
  auto& s = slide(index);
  s->x = xFor(*s, place);
}

void SlideView::tweenTo(int index, Place place, bool settle) {
  auto& s = slide(index);
  engine::tweens().cancel(*s);  // an older move of this slide gives way
  engine::TweenParams p{.props = {{engine::Prop::X, xFor(*s, place)}}, .time = kStepMs, .transition = "outExpo"};
  // A jump moves up to three slides at once; the first of them to finish ends the busy time.
  if (settle) p.onComplete = [this](engine::DisplayObject&) { jumpBusy_ = false; };
  lastTween_ = engine::tweens().to(*s, std::move(p));
  lastTweenSettles_ = settle;
}

// Handles one touch from start to end. startX_ stays put and gives the whole distance at the end,
// while lastX_ follows the finger and gives each small move. Both the area's listener and
// followTouch() come here.
bool SlideView::slideDrag(const engine::TouchEvent& e) {
  // followTouch() can still be called after cleanUp() has removed the area's listener, so the
  // check is needed here too.
  if (cleaned_) return true;
  switch (e.phase) {
    case engine::TouchPhase::Began:
      startX_ = lastX_ = e.x;
      following_ = true;
      break;
    case engine::TouchPhase::Moved: {
      // Moves and ends with no start before them are ignored, since startX_ and lastX_ would be
      // left over from an older touch.
      if (!following_) break;
      if (lastTween_ && engine::tweens().isRunning(lastTween_)) {
        engine::tweens().cancel(lastTween_);
        // A cancelled settle will not run to its end and clear the flag, so it is cleared here;
        // otherwise quickJumpTo() could go on refusing.
        if (lastTweenSettles_) jumpBusy_ = false;
      }
      const double dx = e.x - lastX_;
      // Only the current slide and its neighbours follow the finger, as no others can come into
      // view; the range check covers the first and last slide.
      for (int i = current_ - 1; i <= current_ + 1; ++i)
        if (i >= 1 && i <= slideCount()) slide(i)->x += dx;
      lastX_ = e.x;
      break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled: {
      if (!following_) break;
      following_ = false;
      const double distance = e.x - startX_;
      // A touch from 300 to 250 gives -50 and steps on; one to 260 gives exactly -40 and snaps
      // back. A long drag past the first or last slide snaps back as well.
      if (distance < -kSwipe && current_ < slideCount()) {
        slideNext();
        playSwipe();
      } else if (distance > kSwipe && current_ > 1) {
        slidePrevious();
        playSwipe();
      } else {
        slideSnapBack();
      }
      break;
    }
  }
  return true;
}

void SlideView::followTouch(const engine::TouchEvent& e) { slideDrag(e); }

// Both tweens start while current_ still names the outgoing slide. The number then moves on, and
// placeNeighbours() works from the new one: going from 2 to 3 of 4, slide 2 is still moving and is
// left alone, while slide 4 is put on the right.
void SlideView::slideNext() {
  if (current_ >= slideCount()) return;
  tweenTo(current_, Place::LeftRest, false);
  tweenTo(current_ + 1, Place::Centre, false);
  ++current_;
  placeNeighbours();
}

void SlideView::slidePrevious() {
  if (current_ <= 1) return;
  tweenTo(current_, Place::RightRest, false);
  tweenTo(current_ - 1, Place::Centre, false);
  --current_;
  placeNeighbours();
}

// Serves both a drag that was too short and the settle after a jump. It leaves current_ alone and
// emits nothing.
void SlideView::slideSnapBack() {
  tweenTo(current_, Place::Centre, true);
  if (current_ > 1) tweenTo(current_ - 1, Place::LeftRest, true);
  if (current_ < slideCount()) tweenTo(current_ + 1, Place::RightRest, true);
}

void SlideView::placeNeighbours() {
  // A neighbour that a step still moves finishes that move.
  for (int i : {current_ - 1, current_ + 1}) {
    if (i < 1 || i > slideCount() || engine::tweens().countOn(*slide(i)) > 0) continue;
    put(i, i < current_ ? Place::LeftRest : Place::RightRest);
  }
  setSlideNumber();
}

void SlideView::showSlideNumber() {
  // Without showpage the dot lists are empty and the arrows null, so nothing here is touched.
  for (size_t i = 0; i < activeDots.size(); ++i) {
    const bool current = int(i) + 1 == current_;
    activeDots[i]->isVisible = current;
    inactiveDots[i]->isVisible = !current;
  }
  if (prevArrow) prevArrow->isVisible = current_ > 1;
  if (nextArrow) nextArrow->isVisible = current_ < slideCount();
}

void SlideView::setSlideNumber() {
  showSlideNumber();
  onSlide.emit(current_);
}

// Sets the slides up for a jump without showing it. For a jump to 3 of 5, slides 1 and 2 go to
// FarLeft, 3 to JumpStart, and 4 and 5 to RightRest.
void SlideView::placeForJump(int index) {
  for (int i = 1; i <= slideCount(); ++i) {
    // A tween left running would overwrite the x set on the next line.
    engine::tweens().cancel(*slide(i));
    put(i, i < index ? Place::FarLeft : i > index ? Place::RightRest : Place::JumpStart);
  }
  current_ = index;
}

bool SlideView::quickJumpTo(int index) {
  // The busy check comes before the range check, so a refusal during a settle writes no log line.
  if (jumpBusy_) return false;
  if (index < 1 || index > slideCount()) {
    engine::logLine("slide view: no slide " + std::to_string(index));
    return false;
  }
  jumpBusy_ = true;
  placeForJump(index);
  // This relies on placeForJump() having set current_ to the target, which it draws to the centre.
  slideSnapBack();
  setSlideNumber();
  return true;
}

void SlideView::jumpToImage(int index) {
  if (index < 1 || index > slideCount()) {
    engine::logLine("slide view: no slide " + std::to_string(index));
    return;
  }
  placeForJump(index);
  placeNeighbours();
}

void SlideView::cleanUp() {
  cleaned_ = true;
  following_ = false;
  slideArea->removeTouchListener(areaListener_);
  if (prevArrow) prevArrow->removeTouchListener(prevListener_);
  if (nextArrow) nextArrow->removeTouchListener(nextListener_);
}

}  // namespace game
