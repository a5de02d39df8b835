// The footer bar (layout, events on any ended touch, the music switch and its
// preference) and the miss counter.
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/store/preferences.h"
#include "game/kit/widgets/footer.h"
#include "game/kit/widgets/points.h"
#include "support/game_app.h"
#include "support/kit_art.h"

namespace {

using game::Footer;

// Checks the footer bar and the miss counter on a bare launch of the game. A test puts the widget
// on the app's stage, drives it with touches or the clock through app.h(), and reads back its
// public fields, the globals, the saved preference and the count of sounds played. The fixture,
// and with it the app, is built anew for each test. The footer takes its language and music state
// from the globals when it is constructed, so a test sets them before it calls make().
class KitFooterTest : public ::testing::Test {
 protected:
  std::shared_ptr<Footer> make() {
    auto f = Footer::construct(&app.stage());
    f->y = 600;
    return f;
  }
  // The result is in content coordinates, the ones the touch helpers take, so it holds for a
  // button nested in a footer at any height.
  engine::Point centre(const engine::DisplayObject& o) const {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitFooterTest, Layout) {
  auto f = make();
  EXPECT_EQ(f->info->x, 0);
  EXPECT_NEAR(f->info->width(), 56.7, 0.01);
  // The left-hand buttons stand 10 apart: 56.7 + 10 = 66.7, and the music switch at twice that,
  // 133.4.
  EXPECT_NEAR(f->rate->x, 66.7, 0.01);
  EXPECT_NEAR(f->musicOn->x, 133.4, 0.01);
  // The two pictures of the switch share one place, since one of them is hidden at any time.
  EXPECT_EQ(f->musicOn->x, f->musicOff->x);
  EXPECT_NEAR(f->languageButton->x, 1024 - 20 - 162, 0.01);
  EXPECT_NEAR(f->moreApps->x, (1024 - 123 * 1.35) / 2, 0.01);
  for (auto* b : {f->info.get(), f->rate.get(), f->languageButton.get(), f->moreApps.get()}) EXPECT_EQ(b->y, 0);
  EXPECT_EQ(f->languageLabel->mainText->text(), "English");
  // The label is centred on its button, a unit high.
  auto lb = f->languageLabel->mainText->contentBounds(), bb = f->languageButton->contentBounds();
  EXPECT_NEAR((lb.xMin + lb.xMax) / 2, (bb.xMin + bb.xMax) / 2, 0.5);
  EXPECT_NEAR((lb.yMin + lb.yMax) / 2, (bb.yMin + bb.yMax) / 2 - 1, 0.5);
}

TEST_F(KitFooterTest, TheLabelShowsTheEnglishNameOfTheLanguage) {
  // The two globals differ here, so the label's text tells which of them it reads.
  app.g().language = "Russian";
  app.g().language_name = "Русский";
  EXPECT_EQ(make()->languageLabel->mainText->text(), "Russian");
}

TEST_F(KitFooterTest, EventsOnAnyEndedTouchOverTheirButton) {
  auto f = make();
  int info = 0, language = 0, more = 0;
  f->onInfoSelected.connect(engine::OwnerToken{}, [&] { ++info; });
  f->onLanguageSelected.connect(engine::OwnerToken{}, [&] { ++language; });
  f->onMoreAppsSelected.connect(engine::OwnerToken{}, [&] { ++more; });
  // Taken after make() has set y to 600, so the touch that begins at y 300 starts well above the
  // bar.
  auto at = centre(*f->info);
  app.h().touchBegan(500, 300);  // begins elsewhere
  app.h().touchMoved(at.x, at.y);
  app.h().touchEnded(at.x, at.y);
  EXPECT_EQ(info, 1);
  auto l = centre(*f->languageButton), m = centre(*f->moreApps);
  app.h().tap(l.x, l.y);
  app.h().tap(m.x, m.y);
  app.h().touchBegan(m.x, m.y);
  app.h().touchCancelled(m.x, m.y);  // a cancel is no press
  EXPECT_EQ(language, 1);
  EXPECT_EQ(more, 1);
  // One dragged release, two taps and one cancel make four clicks, though the cancel left the
  // count for more at 1.
  EXPECT_EQ(app.plays("button"), 4);  // each release clicks, the cancel too
}

TEST_F(KitFooterTest, TheMusicSwitchFollowsAndSavesTheGlobal) {
  struct Case {
    std::optional<std::string> music;
    bool onShown;
  };
  // No saved choice counts as music on.
  for (const Case& c : {Case{std::nullopt, true}, Case{"on", true}, Case{"off", false}}) {
    app.g().music = c.music;
    auto f = make();
    EXPECT_EQ(f->musicOn->isVisible, c.onShown);
    EXPECT_EQ(f->musicOff->isVisible, !c.onShown);
    // Removed so that the next footer, and the taps further down, do not meet an old one standing
    // in the same place.
    f->removeSelf();
  }
  app.g().music = "on";
  auto f = make();
  // One point serves both taps, because the off picture appears where the on picture was.
  auto at = centre(*f->musicOn);
  app.h().tap(at.x, at.y);
  EXPECT_EQ(app.g().music, "off");
  EXPECT_TRUE(f->musicOff->isVisible);
  EXPECT_EQ(app.g().preference->getValue("music"), "off");
  // With the switch off there is no current music at all, rather than a paused path.
  EXPECT_EQ(app.g().sound_controls->currentMusicPath(), std::nullopt);
  app.h().tap(at.x, at.y);
  EXPECT_EQ(app.g().music, "on");
  EXPECT_EQ(app.g().preference->getValue("music"), "on");
  EXPECT_EQ(app.g().sound_controls->currentMusicPath(), "Assets/Quorvel/sounds/music.mp3");
}

TEST_F(KitFooterTest, Screenshot) {
  using namespace testing_support;
  const engine::Color sky{0.55f, 0.75f, 0.9f, 1};
  // Inserted before the footer so that it lies beneath it. Its flat colour lets whatever differs
  // from it count as drawn.
  auto back = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
  back->fill = sky;
  auto f = make();
  f->y = 768 - 5 - f->height();
  const Shot shot = shoot(app.h(), "kit_footer");
  ASSERT_FALSE(shot.empty());
  // Each shown button in its own frame's art, the label over the language button.
  const game::KitSheet& ui = game::interfaceSheet();
  // musicOff is left out: the switch starts as on here, so that picture is hidden.
  for (game::Button* b : {f->info.get(), f->rate.get(), f->musicOn.get(), f->languageButton.get(), f->moreApps.get()}) {
    SCOPED_TRACE(b->name);
    const ArtMatch m = matchArt(shot, {kitFrameLayer(*b->offImage, ui, b->name), {f->languageLabel.get(), {}}});
    // The floor on compared samples keeps a high share from resting on a handful of pixels.
    EXPECT_GT(m.compared, 150) << m;
    EXPECT_GT(m.share(), 0.9) << m;
  }
  EXPECT_GT(shot.share(f->languageLabel->mainText->contentBounds(), {255, 255, 255, 255}, 40), 0.15);
  // Drawn over the bar and nowhere else.
  EXPECT_TRUE(sameBox(shot.drawnArea(shot.area, rgba(sky)), f->contentBounds(), 1.5));
}

TEST_F(KitFooterTest, MissCounter) {
  app.registerEffect("miss1");
  app.registerEffect("end");
  auto p = game::Points::construct();
  app.stage().insert(p);
  ASSERT_EQ(p->slots.size(), 3u);
  EXPECT_EQ(p->slots[1]->x, 35);
  EXPECT_EQ(p->slots[2]->x, 70);
  // addPoint() returns true while a further miss is still allowed, so the third call is the first
  // to return false.
  EXPECT_TRUE(p->addPoint());
  auto& x = *p->slots[0]->filled;
  EXPECT_TRUE(x.isVisible);
  EXPECT_FALSE(p->slots[0]->empty->isVisible);
  // The cross starts at a fifth of its size and has grown and faded in fully by 1100, the sum of
  // the two advances.
  EXPECT_NEAR(x.xScale, 0.2, 1e-9);
  app.h().advance(500);
  EXPECT_GT(x.alpha(), 0);
  app.h().advance(600);
  EXPECT_NEAR(x.xScale, 1, 1e-9);
  EXPECT_NEAR(x.alpha(), 1, 1e-9);
  EXPECT_TRUE(p->addPoint());
  EXPECT_EQ(app.plays("miss1"), 2);
  EXPECT_FALSE(p->addPoint());
  // The third miss plays "end" in place of "miss1", which was counted at 2 just before it.
  EXPECT_EQ(app.plays("end"), 1);
  EXPECT_FALSE(p->addPoint());  // a fourth is not counted
  EXPECT_EQ(p->lit(), 3);
  EXPECT_EQ(app.logged("after the third"), 1);
}

}  // namespace
