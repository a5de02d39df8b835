#pragma once
// The miss counter: three X marks in a row; each miss lights the next, the third ends
// the game.
#include <memory>
#include <vector>

#include "engine/display/image.h"
#include "engine/display/object.h"

namespace game {

class PointSlot : public engine::Group {
 public:
  static constexpr double kSize = 30;
  static std::shared_ptr<PointSlot> construct(engine::Group* parent);
  // Pops the filled mark in over a second and hides the empty one.
  void on();
  std::shared_ptr<engine::Image> empty, filled;
};

class Points : public engine::Group {
 public:
  static constexpr int kSlots = 3;
  static constexpr double kGap = 5;
  static std::shared_ptr<Points> construct();

  static std::shared_ptr<PointSlot> getSlot(engine::Group* parent) { return PointSlot::construct(parent); }
  // Lights the next slot; true while the game goes on (after the first two misses). A call
  // past the third logs one line and answers false.
  bool addPoint();
  int lit() const { return next_ - 1; }

  std::vector<std::shared_ptr<PointSlot>> slots;

 private:
  int next_ = 1;
};

}  // namespace game
