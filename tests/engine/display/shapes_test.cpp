/*
 * Asks shapes and a container whether given points hit them, without drawing anything. Points are
 * written in content coordinates and turned into the object's own before the question is put, so
 * each check also exercises its position, anchor, rotation and scale. The points are picked close
 * to an edge or where outline and bounding box differ, so that a plain box test would fail.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/display/container.h"
#include "engine/display/shapes.h"

using namespace engine;

namespace {

struct HitCase {
  const char* what;
  Point content;
  bool hit;
};

void expectHits(const DisplayObject& o, std::initializer_list<HitCase> cases) {
  for (const HitCase& c : cases) {
    Point local = o.contentToLocal(c.content.x, c.content.y);
    EXPECT_EQ(o.hitTestLocal(local), c.hit) << c.what << " (" << c.content.x << ", " << c.content.y << ")";
  }
}

TEST(ShapeHits, EachShapeAnswersForItsOwnOutline) {
  App app({.steppedClock = true});
  auto rect = RectShape::construct(&app.stage(), 100, 100, 40, 20);  // centred: 80..120 x 90..110
  expectHits(*rect, {{"centre", {100, 100}, true}, {"corner", {81, 91}, true}, {"left of it", {79, 100}, false},
                     {"below", {100, 111}, false}});

  auto round = RoundedRect::construct(&app.stage(), 0, 0, 100, 50, 20);  // -50..50 x -25..25
  // The top left arc is centred on (-30, -5) with radius 20: (-49, -24) is about 27 away and cut
  // off, (-40, -15) about 14 away and inside.
  expectHits(*round, {{"middle", {0, 0}, true}, {"edge middle", {-49, 0}, true},
                      {"cut corner", {-49, -24}, false}, {"inside the arc", {-40, -15}, true}});

  auto circle = Circle::construct(&app.stage(), 50, 50, 10);
  // (58, 58) is about 11.3 from the centre, beyond the radius of 10, though still in the box.
  expectHits(*circle, {{"centre", {50, 50}, true}, {"rim", {59.9, 50}, true},
                       {"bounding box corner", {58, 58}, false}, {"outside", {61, 50}, false}});

  // A concave "L": the notch is outside although inside the bounding box.
  auto poly = Polygon::construct(&app.stage(), 0, 0, {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}});
  // Anchored at its top left, the polygon's vertices keep their numbers as content coordinates.
  poly->anchorX = poly->anchorY = 0;
  expectHits(*poly, {{"arm", {25, 5}, true}, {"leg", {5, 25}, true}, {"notch", {20, 20}, false}});

  auto line = Line::construct(&app.stage(), {{0, 100}, {100, 100}, {100, 200}});
  line->strokeWidth = 6;
  // A stroke of 6 reaches 3 to each side of the path, so a point 2 off hits and one 5 off misses;
  // the bend isn't filled.
  expectHits(*line, {{"on the first leg", {50, 102}, true}, {"on the second", {98, 150}, true},
                     {"off the stroke", {50, 105}, false}, {"inside the bend", {50, 150}, false}});
}

TEST(ShapeHits, TransformsAndAnchorsMoveTheHitArea) {
  App app({.steppedClock = true});
  auto rect = RectShape::construct(&app.stage(), 0, 0, 40, 10);
  rect->anchorX = rect->anchorY = 0;
  rect->rotation = 90;  // now covers x -10..0, y 0..40
  rect->yScale = -1;    // mirrored before rotating: x 0..10
  // Mirroring and then turning takes local (x, y) to content (y, x). Content (5, 30) is therefore
  // local (30, 5), inside 40 x 10, while (-5, 30) is local (30, -5), outside.
  expectHits(*rect, {{"inside", {5, 30}, true}, {"where it was", {30, 5}, false}, {"other side", {-5, 30}, false}});
}

TEST(ShapeHits, ContainerAnswersInsideItsClipOnly) {
  App app({.steppedClock = true});
  auto box = Container::construct(&app.stage(), 40, 20);  // centred on (50, 50)
  box->x = box->y = 50;
  box->xScale = 2;
  // Doubled across, the clip covers 10..90 x 40..60 in content, so 89 is in and 91 is out.
  auto at = [&](double cx, double cy) { return box->insideClip(box->contentToLocal(cx, cy)); };
  EXPECT_TRUE(at(50, 50));
  EXPECT_TRUE(at(89, 59));
  EXPECT_FALSE(at(91, 50));
  EXPECT_FALSE(at(50, 61));
  // Scaling leaves the width itself at its unscaled value.
  EXPECT_DOUBLE_EQ(box->width(), 40);
}

}  // namespace
