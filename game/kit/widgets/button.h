#pragma once
// Two-state image buttons from frames of the interface sheet. The button only looks and
// sounds: its owner adds its own touch or tap handler to the returned group. It never
// swallows a touch and never takes the focus, so that handler runs too.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/image.h"
#include "engine/display/object.h"

namespace game {

struct ButtonOptions {
  std::string off;  // released look
  std::string on;   // pressed look
  engine::Group* parent = nullptr;
  std::optional<double> sc;  // exactly 1 draws both looks at 1.35 times their frame size
  std::optional<double> ax, ay;  // anchors of both looks; top-left without ax
  bool ignoreSound = false;
  bool onClickedOver = false;  // the end of a touch leaves the pressed look up, silently
  std::optional<std::string> disabled;  // a disabled look makes disable/enable available
};

// A plain image button from a file, without touch handling of its own.
struct FileButtonOptions {
  std::string file_on;
  double w = 0, h = 0;
  engine::Group* parent = nullptr;  // required
  std::string label;                // constructWithLabel only
};

class Button : public engine::Group {
 public:
  static constexpr double kScale = 1.35;

  // One image of the file at w by h, anchored top-left, in `parent`. Without a parent the
  // group is returned uninserted, with one console line.
  static engine::GroupPtr construct(const FileButtonOptions& options);
  // As construct, with a white size-20 label whose top-left corner sits at the image's
  // centre across and half the label's height below its centre.
  static engine::GroupPtr constructWithLabel(const FileButtonOptions& options);

  static std::shared_ptr<Button> constructFromSheet(const ButtonOptions& options);

  bool isEnabled() const { return enabled_; }
  // Only for a button built with a disabled look; otherwise one console line.
  void disable();
  void enable();
  // Detaches the button's own touch handler.
  void clean();

  std::shared_ptr<engine::Image> offImage, onImage, disabledImage;

 private:
  bool handleTouch(const engine::TouchEvent& e);
  void showPressed(bool pressed);

  ButtonOptions options_;
  bool enabled_ = true;
  bool touched_ = false;  // clicked-over mode: a touch began on the button
  int listener_ = 0;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace game
