#pragma once
// The two dialogs that close over a mini-game: a shaded backdrop that catches every touch
// and tap, a panel from the dialog sheet with its title and buttons, and the chosen
// button reported to the owner. They never remove themselves and never pause anything.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "game/kit/effects/vignette.h"

namespace game {

class GameDialog : public engine::Group {
 public:
  static constexpr double kRise = 40;  // buttons come up from this far below their places

  // "Home", "Replay" or "Resume"; raised for every ended touch over a button, before the
  // click plays.
  engine::Signal<const std::string&> onButtonSelected;

  std::shared_ptr<Vignette> backdrop;
  engine::GroupPtr panel;
  std::shared_ptr<engine::Image> panelImage, title;
  struct DialogButton {
    std::string section;
    std::shared_ptr<engine::Image> image;
    double restY = 0;
  };
  std::vector<DialogButton> buttons;

 protected:
  // Backdrop, panel image and title; the panel is centred across and at `verticalShare`
  // of the free height.
  void build(const char* panelFrame, const char* titleFrame, double verticalShare);
  // The row of buttons centred across the panel, `top` below its top.
  void addButtons(const std::vector<std::pair<const char*, const char*>>& sectionsAndFrames, double top, double gap);
  // Buttons at alpha 0, kRise below their places.
  void lowerButtons();
  // Button i rises after delays[i] ms; each plays "button-appearing" as it starts.
  void raiseButtons(const std::vector<double>& delays);
  double scale() const { return scale_; }

 private:
  double scale_ = 1;
};

class CompletedDialog : public GameDialog {
 public:
  static constexpr int kSlots = 3;
  // A star count outside 0..3 logs one line and is clamped.
  static std::shared_ptr<CompletedDialog> construct(int stars);
  void show();

  struct StarSlot {
    engine::GroupPtr group;  // centred on the stars, turned by the slot's angle
    std::shared_ptr<engine::Image> empty, full;
    engine::GroupPtr glow;  // a second full star, drawn additively
    double angle = 0;
  };
  std::vector<StarSlot> slots;
  int stars() const { return stars_; }

 private:
  void fill(StarSlot& slot, double delay);
  int stars_ = 0;
};

class PauseDialog : public GameDialog {
 public:
  static std::shared_ptr<PauseDialog> construct();
  void show();
};

}  // namespace game
