#pragma once
// What the four washing tools share: the child drags one over the unicorn; it carries a
// hit area (`sensor`) the controller tests against her items, plays a looped sound and
// an animation while held, and says so: `picked` on a grab, `onMoved` at most once per
// throttle time while dragged, `released` when let go. It comes and goes with a burst of
// the pony effects sheet.
//
// A touch the system cancels (the window losing the focus, a scene change) is a release.
// Removing the tool, or cleaning the game, stops a loop still playing.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace engine {
struct TouchEvent;
}

namespace game::washing {

struct ToolLook {
  const char* loop;        // the sound looped while held
  double throttleMs = 500;
  bool wholeGroup = false;  // appear and vanish work on the whole group (the sun)
  std::optional<std::string> burstTint;  // the sun's bursts
};

class WashingTool : public engine::Group {
 public:
  static constexpr double kAppearMs = 400;

  engine::Signal<> picked, onMoved, released;

  // The hit area, in the group's units.
  const engine::DisplayObject& sensor() const { return *sensor_; }
  const std::shared_ptr<engine::DisplayObject>& sensorObject() const { return sensor_; }

  void explodeIn();
  void explodeOut();
  virtual void animate() {}
  virtual void stopAnimate() {}

  bool held() const { return held_; }
  bool throttleOpen() const { return throttleOpen_; }
  const std::optional<int>& loopChannel() const { return loop_; }
  // Stops the loop if it still plays.
  void stopLoop();
  // The image that appears and vanishes (the whole group for the sun).
  engine::DisplayObject& appearing();
  double baseScale() const { return baseScale_; }

 protected:
  // `sheet` is the washing sheet; the burst comes from the pony effects sheet.
  void setUp(const KitSheet& sheet, ToolLook look, double globalScale, engine::OwnerToken owner);
  // The main image, scaled by globalScale, centred on the origin.
  std::shared_ptr<engine::Image> addImage(const std::string& frame);
  // Done on each reported move, before the report (the sponge's bubbles).
  virtual void beforeReport() {}
  engine::Group* game() const { return parent(); }

  const KitSheet* sheet_ = nullptr;
  engine::OwnerToken owner_;
  double baseScale_ = 1;
  std::shared_ptr<engine::Image> image_;
  std::shared_ptr<engine::DisplayObject> sensor_;

 private:
  bool onTouch(engine::TouchEvent& e);
  void letGo();
  void burst();

  ToolLook look_;
  bool held_ = false, throttleOpen_ = true;
  std::optional<int> loop_;
};

using WashingToolPtr = std::shared_ptr<WashingTool>;

}  // namespace game::washing
