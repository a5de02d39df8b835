#pragma once
// The end and pause dialogs drawn from plain image files, the earlier design of the game
// dialogs. They show themselves when built, each button answers one tap, and a tap on the
// backdrop plays on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "engine/display/shapes.h"

namespace game {

class ImageDialog : public engine::Group {
 public:
  engine::Signal<> onPlay, onHome, onReplay;

  std::shared_ptr<engine::RectShape> backdrop;
  std::shared_ptr<engine::Image> panel;
  // Button images by name ("Home", "Replay", "Play", "Close").
  std::vector<std::pair<std::string, std::shared_ptr<engine::Image>>> buttons;
  std::shared_ptr<engine::Image> button(const std::string& name) const;

 protected:
  void build(double backdropAlpha);
  // An image centred at (x, y) from the panel's centre whose first tap raises `event`.
  std::shared_ptr<engine::Image> addButton(const std::string& name, const std::string& file, double size, double x,
                                           double y, engine::Signal<>& event);
};

class ImageEndDialog : public ImageDialog {
 public:
  static constexpr int kSlots = 3;
  // A count above 3 logs one line and fills three.
  static std::shared_ptr<ImageEndDialog> construct(int stars = 1);

  struct StarSlot {
    engine::GroupPtr group;
    std::shared_ptr<engine::Image> empty, first, second;
  };
  std::vector<StarSlot> slots;

 private:
  void fill(StarSlot& slot, double delay);
};

class ImagePauseDialog : public ImageDialog {
 public:
  static std::shared_ptr<ImagePauseDialog> construct();
};

}  // namespace game
