#pragma once
// An on/off switch: a rounded track with a round knob that slides to the on side.
// A tap flips it; onPress reports the state after the flip.
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "engine/display/shapes.h"

namespace engine {

struct SwitchOptions {
  double x = 0, y = 0;  // top-left corner
  double width = 51, height = 31;
  std::string id;
  bool initialOn = false;
};

class Switch : public Group {
 public:
  static std::shared_ptr<Switch> construct(Group* parent, SwitchOptions options);

  const std::string& id() const { return options_.id; }
  bool isOn() const { return on_; }
  // Sets the state without raising onPress; `animated` slides the knob.
  void setState(bool on, bool animated = false);

  Signal<Switch&> onPress;  // after a tap has flipped it

  explicit Switch(SwitchOptions options) : options_(std::move(options)) {}

 private:
  void build();
  double knobX(bool on) const;

  SwitchOptions options_;
  bool on_ = false;
  std::shared_ptr<RoundedRect> track_;
  std::shared_ptr<Circle> knob_, knobShadow_;
};

}  // namespace engine
