#pragma once
// A vertical scroll view: a clipping window onto a content group that the finger drags
// up and down. Released with speed it glides on and slows down; dragged past an end it
// gives way half as fast and springs back when let go.
//
// Children that take touches themselves (a row, a banner) hand a drag over with
// handOff(event) once the finger has moved past a threshold; the child then loses the
// touch (it sees a cancel) and the view scrolls from there.
#include <memory>
#include <vector>

#include "engine/anim/frame_listeners.h"
#include "engine/display/container.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"

namespace engine {

struct ScrollViewOptions {
  double left = 0, top = 0, width = 0, height = 0;
  double scrollHeight = 0;      // height of what scrolls; 0: the content's own extent
  bool hideBackground = true;   // false: an opaque background in `background`
  Color background{1, 1, 1, 1};
  double friction = 0.95;       // speed kept per 1/60 s while gliding
};

class ScrollView : public Container {
 public:
  static std::shared_ptr<ScrollView> construct(Group* parent, ScrollViewOptions options);

  // Puts an object into the scrolled content (content units start at the view's top-left).
  void insert(const ObjectPtr& child);
  Group& content() { return *content_; }

  // Distance scrolled down from the top (0 at rest at the top).
  double scrollY() const { return scroll_; }
  double maxScroll() const;
  void setScrollHeight(double h) { options_.scrollHeight = h; }
  // Scrolls to a distance held within the bounds; stops any glide.
  void scrollTo(double y);
  bool gliding() const { return glide_ != 0; }

  // For a child's touch listener: takes the touch over once it has moved more than
  // `threshold` from where it began, either way; true when the view has it.
  bool handOff(const TouchEvent& e, double threshold = 10);
  void takeFocus(const TouchEvent& e);

  ScrollView(ScrollViewOptions options) : Container(options.width, options.height), options_(options) {}

 private:
  void build();
  bool onTouch(TouchEvent& e);
  void setScroll(double y);
  void startGlide(double velocity);
  void stopGlide();
  void glideStep(double ms);

  ScrollViewOptions options_;
  GroupPtr content_;
  std::shared_ptr<RectShape> background_;
  double scroll_ = 0;
  double dragStartY_ = 0, dragStartScroll_ = 0;
  struct Sample {
    double time, y;
  };
  std::vector<Sample> samples_;
  double velocity_ = 0;  // scroll units per ms
  FrameListenerId glide_ = 0;
};

}  // namespace engine
