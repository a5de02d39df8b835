#pragma once
// The paged carousel of the menu screens: full-screen pages the child swipes or steps
// through with two arrows and a row of dots. It moves pages and reports each move; what
// a page shows and what a tap on it does belong to the owner. Options let a carousel
// differ where the more-apps kit's does (more_apps_slider.h): pages of a given size,
// tagged moves, dots and arrows as plain pictures, no move reports, hidden controls.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "game/kit/widgets/button.h"

namespace game {

struct SliderOptions {
  std::vector<engine::ObjectPtr> images;  // one per page, in order; at least one
  double slideTime = 0;                   // ms of a page move
  double sensitivity = 0;                 // sideways travel a swipe must exceed
  double pagination_padding = 0;          // gap between dots
  double pagination_top_padding = 0;      // from the bottom of page 1's content to the dots
  std::optional<double> slideTopPadding;  // vertical offset of the strip
  bool showNext = false;                  // neighbours peek in at 0.8 scale
  struct ArrowPlaces {
    double nextX, nextY, prevX, prevY;
  };
  std::optional<ArrowPlaces> nextAndPrevRepos;

  std::optional<double> w, h;  // page size; none: the full content area
  std::string tweenTag;        // carried by every move of the strip and of the pages
  // Dots and arrows as plain pictures instead of sheet buttons: the current page's dot
  // shows `currentDot`, every other `otherDot`; the arrows are anchored at the middle of
  // their left edge and enlarged about that point.
  struct Pictures {
    std::string currentDot, otherDot, prevArrow, nextArrow;
    double dotWidth, dotHeight, arrowWidth, arrowHeight;
  };
  std::optional<Pictures> pictures;
  bool reportMoves = true;  // raise onMoved
  // Once a drag has gone this far the strip keeps the touch, so that a drag leaving a
  // clipped page still ends on it; none: the strip never takes the touch.
  std::optional<double> holdDragAfter;
};

// A page of the strip: a full-page touch area and the owner's object.
class SliderPage : public engine::Group {
 public:
  engine::ObjectPtr content;
  double restX = 0, restY = 0, restScale = 1;
};

class Slider : public engine::Group {
 public:
  static constexpr double kPeekScale = 0.8;

  // Without options, or with no pages, prints "invalid slider config" and returns nothing.
  static std::shared_ptr<Slider> construct();
  static std::shared_ptr<Slider> construct(SliderOptions options);

  // Page from 1; time absent: slideTime, 0: at once. A page outside the range logs one
  // line and is clamped.
  void jumpToSlide(int page, std::optional<double> time = std::nullopt);
  int currentPage() const { return current_; }
  int pageCount() const { return int(pages.size()); }
  // The top and the bottom of page 1's content in content units.
  double getMinHeight() const;
  double getMaxHeight() const;
  // Detaches the dots' and the arrows' handlers.
  void clean();
  // Hides the dots row with its arrows and makes both arrows fully transparent; swiping
  // and jumpToSlide keep working.
  void hideControls();

  engine::Signal<int> onSlideJump;
  // The page moved to and "left" (to the next page) or "right" (to the previous one).
  engine::Signal<SliderPage&, const std::string&> onMoved;

  engine::GroupPtr strip, dotsRow;
  std::vector<std::shared_ptr<SliderPage>> pages;
  // Sheet buttons (Button) by default, plain images with `pictures`.
  struct Dot {
    engine::GroupPtr group;
    engine::ObjectPtr on, off;
  };
  std::vector<Dot> dots;
  engine::ObjectPtr leftArrow, rightArrow;

 private:
  void next();
  void previous();
  void moveTo(engine::DisplayObject& o, double x, double y, std::optional<double> scale, double time, const char* ease);
  void buildArrows(double rowWidth, double dotHeight);
  bool stripTouch(const engine::TouchEvent& e);

  SliderOptions options_;
  double width_ = 0, height_ = 0;
  int current_ = 1;
  bool dragged_ = false;
  double startX_ = 0, lastX_ = 0;
  std::vector<std::pair<engine::DisplayObject*, int>> handlers_;  // dots' and arrows'
};

}  // namespace game
