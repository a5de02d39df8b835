// The game dialogs: entrance timings, star fills, buttons raising their section before
// the click, the backdrop swallowing the rest, and the panels' layout.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "game/kit/dialogs/game_dialog.h"
#include "support/game_app.h"
#include "support/kit_art.h"

namespace {

using game::CompletedDialog;
using game::PauseDialog;

// Runs the completed and pause dialogs on a bare test app and checks their timing, input, layout
// and drawn pixels. A test constructs a dialog, inserts it into the stage and, unless it only
// reads the layout, calls show() and steps the app's clock before looking at alphas, sound counts
// or a screenshot. Taps that leak past a dialog land on a rectangle painted in this colour and
// raise a counter in the fixture. The screenshot check uses the same colour as its reference for
// how far the game has been dimmed.
constexpr engine::Color kGame{0.55f, 0.8f, 0.55f, 1};  // under the dialogs

class KitDialogTest : public ::testing::Test {
 protected:
  // The tests count star fills through app.plays("star"), so the effect is registered before any
  // dialog is built.
  KitDialogTest() { app.registerEffect("star"); }
  engine::Point centre(const engine::DisplayObject& o) const {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  // The game under the dialog: a button that counts taps and touches.
  void gameUnder() {
    // Centred at 512, 384 and sized 1024 by 768, it covers 0, 0 to 1024, 768. Call this before
    // inserting the dialog, so that the rectangle lies below it.
    auto back = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
    back->fill = kGame;
    back->addTapListener([this](engine::TapEvent&) { return ++underneath, true; });
    back->addTouchListener([this](engine::TouchEvent&) { return ++underneath, true; });
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  int underneath = 0;
};

TEST_F(KitDialogTest, StarsFillInTurnAndButtonsRiseAfterTheFade) {
  auto d = CompletedDialog::construct(3);
  app.stage().insert(d);
  EXPECT_EQ(d->alpha(), 0);
  const double t0 = app.h().now();
  d->show();
  std::vector<double> starAt;
  double homeAt = -1, replayAt = -1;
  int stars = 0;
  // Stepping one frame at a time dates each change to the frame in which it first shows. Two stars
  // in one frame would add a single entry to starAt, and the size check below would fail.
  while (app.h().now() - t0 < 3000) {
    app.h().frames(1);
    if (app.plays("star") > stars) starAt.push_back(app.h().now() - t0), stars = app.plays("star");
    if (homeAt < 0 && d->buttons[0].image->alpha() > 0) homeAt = app.h().now() - t0;
    if (replayAt < 0 && d->buttons[1].image->alpha() > 0) replayAt = app.h().now() - t0;
  }
  ASSERT_EQ(starAt.size(), 3u);
  // The stars are due at 1200, 1400 and 1600 ms, each within 20 ms.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(starAt[size_t(i)], 1200 + 200 * i, 20);
  EXPECT_NEAR(homeAt, 2200, 40);
  EXPECT_NEAR(replayAt, 2400, 40);
  EXPECT_NEAR(d->alpha(), 1, 1e-9);
  for (auto& s : d->slots) {
    EXPECT_NEAR(s.full->alpha(), 1, 1e-6);
    EXPECT_NEAR(s.glow->alpha(), 0, 1e-6);
  }
  // The buttons are still allowed to be moving when the loop ends; after another 500 ms each must
  // stand at its restY.
  app.h().advance(500);
  for (auto& b : d->buttons) EXPECT_NEAR(b.image->y, b.restY, 1e-6);
}

TEST_F(KitDialogTest, StarCounts) {
  struct Case {
    int given, filled;
    bool logs;
  };
  // Counts outside 0 to 3 are clamped and logged: 4 fills three stars, -1 fills none. The valid
  // counts 0 and 2 must log nothing.
  for (const Case& c : {Case{0, 0, false}, Case{2, 2, false}, Case{4, 3, true}, Case{-1, 0, true}}) {
    // One app serves all four cases, so sounds and log lines are compared as differences from
    // these starting values.
    const int before = app.plays("star"), lines = app.logged("0 to 3 stars");
    auto d = CompletedDialog::construct(c.given);
    app.stage().insert(d);
    d->show();
    app.h().advance(2500);
    EXPECT_EQ(app.plays("star") - before, c.filled) << c.given;
    EXPECT_EQ(d->slots.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(d->slots[i].full->alpha() > 0.5, int(i) < c.filled);
    EXPECT_EQ(app.logged("0 to 3 stars") - lines, c.logs ? 1 : 0);
    d->removeSelf();
  }
}

TEST_F(KitDialogTest, ButtonsReportBeforeTheClickAndTheBackdropSwallowsTheRest) {
  gameUnder();
  auto d = PauseDialog::construct();
  app.stage().insert(d);
  d->show();
  app.h().advance(1000);
  std::vector<std::string> sections;
  std::vector<int> clicksAtEvent;
  // The click count is read inside the handler, which is what shows the order: 0 at the first
  // event means that its own click had not yet played.
  d->onButtonSelected.connect(engine::OwnerToken{}, [&](const std::string& s) {
    sections.push_back(s);
    clicksAtEvent.push_back(app.plays("button"));
  });
  auto home = centre(*d->buttons[0].image), replay = centre(*d->buttons[1].image), resume = centre(*d->buttons[2].image);
  // Home is tapped twice because the pause buttons are not spent by a tap; both taps must report.
  app.h().tap(home.x, home.y);
  app.h().tap(home.x, home.y);
  app.h().touchBegan(20, 20);  // begins on the backdrop, ends over Replay
  app.h().touchMoved(replay.x, replay.y);
  app.h().touchEnded(replay.x, replay.y);
  app.h().tap(resume.x, resume.y);
  // A tap on the bare backdrop adds no section and no click, and must not reach the game either.
  app.h().tap(30, 700);
  EXPECT_EQ(sections, (std::vector<std::string>{"Home", "Home", "Replay", "Resume"}));
  EXPECT_EQ(clicksAtEvent, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(app.plays("button"), 4);
  EXPECT_EQ(underneath, 0);
}

TEST_F(KitDialogTest, PanelsSitWhereTheyShould) {
  const double gs = app.g().globalScale;
  auto pause = PauseDialog::construct();
  app.stage().insert(pause);
  // The panel is centred across, but 60% of the free height lies above it. At a globalScale of 1
  // that gives x = 364.5 and y = 369.6.
  EXPECT_NEAR(pause->panel->x, (1024 - 295 * gs) / 2, 1e-6);
  EXPECT_NEAR(pause->panel->y, (768 - 152 * gs) * 0.6, 1e-6);
  // Unscaled gaps between the pause buttons, scaled ones in the completed dialog.
  auto& pb = pause->buttons;
  // The two dialogs differ here only when globalScale is not 1: at 2, this step is 59 * 2 + 20 =
  // 138, and the completed dialog's is 59 * 2 + 40 = 158.
  EXPECT_NEAR(pb[1].image->x - pb[0].image->x, 59 * gs + 20, 1e-6);
  auto done = CompletedDialog::construct(1);
  app.stage().insert(done);
  EXPECT_NEAR(done->panel->y, (768 - 267 * gs) / 2, 1e-6);
  auto& cb = done->buttons;
  EXPECT_NEAR(cb[1].image->x - cb[0].image->x, 59 * gs + 20 * gs, 1e-6);
  EXPECT_EQ(cb[0].restY, 250);
  EXPECT_EQ(done->slots[0].angle, -15);
  EXPECT_EQ(done->slots[2].angle, 15);
  // The middle star stands 10 units above the first, while the outer two lean 15 degrees to
  // opposite sides.
  EXPECT_EQ(done->slots[0].group->y - done->slots[1].group->y, 10);
}

// The shot shows each listed image in its frame's art, with the game dimmed around the panel.
void expectDrawn(const testing_support::Shot& shot,
                 const std::vector<std::pair<const engine::Image*, const char*>>& images,
                 const game::GameDialog& dialog) {
  using namespace testing_support;
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_FALSE(shot.empty());
  std::vector<ArtLayer> layers;
  for (auto& [image, frame] : images) layers.push_back(kitFrameLayer(*image, game::dialogSheet(), frame));
  // The matches are read by the same index as images, so the layers must keep that order.
  const std::vector<ArtMatch> matches = matchEach(shot, layers);
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(images[i].second);
    // The share means little over a handful of pixels, so more than 20 must have been compared
    // before 90% agreement counts.
    EXPECT_GT(matches[i].compared, 20) << matches[i];
    EXPECT_GT(matches[i].share(), 0.9) << matches[i];
  }
  const engine::Rect panel = dialog.panel->contentBounds();
  // The sample lies midway between the screen's left edge and the panel, at the panel's
  // mid-height, where only the dimmed game shows. Each channel must fall below 70% of its own
  // value, so a green of 0.8 must drop under 0.56.
  const Rgba game = rgba(kGame), beside = shot.at({panel.xMin / 2, (panel.yMin + panel.yMax) / 2});
  EXPECT_LT(beside.r, game.r * 0.7) << beside;
  EXPECT_LT(beside.g, game.g * 0.7) << beside;
  EXPECT_LT(beside.b, game.b * 0.7) << beside;
}

TEST_F(KitDialogTest, Screenshots) {
  gameUnder();
  auto pause = PauseDialog::construct();
  app.stage().insert(pause);
  pause->show();
  app.h().advance(1200);
  expectDrawn(testing_support::shoot(app.h(), "kit_dialog_pause"),
              {{pause->panelImage.get(), "pausedbg"},
               {pause->title.get(), "Paused"},
               {pause->buttons[0].image.get(), "btn-tomenu"},
               {pause->buttons[1].image.get(), "btn-replay"},
               {pause->buttons[2].image.get(), "btn-play"}},
              *pause);
  // Left in place, the pause dialog would show up in the second shot.
  pause->removeSelf();
  auto done = CompletedDialog::construct(2);
  app.stage().insert(done);
  done->show();
  // This is past the last button's rise at about 2400 ms, so the shot shows the dialog at rest.
  app.h().advance(3200);
  // Two stars filled, the third left empty.
  expectDrawn(testing_support::shoot(app.h(), "kit_dialog_completed"),
              {{done->panelImage.get(), "completedBg"},
               {done->title.get(), "Completed"},
               {done->slots[0].full.get(), "star-full"},
               {done->slots[1].full.get(), "star-full"},
               {done->slots[2].empty.get(), "star-empty"},
               {done->buttons[0].image.get(), "btn-tomenu"},
               {done->buttons[1].image.get(), "btn-replay"}},
              *done);
}

}  // namespace
