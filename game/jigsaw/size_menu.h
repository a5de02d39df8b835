#pragma once
// The size picker: a button showing the current grid that fans the grids out in a
// quarter circle above itself; a tap on one makes it the current grid (stored by label
// under "selected_size", the form start-up reads) and the arc flies back and fades.
// While the arc is out the back key closes it, cutting short only the picker's own work.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timers.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "game/services/settings.h"

namespace engine {
class Image;
class RectShape;
}  // namespace engine

namespace game {

class SizeMenu : public engine::Group {
 public:
  static constexpr const char* kButtonImage = "Assets/Images/Common/button-size.png";
  static constexpr const char* kRingImage = "Assets/Images/Common/circle-big.png";
  static constexpr const char* kDiscImage = "Assets/Images/Common/circle.png";
  static constexpr double kDistance = 150, kOpenDelayMs = 300, kPickWaitMs = 200;

  // The button centred on (x, y) in the parent's units; inserted when a parent is given.
  static std::shared_ptr<SizeMenu> construct(engine::Group* parent, double x, double y);

  // Redraws the button's label from selected_size.
  void update_label();

  bool isOpen() const { return open_; }
  bool isBusy() const { return busy_; }
  // The angle (radians, y down) of option k (from 1) of n.
  static double optionAngle(int k, int n);
  // The image of a grid's label.
  static std::string labelImage(const std::string& label);

  engine::Signal<> onSizeSelected;

  SizeMenu(double x, double y) : cx_(x), cy_(y) {}

 private:
  struct Option {
    GridSize size;
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Image> disc, label;
  };
  void build();
  void buttonReleased();
  void openArc();
  void pick(size_t index);
  void closeArc(bool byTouch);
  void finishClose();
  void paintOption(Option& option, bool current);
  void cancelOwnWork();

  double cx_, cy_;
  std::string tag_;
  std::shared_ptr<engine::Group> button_;
  std::shared_ptr<engine::Image> label_;
  std::shared_ptr<engine::RectShape> layer_;
  std::shared_ptr<engine::Image> ring_;
  std::vector<Option> options_;
  engine::TimerId pickWait_ = 0;
  bool open_ = false, busy_ = false, buttonCloses_ = false;
};

}  // namespace game
