#pragma once
// A push button: a rounded pill with a centred label. onPress fires when a touch begins
// on it, onRelease when the finger lifts over it (the usual action).
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace engine {

struct ButtonOptions {
  double x = 0, y = 0;  // centre
  double width = 120, height = 44;
  std::string id;
  std::string label;
  std::string font = "system";
  double fontSize = 20;
};

class PushButton : public Group {
 public:
  static std::shared_ptr<PushButton> construct(Group* parent, ButtonOptions options);

  const std::string& id() const { return options_.id; }
  void setLabel(const std::string& text) { label_->setText(text); }
  bool pressed() const { return pressed_; }

  Signal<PushButton&> onPress, onRelease;

  explicit PushButton(ButtonOptions options) : options_(std::move(options)) {}

 private:
  ButtonOptions options_;
  bool pressed_ = false;
  std::shared_ptr<RoundedRect> face_;
  std::shared_ptr<Text> label_;
};

}  // namespace engine
