#pragma once
// The jigsaw's options, opened over the picture chooser: four grid sizes, one highlighted,
// and four ticked rows (the guide picture, the outlines, snapping on a move, the hint).
// Each tap is saved and applied at once; closing only tells the owner, which removes the
// dialog. No sound, and no back-key handler of its own: the key reaches the chooser.
#include <array>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/object.h"

namespace game {

class OptionsDialog : public engine::Group {
 public:
  static constexpr double kPanelWidth = 531.25, kPanelHeight = 426.7;
  static constexpr double kOptionWidth = 149.6, kOptionHeight = 47.6, kRowGap = 58.8, kLabelScale = 0.85;
  static constexpr std::array<const char*, 4> kSizes{"3x3", "4x3", "4x4", "5x4"};
  static constexpr std::array<const char*, 4> kRows{"overlay", "border", "autosnap", "hint"};

  // Over the whole visible area, not yet in any group.
  static std::shared_ptr<OptionsDialog> construct();

  // The highlighted size's label, or "" when none is.
  std::string highlighted() const;
  bool ticked(const std::string& key) const;
  // What a tap on a size or a row does.
  void pickSize(const std::string& label);
  void toggle(const std::string& key);

  engine::GroupPtr panel;
  std::array<engine::ObjectPtr, 4> highlights, checksOn, checksOff, rowAreas, sizeAreas;
  engine::ObjectPtr closeButton;
  engine::Signal<> onClose;

 private:
  void show(const std::string& label);
  void showTick(size_t row, bool on);
};

}  // namespace game
