#pragma once
// An image drawn as four textured quarter strips that share eleven control points, so it
// can be bent by moving the points and sprung back with an elastic tween.
//
// Points, numbered 1 to 11 (row by row): the three top points (corners and middle), the
// five on the horizontal centre line (left edge, quarter, centre, three quarters, right
// edge) and the three bottom points. A shape matrix is 22 numbers: dx, dy of each point
// from its rest place, in screen directions.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/anim/tweens.h"
#include "engine/display/mesh.h"
#include "engine/display/object.h"

namespace game {

using ShapeMatrix = std::vector<double>;  // 22 numbers

class ImageMesh : public engine::Group {
 public:
  static constexpr int kPoints = 11;
  // A missing image logs one line (through the texture loader) and builds a 0 by 0 mesh.
  static std::shared_ptr<ImageMesh> construct(engine::Group* parent, const std::string& imagePath);

  // The four quarters; the top two are turned half round, so their vertex offsets are negated.
  std::shared_ptr<engine::Mesh> tl, tr, bl, br;

  void setVertex(int point, double dx, double dy);
  // The point's vertex in the first quarter that shares it, in that quarter's own coordinates.
  engine::Point getVertex(int point) const;
  ShapeMatrix getCurrentMatrix() const;
  static ShapeMatrix getDefaultMatrix() { return ShapeMatrix(2 * kPoints, 0.0); }
  void setAnchors(double, double) {}

  double quarterWidth() const { return w_; }
  double quarterHeight() const { return h_; }

  // The last target asked of fromtomatrix: where the next one starts.
  std::optional<ShapeMatrix> c_mx;

  ImageMesh() = default;

 private:
  struct Quarter {
    engine::Mesh* mesh;
    bool turned;
    engine::Point origin;  // where the quarter's vertex frame sits in the group
  };
  struct Link {
    int quarter;  // 0 tl, 1 tr, 2 bl, 3 br
    int vertex;   // 0-based strip vertex
  };
  void build(const std::string& imagePath, double imageW, double imageH);
  // Keeps each quarter's vertex frame fixed while its bounds change (the mesh draws its
  // bounds from their corner).
  void placeQuarter(const Quarter& q);
  static const std::array<std::vector<Link>, kPoints>& links();

  double w_ = 0, h_ = 0;
  std::vector<engine::Point> rest_;  // rest strip vertices of every quarter
  std::array<Quarter, 4> quarters_{};
  std::array<engine::Point, kPoints> offsets_{};
};

struct MatrixTween {
  double time = 1000;      // ms
  double delay = 0;        // ms
  std::optional<engine::Easing> easing;  // none: elastic ease-out
};

// Tweens the mesh's control points from the last asked target (or its shape now) to
// `target` (rest shape when none). Answers the tween's handle.
engine::TweenId fromtomatrix(const std::shared_ptr<ImageMesh>& mesh, std::optional<ShapeMatrix> target = {},
                             MatrixTween options = {});

}  // namespace game
