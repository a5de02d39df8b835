/*
 * Lays pages side by side on a strip and turns swipes, arrow taps and dot taps into moves of that
 * strip. Input ends in jumpToSlide, directly from a dot and through next or previous from an arrow
 * or a long enough drag; it slides the strip, updates dots and arrows, shifts peeking neighbours
 * and raises onSlideJump. The current page, counted from 1, is the state these paths share.
 * Building goes in a fixed order: pages and dots, then the place of the dots row, then the arrows,
 * because the later steps measure the earlier ones.
 */
#include "game/kit/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"

namespace game {
namespace {

using engine::Prop;

// A transparent rectangle that still receives touches.
void touchArea(engine::Group* parent, double w, double h) {
  auto r = engine::RectShape::construct(parent, 0, 0, w, h);
  r->anchorX = r->anchorY = 0;
  r->x = r->y = 0;
  r->setAlpha(0);
  r->isHitTestable = true;
}

ButtonPtr quietButton(engine::Group* parent, const char* frame) {
  return Button::constructFromSheet({.off = frame, .on = frame, .parent = parent, .sc = 1, .ignoreSound = true});
}

std::shared_ptr<engine::Image> picture(engine::Group* parent, const std::string& file, double w, double h) {
  auto image = engine::Image::construct(parent, file, w, h);
  image->anchorX = image->anchorY = 0;
  image->x = image->y = 0;
  return image;
}

}  // namespace

std::shared_ptr<Slider> Slider::construct() {
  engine::logLine("invalid slider config");
  return nullptr;
}

std::shared_ptr<Slider> Slider::construct(SliderOptions options) {
  // An empty list has to stop here: the code below and the height getters take the first page and
  // the first dot without checking.
  if (options.images.empty()) return construct();
  auto s = std::make_shared<Slider>();
  Slider* self = s.get();
  s->name = "slider";
  s->options_ = std::move(options);
  const engine::Rect area = actualContent();
  // Pages of w by h when w is given, else of the full content area.
  const bool sized = s->options_.w.has_value();
  s->width_ = sized ? *s->options_.w : area.width();
  // A height given without a width is ignored; the content area then sets both.
  s->height_ = sized ? s->options_.h.value_or(area.height()) : area.height();
  const double w = s->width_, h = s->height_;
  const auto& pictures = s->options_.pictures;

  touchArea(self, w, h);
  s->strip = engine::Group::construct(self);
  s->strip->name = "slider strip";
  s->strip->y = s->options_.slideTopPadding.value_or(0);
  s->dotsRow = engine::Group::construct(self);

  for (size_t i = 0; i < s->options_.images.size(); ++i) {
    auto page = engine::makeIn<SliderPage>(s->strip.get());
    page->x = w * double(i);
    touchArea(page.get(), w, h);
    page->content = s->options_.images[i];
    page->insert(page->content);
    engine::DisplayObject& c = *page->content;
    const engine::Rect lb = c.localBounds();
    // Centres the content whatever its anchor, by cancelling the offset of its left edge. On a
    // page 320 wide, content with local bounds from -50 to 50 at scale 1 gets (320 - 100) / 2 + 50
    // = 160.
    page->restX = (w - lb.width() * c.xScale) / 2 - lb.xMin * c.xScale;
    page->restY = (h - lb.height() * c.yScale) / 2 - lb.yMin * c.yScale;
    // One scale stands for both axes: the move back to rest writes it to xScale and yScale alike.
    page->restScale = c.xScale;
    c.x = page->restX, c.y = page->restY;
    s->pages.push_back(page);

    Dot dot;
    dot.group = engine::Group::construct(s->dotsRow.get());
    if (pictures) {
      dot.on = picture(dot.group.get(), pictures->currentDot, pictures->dotWidth, pictures->dotHeight);
      dot.off = picture(dot.group.get(), pictures->otherDot, pictures->dotWidth, pictures->dotHeight);
    } else {
      dot.on = quietButton(dot.group.get(), "button-pagination-on");
      dot.off = quietButton(dot.group.get(), "button-pagination-off");
    }
    dot.group->x = (dot.off->width() + s->options_.pagination_padding) * double(i);
    const int number = int(i) + 1;
    auto marked = std::make_shared<bool>(false);  // once pressed, every later end over it counts
    int id = dot.group->addTouchListener([self, number, marked](engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Began) *marked = true;
      if (e.phase == engine::TouchPhase::Ended && *marked) {
        // Half of slideTime per page crossed, capped at slideTime. With 400 ms, going from page 1
        // to 2 takes 200 and to page 3 or beyond 400; a tap on the current page's dot gives 0,
        // which moves at once.
        const double t = std::min(std::abs(self->current_ - number) * self->options_.slideTime * 0.5,
                                  self->options_.slideTime);
        self->jumpToSlide(number, t);
        playKitEffect("swipe");
      }
      return true;
    });
    s->handlers_.push_back({dot.group.get(), id});
    s->dots.push_back(dot);
  }

  const auto& first = s->dots.front();
  const auto& last = s->dots.back();
  const double dotW = first.off->width(), dotH = first.off->height();
  const double rowWidth = last.group->x + dotW;
  s->dotsRow->x = (w - rowWidth) / 2;
  // Needs page 1 to be in place already, since its content's bottom edge sets the height of the
  // row.
  s->dotsRow->y = s->getMaxHeight() + s->options_.pagination_top_padding;
  s->buildArrows(rowWidth, dotH);

  s->strip->addTouchListener([self](engine::TouchEvent& e) { return self->stripTouch(e); });
  // Comes last because it sets the visibility of the dots and arrows built above. The slider has
  // not been handed out yet, so this first onSlideJump reaches no listener.
  s->jumpToSlide(1);
  return s;
}

// Both arrows become children of the dots row, so their coordinates are relative to it: rowWidth
// is the right edge of the last dot.
void Slider::buildArrows(double rowWidth, double dotH) {
  Slider* self = this;
  const auto& pictures = options_.pictures;
  if (pictures) {
    leftArrow = picture(dotsRow.get(), pictures->prevArrow, pictures->arrowWidth, pictures->arrowHeight);
    rightArrow = picture(dotsRow.get(), pictures->nextArrow, pictures->arrowWidth, pictures->arrowHeight);
    for (auto* arrow : {leftArrow.get(), rightArrow.get()}) arrow->anchorX = 0, arrow->anchorY = 0.5;
    leftArrow->x = 0;
    rightArrow->x = rowWidth + pictures->arrowWidth;
  } else {
    leftArrow = quietButton(dotsRow.get(), "button-pagination-left");
    rightArrow = quietButton(dotsRow.get(), "button-pagination-right");
    leftArrow->x = -10 - leftArrow->width();
    rightArrow->x = rowWidth + 10;
  }
  leftArrow->name = "slider left arrow", rightArrow->name = "slider right arrow";
  leftArrow->y = rightArrow->y = (leftArrow->height() - dotH) / 2 - 17;
  for (auto& [arrow, forward] : {std::pair{leftArrow, false}, std::pair{rightArrow, true}}) {
    auto marked = std::make_shared<bool>(false);
    int id = arrow->addTouchListener([self, forward, marked](engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Began) *marked = true;
      // Unlike a dot, an arrow forgets the press once it has stepped, so one press gives at most
      // one step. Just the release that steps is consumed.
      if (e.phase == engine::TouchPhase::Ended && *marked) {
        *marked = false;
        forward ? self->next() : self->previous();
        return true;
      }
      return false;
    });
    handlers_.push_back({arrow.get(), id});
  }
  if (auto& r = options_.nextAndPrevRepos) {
    // Sheet arrows: their top-left corners go to the points; pictures: their anchors.
    const double arrowW = pictures ? pictures->arrowWidth : rightArrow->width();
    for (auto* arrow : {leftArrow.get(), rightArrow.get()}) arrow->xScale = arrow->yScale = 1.25;
    // nextX names the right edge of the enlarged arrow, so its scaled width comes off first: with
    // nextX 300 and an arrow 40 wide, the left edge goes to 250. The factor must match the scale
    // set above. The conversion goes through the row's own position, which is why construct places
    // the row before calling this.
    const engine::Point next = dotsRow->contentToLocal(r->nextX - 1.25 * arrowW, r->nextY);
    const engine::Point prev = dotsRow->contentToLocal(r->prevX, r->prevY);
    rightArrow->x = next.x, rightArrow->y = next.y;
    leftArrow->x = prev.x, leftArrow->y = prev.y;
  }
}

double Slider::getMinHeight() const { return pages.front()->content->contentBounds().yMin; }
double Slider::getMaxHeight() const { return pages.front()->content->contentBounds().yMax; }

// Cancels the object's running tweens first, so that a new move starts from where the object
// stands and does not compete with the old one. Without a scale the object keeps the one it has.
void Slider::moveTo(engine::DisplayObject& o, double x, double y, std::optional<double> scale, double time,
                    const char* ease) {
  engine::tweens().cancel(o);
  if (time <= 0) {
    o.x = x, o.y = y;
    if (scale) o.xScale = o.yScale = *scale;
    return;
  }
  engine::TweenParams p{.props = {{Prop::X, x}, {Prop::Y, y}},
                        .time = time,
                        .transition = ease,
                        .tag = options_.tweenTag};
  if (scale) p.props.push_back({Prop::XScale, *scale}), p.props.push_back({Prop::YScale, *scale});
  engine::tweens().to(o, std::move(p));
}

void Slider::jumpToSlide(int page, std::optional<double> time) {
  if (page < 1 || page > pageCount()) {
    engine::logLine("kit: no slide " + std::to_string(page) + " of " + std::to_string(pageCount()));
    page = std::clamp(page, 1, pageCount());
  }
  const double t = time.value_or(options_.slideTime);
  // Page 1 rests at x 0 and later pages to the left of it: with a width of 320, page 3 puts the
  // strip at -640.
  moveTo(*strip, -width_ * (page - 1), strip->y, std::nullopt, t, "outExpo");
  current_ = page;
  for (size_t i = 0; i < dots.size(); ++i) {
    const bool active = int(i) + 1 == page;
    dots[i].on->isVisible = active;
    dots[i].off->isVisible = !active;
  }
  leftArrow->isVisible = page > 1;
  rightArrow->isVisible = page < pageCount();
  if (options_.showNext) {
    // Shifts a neighbour from its rest place towards the current page and lowers it, in half the
    // time of the main move. At a width of 320 the next page's content moves 112 to the left and
    // the previous one's 192 to the right. Pages further away are not touched and keep the place
    // their last move gave them.
    auto peek = [&](int k, double dx) {
      SliderPage& p = *pages[size_t(k - 1)];
      const double h = p.content->height();
      moveTo(*p.content, p.restX + dx, p.restY + 0.35 * h, kPeekScale, t / 2, "outCirc");
    };
    if (page < pageCount()) peek(page + 1, -0.35 * width_);
    if (page > 1) peek(page - 1, 0.6 * width_);
    SliderPage& p = *pages[size_t(page - 1)];
    moveTo(*p.content, p.restX, p.restY, p.restScale, t, "outExpo");
  }
  // Raised when the move starts, not when it ends, and also when the page stays the same. current_
  // is already the new page here.
  onSlideJump.emit(page);
}

void Slider::next() {
  // On the last page the number stays, and the jump then brings a dragged strip back to its place.
  current_ = std::min(current_ + 1, pageCount());
  jumpToSlide(current_);
  playKitEffect("swipe");
  if (options_.reportMoves) onMoved.emit(*pages[size_t(current_ - 1)], "left");
}

void Slider::previous() {
  current_ = std::max(current_ - 1, 1);
  jumpToSlide(current_);
  playKitEffect("swipe");
  if (options_.reportMoves) onMoved.emit(*pages[size_t(current_ - 1)], "right");
}

bool Slider::stripTouch(const engine::TouchEvent& e) {
  using engine::TouchPhase;
  if (e.phase == TouchPhase::Began) {
    dragged_ = true;
    startX_ = lastX_ = e.x;
    // Stops a move still under way, so that the strip follows the finger from where it is and no
    // tween pulls against the drag.
    engine::tweens().cancel(*strip);
  } else if (e.phase == TouchPhase::Moved && dragged_) {
    strip->x += e.x - lastX_;
    lastX_ = e.x;
    auto& input = engine::App::current().service<engine::Input>();
    if (options_.holdDragAfter && std::abs(e.x - startX_) >= *options_.holdDragAfter &&
        input.focus(e.id) != strip.get())
      input.setFocus(strip.get(), e.id);
  } else if ((e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) && dragged_) {
    const double d = e.x - startX_;
    // Dragging left brings the next page. With a sensitivity of 50, a travel of -60 goes forward,
    // 60 goes back, and exactly 50 either way settles on the current page.
    if (d < -options_.sensitivity) next();
    else if (d > options_.sensitivity) previous();
    else jumpToSlide(current_);
    if (e.phase == TouchPhase::Cancelled) jumpToSlide(current_);
    engine::App::current().service<engine::Input>().clearFocus(e.id);
    dragged_ = false;
  }
  return false;
}

void Slider::hideControls() {
  // jumpToSlide keeps rewriting the arrows' isVisible, so the hiding rests on the row's visibility
  // and the arrows' alpha, which it leaves alone.
  dotsRow->isVisible = false;
  leftArrow->setAlpha(0);
  rightArrow->setAlpha(0);
}

void Slider::clean() {
  // The strip's own listener is not in this list, so swiping goes on working. Emptying the list
  // leaves a second call nothing to detach.
  for (auto& [object, id] : handlers_) object->removeTouchListener(id);
  handlers_.clear();
}

}  // namespace game
