#pragma once
// The cartoon face's eyes: white, iris, lids and brow; a pair looks at points together.
// The right eye is the left one mirrored as a whole, so its offsets and turns apply in
// its mirrored frame.
#include <memory>
#include <optional>

#include "engine/display/image.h"
#include "engine/display/object.h"

namespace game {

class Eye : public engine::Group {
 public:
  static constexpr double kWhite = 190, kIris = 128, kLidY = 98;
  static constexpr double kBrowX = 76, kBrowY = -105;

  static std::shared_ptr<Eye> construct(engine::Group* parent, int eyeColor, int eyeSize, const std::string& lidColor,
                                        int lidTop, int lidBottom, const std::string& browColor, int brow);

  double getWidth() const { return kWhite; }
  double getHeight() const { return kWhite; }
  void flip();
  bool flipped() const { return xScale < 0; }
  void showTopLid() { topLid->isVisible = true; }
  void showBottomLid() { bottomLid->isVisible = true; }
  // A point in the pair's coordinates, relative to the pair's centre.
  void lookAt(double lx, double ly);
  void lookAtAnimated(double lx, double ly, double time = 1000);
  void animateEyeBrow(double dx, double dy, double rotation, double time = 1000);
  void resetPosition();
  // How far the iris may move either way: 20, 30 or 40 by eye size.
  double range() const { return range_; }

  std::shared_ptr<engine::Image> white, iris, bottomLid, topLid, brow;

 private:
  engine::Point irisPlace(double lx, double ly) const;
  double range_ = 20;
};

class Eyes : public engine::Group {
 public:
  static constexpr double kEyeX = 105;
  static std::shared_ptr<Eyes> construct(int eyeColor, int eyeSize, const std::string& lidColor, int lLidTop,
                                         int lLidBottom, int rLidTop, int rLidBottom, const std::string& browColor,
                                         int lbrow, int rbrow);
  // A content point.
  void lookAt(double x, double y);
  void lookAtAnimated(double x, double y, double time = 1000);
  void animateEyeBrow(double leftDx, double leftDy, double leftRotation, double rightDx, double rightDy,
                      double rightRotation, double time = 1000);
  void resetPosition();

  std::shared_ptr<Eye> left, right;
};

}  // namespace game
