#pragma once
// The first versions of the end and pause dialogs, drawn from plain image files. They show
// themselves when built, each button answers one tap, and a tap on the backdrop plays on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "engine/display/shapes.h"

namespace game::older {

class OlderDialog : public engine::Group {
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

class EndDialog : public OlderDialog {
 public:
  static constexpr int kSlots = 3;
  // A count above 3 logs one line and fills three.
  static std::shared_ptr<EndDialog> construct(int stars = 1);

  struct StarSlot {
    engine::GroupPtr group;
    std::shared_ptr<engine::Image> empty, first, second;
  };
  std::vector<StarSlot> slots;

 private:
  void fill(StarSlot& slot, double delay);
};

class PauseDialog : public OlderDialog {
 public:
  static std::shared_ptr<PauseDialog> construct();
};

}  // namespace game::older
