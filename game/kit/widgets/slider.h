#pragma once
// The paged carousel of the menu screens: full-screen pages the child swipes or steps
// through with two arrows and a row of dots. It moves pages and reports each move; what
// a page shows and what a tap on it does belong to the owner.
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

  engine::Signal<int> onSlideJump;
  // The page moved to and "left" (to the next page) or "right" (to the previous one).
  engine::Signal<SliderPage&, const std::string&> onMoved;

  engine::GroupPtr strip, dotsRow;
  std::vector<std::shared_ptr<SliderPage>> pages;
  struct Dot {
    engine::GroupPtr group;
    ButtonPtr on, off;
  };
  std::vector<Dot> dots;
  ButtonPtr leftArrow, rightArrow;

 private:
  void next();
  void previous();
  void moveTo(engine::DisplayObject& o, double x, double y, std::optional<double> scale, double time, const char* ease);
  bool stripTouch(const engine::TouchEvent& e);

  SliderOptions options_;
  double width_ = 0, height_ = 0;
  int current_ = 1;
  bool dragged_ = false;
  double startX_ = 0, lastX_ = 0;
  std::vector<std::pair<engine::DisplayObject*, int>> handlers_;  // dots' and arrows'
};

}  // namespace game
