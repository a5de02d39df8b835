#pragma once
// A stepper: a rounded pill split into a minus and a plus half. A tap on a half moves
// the value by the step within [minimum, maximum]; a tap at a limit leaves the value
// and reports the limit instead. The sign of a half that cannot move is dimmed.
#include <limits>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/shapes.h"

namespace engine {

enum class StepperPhase { Increment, Decrement, MinLimit, MaxLimit };

struct StepperOptions {
  double x = 0, y = 0;  // top-left corner
  double width = 94, height = 29;
  std::string id;
  int initialValue = 0;
  int minimum = std::numeric_limits<int>::min();
  int maximum = std::numeric_limits<int>::max();
  int step = 1;
};

class Stepper : public Group {
 public:
  static std::shared_ptr<Stepper> construct(Group* parent, StepperOptions options);

  const std::string& id() const { return options_.id; }
  int value() const { return value_; }
  void setValue(int value);  // clamped; raises nothing

  struct Press {
    Stepper& stepper;
    StepperPhase phase;
    int value;  // after the press
  };
  Signal<const Press&> onPress;

  explicit Stepper(StepperOptions options) : options_(std::move(options)) {}

 private:
  void build();
  void press(bool plus);
  void refresh();

  StepperOptions options_;
  int value_ = 0;
  std::shared_ptr<RoundedRect> face_;
  std::shared_ptr<Group> minus_, plus_;
  bool pressed_[2] = {false, false};  // minus, plus
};

const char* toString(StepperPhase phase);

}  // namespace engine
