#pragma once
// The switch window: a dim layer and a panel of six on/off switches, music and sound on
// the left, the jigsaw's four options on the right. Each switch takes effect and is
// stored at once. A tap on the layer or the close button, or the back key, raises
// onClose; the owner answers with close().
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/object.h"

namespace engine {
class RectShape;
}

namespace game {

class SettingsWindow : public engine::Group {
 public:
  static constexpr const char* kPanelImage = "Assets/jigsaw/Common/settings_bg.png";
  static constexpr const char* kCloseImage = "Assets/jigsaw/Common/pl_close.png";
  static constexpr double kPanelWidth = 247.5, kPanelHeight = 196.5, kCloseSize = 25.33;

  struct Row {
    std::string label, action;
    double switchOffset;
  };
  // Left column first: Music, Sound; then Background, Border, Autosnap, Hint.
  static const Row kLeft[2];
  static const Row kRight[4];

  // Builds the window into `parent` and pushes its back-key handler.
  static std::shared_ptr<SettingsWindow> construct(engine::Group* parent);
  void close();

  // Builds one switch row (its label and switch) at the group's origin.
  std::shared_ptr<engine::Group> get_node(const Row& row);

  // Whether the switch of `action` starts on: from the live music and sound settings and
  // the jigsaw's options.
  static bool initiallyOn(const std::string& action);
  // What a switch does: clicks, sets the option, switches music or sound, stores it.
  static void apply(const std::string& action, bool value);

  engine::Signal<> onClose;
  // A switch was released: its action and new state.
  engine::Signal<const std::string&, bool> onOptionUpdate;

  std::shared_ptr<engine::RectShape> overlay;
  std::shared_ptr<engine::Group> panel;
  std::shared_ptr<engine::DisplayObject> close_btn;

 private:
  void build();
  void tapClose();

  bool closing_ = false;
};

}  // namespace game
