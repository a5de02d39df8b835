#pragma once
// A 200x100 content area at one pixel per unit on a white backdrop, for pixel read-backs
// of masks, blends and effects. Anchors default to the centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "support/pixels.h"

namespace testing_support {

struct MediaScene : ::testing::Test {
  engine::App app{{.windowWidth = 200, .windowHeight = 100, .headless = true, .steppedClock = true,
                   .contentWidth = 200, .contentHeight = 100, .resourceDir = scratchDir("media")}};
  engine::Screen& screen = app.service<engine::Screen>();
  std::shared_ptr<engine::RectShape> backdrop;

  void SetUp() override {
    ASSERT_TRUE(screen.ready());
    backdrop = engine::RectShape::construct(&app.stage(), 100, 50, 200, 100);
  }
  std::string resource(const std::string& name) const { return app.config().resourceDir + "/" + name; }
  std::shared_ptr<engine::RectShape> rect(engine::Group* parent, double x, double y, double w, double h,
                                          engine::Color c) {
    auto r = engine::RectShape::construct(parent, x, y, w, h);
    r->fill = c;
    return r;
  }
};

}  // namespace testing_support
