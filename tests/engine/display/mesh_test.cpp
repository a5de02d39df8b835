/*
 * Builds meshes from vertex lists as strips, fans and plain triangles, then checks the rendered
 * pixels, and in two of the tests the hit test, against the same geometry. The white rectangle
 * laid down in the fixture is the background, so a spot the mesh leaves bare reads as white.
 * Meshes are added after it and so are drawn on top.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/mesh.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "support/pixels.h"

using namespace engine;
using namespace testing_support;

namespace {

struct MeshTest : ::testing::Test {
  // Content and window have the same size, so one unit is one pixel and samples can be given in
  // content coordinates.
  App app{{.windowWidth = 200, .windowHeight = 100, .headless = true, .steppedClock = true,
           .contentWidth = 200, .contentHeight = 100, .resourceDir = scratchDir("mesh")}};
  void SetUp() override {
    // The default anchor is set before anything is built, so that the background spans 0..200 x
    // 0..100 instead of being centred on the origin, and a mesh's x and y place its vertex (0, 0).
    app.setDefaultAnchor(0, 0);
    RectShape::construct(&app.stage(), 0, 0, 200, 100);
  }
};

TEST_F(MeshTest, StripDrawsAndHitsWhereItsVerticesAreAndFollowsAnEdit) {
  // A strip zig-zagging along a band 20 units tall: four triangles, 0..40 wide.
  auto band = Mesh::construct(&app.stage(), {.x = 10, .y = 10,
                                             .vertices = {{0, 0}, {0, 20}, {20, 0}, {20, 20}, {40, 0}, {40, 20}},
                                             .mode = MeshMode::Strip});
  band->fill = {1, 0, 0, 1};
  auto hits = [&](double cx, double cy) { return band->hitTestLocal(band->contentToLocal(cx, cy)); };
  EXPECT_TRUE(hits(15, 15));
  EXPECT_TRUE(hits(45, 25));
  EXPECT_FALSE(hits(55, 15));
  // The last triangle now has its corners at (30, 30), (50, 10) and (90, 30) in content. Its right
  // edge passes (70, 20), so (70, 28) below it is covered and (70, 12) above it is bare.
  band->setVertex(5, 80, 20);  // the last corner pulled out to the right
  EXPECT_TRUE(hits(70, 28));
  Pixels p = screenshot(app.service<Screen>(), "mesh_strip");
  EXPECT_TRUE(near(p.at(15, 15), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(70, 28), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(70, 12), {255, 255, 255, 255}));
}

TEST_F(MeshTest, TextureFollowsTheVertices) {
  // Left half red, right half green.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_RGBA32);
  // A null rectangle fills the whole surface red; the right half is then painted over in green.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect right{4, 0, 4, 2};
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  // The picture has to be in the resource folder before the mesh that names it is built.
  IMG_SavePNG(s, (app.config().resourceDir + "/halves.png").c_str());
  SDL_FreeSurface(s);
  // A fan over a square whose right edge is mirrored by the texture coordinates.
  auto square = Mesh::construct(&app.stage(), {.x = 100, .y = 20, .vertices = {{0, 0}, {60, 0}, {60, 60}, {0, 60}},
                                               .uvs = {{1, 0}, {0, 0}, {0, 1}, {1, 1}},
                                               .mode = MeshMode::Fan, .image = "halves.png"});
  Pixels p = screenshot(app.service<Screen>(), "mesh_texture");
  // The texture coordinate falls from 1 at x 100 to 0 at x 160, so x 105 reads about 0.92, the
  // green half, and x 155 about 0.08, the red half.
  EXPECT_TRUE(near(p.at(105, 50), {0, 255, 0, 255}));
  EXPECT_TRUE(near(p.at(155, 50), {255, 0, 0, 255}));
}

TEST_F(MeshTest, MissingImageOrStrayIndicesDrawNothingAndDoNotCrash) {
  LogCapture log;
  // The capture above is already running, since the missing image is logged while the mesh is
  // built.
  auto ghost = Mesh::construct(&app.stage(), {.vertices = {{0, 0}, {50, 0}, {0, 50}}, .image = "ghost.png"});
  auto stray = Mesh::construct(&app.stage(), {.x = 100, .vertices = {{0, 0}, {50, 0}, {0, 50}}, .indices = {0, 1, 7}});
  stray->fill = {1, 0, 0, 1};
  EXPECT_TRUE(log.contains("ghost.png"));
  Pixels p = screenshot(app.service<Screen>(), "mesh_missing");
  EXPECT_TRUE(near(p.at(10, 10), {255, 255, 255, 255}));
  EXPECT_TRUE(near(p.at(110, 10), {255, 255, 255, 255}));
  // The point is inside the triangle of vertices 0, 1 and 2; index 7, with only three vertices, is
  // what makes the mesh answer false.
  EXPECT_FALSE(stray->hitTestLocal({10, 10}));
}

}  // namespace
