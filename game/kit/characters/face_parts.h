#pragma once
// The cartoon face's mouth, hands and feet, and the face folder's images.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/image.h"
#include "engine/display/object.h"

namespace game {

inline constexpr const char* kFaceFolder = "CartoonFace/";  // in the theme folder

// An image of the face folder at a size and anchor.
std::shared_ptr<engine::Image> faceImage(engine::Group* parent, const std::string& file, double w, double h, double ax,
                                         double ay);

class Mouth : public engine::Group {
 public:
  static constexpr int kDefault = 4, kCount = 12;
  // An index outside 1..12 logs one line and takes the default.
  static std::shared_ptr<Mouth> construct(std::optional<int> index = std::nullopt);
  void changeMouthTo(int index);
  int index() const { return index_; }
  std::shared_ptr<engine::Image> image;

 private:
  int index_ = kDefault;
};

class Arms : public engine::Group {
 public:
  static std::shared_ptr<Arms> construct();
  std::array<double, 4> getPosition() const;  // left x, left y, right x, right y
  // Both hands follow the finger (designing).
  void addTouch();
  std::shared_ptr<engine::Image> Left, Right;
};

class Legs : public engine::Group {
 public:
  static std::shared_ptr<Legs> construct();
  std::shared_ptr<engine::Image> feet;
};

// A part follows the finger in its parent's coordinates while pressed, holding the touch
// focus; `snap` puts an across value strictly between -10 and 10 on the centre line.
void makeDraggable(engine::DisplayObject& part, bool snap);

}  // namespace game
