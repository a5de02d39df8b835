#pragma once
// The difficulty panel ("Scenes.Puzzle.scene-settings"): the easy/hard picture with two
// check boxes that act as a pair of radio buttons, over a dimmed backdrop, and a close
// image that goes back where the panel was opened from.
#include <memory>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/services/game_scene.h"

namespace game {

inline constexpr const char* kDifficultyScene = "Scenes.Puzzle.scene-settings";

// A tick box whose touch area is the whole 200 by 200 square, far beyond its small image.
class CheckBox : public engine::Group {
 public:
  static constexpr double kSide = 200;
  static std::shared_ptr<CheckBox> construct(engine::Group* parent);

  void on();
  void off();
  // Turns on when off; a box that is on stays on.
  void toggle();
  bool isOn() const { return on_; }

  engine::Signal<> onStateChanged;  // after every completed tap

  std::shared_ptr<engine::Image> ticked, unticked;

 private:
  bool on_ = false;
};

struct DifficultyPanel {
  engine::GroupPtr group;  // the dimmer and the panel
  std::shared_ptr<CheckBox> easy, hard;
};

// Ticks the box of the current `dificulty`; a tap saves the box's value.
DifficultyPanel buildDifficultyPanel(engine::Group& parent, const engine::Owner& owner);

class DifficultyScene : public GameScene {
 public:
  void create(engine::SceneEvent& e) override;

  const DifficultyPanel& panel() const { return panel_; }

 protected:
  void backPressed() override { close(false); }

 private:
  // Back where the panel was opened from; the close image clicks, the back key does not.
  void close(bool click);
  DifficultyPanel panel_;
  bool leaving_ = false;
};

}  // namespace game
