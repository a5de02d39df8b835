// The image mesh: quarters showing their part of the picture upright, control points
// moving every linked vertex the same way on screen, and the spring tween between shapes.
#include <gtest/gtest.h>

#include "game/kit/effects/image_mesh.h"
#include "support/media_images.h"
#include "support/media_scene.h"

namespace {

using game::ImageMesh;
using testing_support::Rgba;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

struct ImageMeshTest : testing_support::MediaScene {
  std::shared_ptr<ImageMesh> mesh;
  void SetUp() override {
    MediaScene::SetUp();
    // 80 by 40: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    ASSERT_TRUE(testing_support::writeBlocksPng(resource("quad.png"), 80, 40, kRed,
                                                {{40, 0, 40, 20, kGreen}, {0, 20, 40, 20, kBlue}, {40, 20, 40, 20, kYellow}}));
    mesh = ImageMesh::construct(&app.stage(), "quad.png");
    mesh->x = 60;
    mesh->y = 30;
  }
  // Where a point's vertex in a quarter lands in content units.
  engine::Point onScreen(engine::Mesh& quarter, int vertex) {
    engine::Point v = quarter.vertex(vertex - 1);
    engine::Rect self = quarter.selfBounds(), local = quarter.localBounds();
    return quarter.localToContent(v.x + local.xMin - self.xMin, v.y + local.yMin - self.yMin);
  }
};

TEST_F(ImageMeshTest, EveryQuarterShowsItsPartOfTheImageUpright) {
  EXPECT_DOUBLE_EQ(mesh->quarterWidth(), 40);
  EXPECT_DOUBLE_EQ(mesh->quarterHeight(), 20);
  EXPECT_EQ(mesh->tl->rotation, 180);
  EXPECT_EQ(mesh->bl->rotation, 0);
  auto p = testing_support::screenshot(screen, "kit2_image_mesh");
  // Just inside each quarter's outer corner, and near the centre, where a wrong turn shows.
  struct Probe {
    int x, y;
    Rgba want;
  } probes[] = {{63, 33, kRed},    {97, 47, kRed},    {137, 33, kGreen}, {103, 47, kGreen},
                {63, 67, kBlue},   {97, 53, kBlue},   {137, 67, kYellow}, {103, 53, kYellow}};
  for (auto& probe : probes) EXPECT_TRUE(testing_support::near(p.at(probe.x, probe.y), probe.want, 40))
      << probe.x << "," << probe.y;
}

TEST_F(ImageMeshTest, MovingTheCentreMovesAllFourQuartersAlikeOnScreen) {
  engine::Point before = onScreen(*mesh->tl, 1);
  EXPECT_NEAR(before.x, 100, 1e-9);
  EXPECT_NEAR(before.y, 50, 1e-9);
  engine::Point farCorner = onScreen(*mesh->br, 4);
  mesh->setVertex(6, 10, 0);
  struct Shared {
    engine::Mesh* quarter;
    int vertex;
  } centre[] = {{mesh->bl.get(), 5}, {mesh->tl.get(), 1}, {mesh->tr.get(), 5}, {mesh->br.get(), 1}};
  for (auto& c : centre) {
    engine::Point p = onScreen(*c.quarter, c.vertex);
    EXPECT_NEAR(p.x, 110, 1e-9) << c.quarter->name;
    EXPECT_NEAR(p.y, 50, 1e-9) << c.quarter->name;
  }
  // The quarters' frames stay put while their bounds grow.
  engine::Point still = onScreen(*mesh->br, 4);
  EXPECT_NEAR(still.x, farCorner.x, 1e-9);
  EXPECT_NEAR(still.y, farCorner.y, 1e-9);
  game::ShapeMatrix want(22, 0.0);
  want[10] = 10;
  EXPECT_EQ(mesh->getCurrentMatrix(), want);
  // getVertex reads the first sharing quarter (bl, upright); a turned one holds the
  // offset negated in its own coordinates.
  EXPECT_NEAR(mesh->getVertex(6).x, 50, 1e-9);
  EXPECT_NEAR(mesh->tl->vertex(0).x, -10, 1e-9);
}

TEST_F(ImageMeshTest, TweenSpringsBackAndChainsFromTheLastTarget) {
  EXPECT_EQ(ImageMesh::getDefaultMatrix(), game::ShapeMatrix(22, 0.0));
  game::ShapeMatrix bent(22, 0.0);
  bent[0] = 8;   // point 1 right
  bent[21] = -6; // point 11 up
  game::fromtomatrix(mesh, bent, {.time = 200, .easing = engine::Easing("linear")});
  app.step(100);
  EXPECT_NEAR(mesh->getCurrentMatrix()[0], 4, 0.5);
  // The next tween starts from the first one's target, not from the half-way shape.
  game::fromtomatrix(mesh, std::nullopt, {.time = 200, .easing = engine::Easing("linear")});
  app.step(1);
  EXPECT_NEAR(mesh->getCurrentMatrix()[0], 8, 0.1);
  EXPECT_NEAR(mesh->getCurrentMatrix()[21], -6, 0.1);
  for (int i = 0; i < 20; ++i) app.step(16);
  EXPECT_EQ(mesh->getCurrentMatrix(), ImageMesh::getDefaultMatrix());
  // The default ease springs past the rest shape before settling.
  game::fromtomatrix(mesh, bent);
  double most = 0;
  for (int i = 0; i < 70; ++i) {
    app.step(16);
    most = std::max(most, mesh->getCurrentMatrix()[0]);
  }
  EXPECT_GT(most, 8.2);
  EXPECT_NEAR(mesh->getCurrentMatrix()[0], 8, 1e-9);
}

}  // namespace
