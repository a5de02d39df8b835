#pragma once
// Radio buttons: round marks of which at most one per RadioGroup is on. A tap turns a
// button on (and the others of its group off); onPress reports the state after the tap.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/shapes.h"

namespace engine {

class RadioButton;

// Not a display group: radio buttons may stand anywhere on the screen.
class RadioGroup {
 public:
  void add(const std::shared_ptr<RadioButton>& button);
  // The button that is on, or null.
  std::shared_ptr<RadioButton> selected() const;
  void select(RadioButton* button);  // null: all off

 private:
  std::vector<std::weak_ptr<RadioButton>> buttons_;
};

struct RadioOptions {
  double x = 0, y = 0;  // top-left corner
  double size = 30;
  std::string id;
  bool initialOn = false;
};

class RadioButton : public Group {
 public:
  static std::shared_ptr<RadioButton> construct(Group* parent, RadioOptions options,
                                                std::shared_ptr<RadioGroup> group);

  const std::string& id() const { return options_.id; }
  bool isOn() const { return on_; }
  // Sets this button alone, without raising onPress; turning on turns the others off.
  void setState(bool on);

  Signal<RadioButton&> onPress;

  RadioButton(RadioOptions options, std::shared_ptr<RadioGroup> group)
      : options_(std::move(options)), group_(std::move(group)) {}

 private:
  friend class RadioGroup;
  void show(bool on);

  RadioOptions options_;
  std::shared_ptr<RadioGroup> group_;
  bool on_ = false;
  std::shared_ptr<Circle> ring_, dot_;
};

}  // namespace engine
