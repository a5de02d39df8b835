// The older end and pause dialogs: one tap per button, each raising its own event with a
// click, a backdrop tap that plays on, and the end dialog's stars.
#include <gtest/gtest.h>

#include <map>

#include "game/kit/dialogs/image_dialogs.h"
#include "support/game_app.h"

namespace {

using game::ImageEndDialog;
using game::ImageDialog;
using game::ImagePauseDialog;

class KitOlderDialogsTest : public ::testing::Test {
 protected:
  KitOlderDialogsTest() { app.registerEffect("star"); }
  void listen(ImageDialog& d) {
    d.onPlay.connect(engine::OwnerToken{}, [this] { ++events["play"]; });
    d.onHome.connect(engine::OwnerToken{}, [this] { ++events["home"]; });
    d.onReplay.connect(engine::OwnerToken{}, [this] { ++events["replay"]; });
  }
  void tapOn(const ImageDialog& d, const std::string& name) {
    auto b = d.button(name);
    ASSERT_TRUE(b) << name;
    const engine::Rect r = b->contentBounds();
    app.h().tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  std::map<std::string, int> events;
};

TEST_F(KitOlderDialogsTest, PauseButtonsAnswerOneTapEach) {
  auto d = ImagePauseDialog::construct();
  app.stage().insert(d);
  listen(*d);
  EXPECT_DOUBLE_EQ(d->backdrop->alpha(), 0.6);
  EXPECT_TRUE(app.h().screenshot("kit_image_pause"));
  struct Case {
    const char* button;
    const char* event;
  };
  for (const Case& c : {Case{"Play", "play"}, Case{"Home", "home"}, Case{"Replay", "replay"}, Case{"Close", "play"}}) {
    const int before = events[c.event], clicks = app.plays("button");
    tapOn(*d, c.button);
    EXPECT_EQ(events[c.event], before + 1) << c.button;
    EXPECT_EQ(app.plays("button"), clicks + 1) << c.button;
    tapOn(*d, c.button);  // spent: the tap falls to the backdrop, which plays on
    EXPECT_EQ(app.plays("button"), clicks + 1) << c.button;
  }
  EXPECT_EQ(events["home"], 1);
  EXPECT_EQ(events["replay"], 1);
  EXPECT_EQ(events["play"], 2 + 4);  // Play, Close and the four spent taps on the backdrop
}

TEST_F(KitOlderDialogsTest, EndDialogFillsItsStarsAndClampsTheCount) {
  auto d = ImageEndDialog::construct(2);
  app.stage().insert(d);
  listen(*d);
  EXPECT_EQ(d->button("Play"), nullptr);
  app.h().advance(6000);
  EXPECT_NEAR(d->backdrop->alpha(), 0.6, 1e-6);
  EXPECT_EQ(app.plays("star"), 2);
  EXPECT_TRUE(app.h().screenshot("kit_image_end"));
  EXPECT_NEAR(d->slots[1].second->alpha(), 1, 1e-6);
  EXPECT_NEAR(d->slots[1].first->alpha(), 0, 1e-6);  // flashed out, the second stays
  EXPECT_NEAR(d->slots[2].second->alpha(), 0, 1e-6);
  tapOn(*d, "Replay");
  tapOn(*d, "Home");
  EXPECT_EQ(events["replay"], 1);
  EXPECT_EQ(events["home"], 1);
  d->removeSelf();

  auto many = ImageEndDialog::construct(5);
  EXPECT_EQ(many->slots.size(), 3u);
  EXPECT_EQ(app.logged("at most 3 stars"), 1);
}

}  // namespace
