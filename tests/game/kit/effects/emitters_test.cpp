// Star, balloon and confetti emitters: activity, colours by kind, the fixed end opacity
// of stars, balloons drawn at the theme's size that pop on any touch phase without
// claiming it, bodies leaving with their pieces, and narrow screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/physics/physics.h"
#include "game/kit/effects/emitters.h"
#include "support/game_app.h"

namespace {

using game::EmitterSettings;
using game::ParticleEmitter;
using Kind = game::ParticleEmitter::Kind;

// The end opacity of 0.3 is set well away from the 0.8 that stars really end at, so a test can
// tell that it is not used.
EmitterSettings starSettings(std::string image = "common/Images/star.png") {
  return {.radiusRange = 60, .thickness = 1, .particleDuration = 800, .initAlpha = 1, .endAlpha = 0.3,
          .particleImage = std::move(image), .particleImageWidth = 8, .particleImageHeight = 8};
}
// Names no picture, because balloons take theirs from the theme.
EmitterSettings balloonSettings() {
  return {.radiusRange = 100, .thickness = 1, .particleDuration = 5000, .initAlpha = 1, .endAlpha = 1,
          .particleImageWidth = 85, .particleImageHeight = 113};
}

class KitEmitterTest : public ::testing::Test {
 protected:
  // Runs after the members below are ready, so app and physics can be used here. Gravity is zero
  // so that balloons move at their own speed alone, and the world is started before any body is
  // made.
  KitEmitterTest() {
    physics.setGravity(0, 0);
    physics.start();
    group = engine::Group::construct(&app.stage());
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
  engine::Physics& physics = app.h().app().service<engine::Physics>();
  engine::GroupPtr group;
};

TEST_F(KitEmitterTest, EmitsOnlyWhileActiveAndGivenAPoint) {
  auto e = ParticleEmitter::createEmitter(Kind::Star, starSettings());
  e->Deactivate();
  e->emit(group.get(), 100, 100);
  e->Activate();
  // One missing coordinate is enough for nothing to be made, even though the emitter is active
  // again.
  e->emit(group.get(), std::nullopt, 100);
  EXPECT_EQ(group->numChildren(), 0u);
  e->emit(group.get(), 100, 100);
  EXPECT_EQ(group->numChildren(), 1u);
  e->Destroy();
  e->emit(group.get(), 100, 100);
  EXPECT_EQ(group->numChildren(), 1u);
  auto v = ParticleEmitter::VecFromAngleFixed(0, 10);
  EXPECT_NEAR(v.x, 0, 1e-9);
  EXPECT_NEAR(v.y, 10, 1e-9);  // angle 0 points down
}

TEST_F(KitEmitterTest, StarsFlyOutAndEndAtPointEightWhateverEndAlphaSays) {
  auto e = ParticleEmitter::createEmitter(Kind::Star, starSettings());
  e->setColor(1, 0, 0);  // image stars ignore it
  for (int i = 0; i < 30; ++i) e->emit(group.get(), 500, 400);
  // More than five different reds among thirty stars show that each star gets a tint of its own.
  // Had setColor(1, 0, 0) counted, there would be one red.
  std::set<float> reds;
  for (auto& s : group->children()) {
    // An image star is a group around its picture. The group carries the scale, so the picture's
    // own width stays 8 whatever size the star is drawn at.
    auto& star = static_cast<engine::Group&>(*s);
    reds.insert(star.child(0)->fill.r);
    EXPECT_GE(s->xScale, 0.5 - 1e-9);
    EXPECT_LE(s->xScale, 1.5 + 1e-9);
    EXPECT_NEAR(star.child(0)->width(), 8, 1e-9);
  }
  EXPECT_GT(reds.size(), 5u);
  // 20 ms before the end of the 800 ms flight: the stars still exist and are close enough to their
  // final place and opacity for the tolerances.
  app.h().advance(780);
  for (auto& s : group->children()) {
    EXPECT_NEAR(s->alpha(), 0.8, 0.01);
    const double d = std::hypot(s->x - 500, s->y - 400);
    // The flight ends between 0.7 and 1.3 times the radius of 60, that is 42 to 78. The 0.99
    // allows for the 20 ms still to go.
    EXPECT_GE(d, 42 * 0.99);
    EXPECT_LE(d, 78 * 1.0);
  }
  app.h().advance(40);
  EXPECT_EQ(group->numChildren(), 0u);
}

TEST_F(KitEmitterTest, SquareStarsAndTheirColours) {
  struct Case {
    std::optional<std::array<double, 3>> colour;  // -1 first: random
    bool tinted;
  };
  for (const Case& c : {Case{std::nullopt, false}, Case{std::array<double, 3>{0.2, 0.4, 0.6}, true},
                        Case{std::array<double, 3>{-1, -1, -1}, true}}) {
    // With no picture in the settings the star is a plain square with the thickness as its side.
    auto e = ParticleEmitter::createEmitter(Kind::Star, {.radiusRange = 60, .thickness = 6, .particleDuration = 800,
                                                         .initAlpha = 0.4, .endAlpha = 0.3});
    // A single -1 asks for a random colour, so for that case just the size and the opacity can be
    // checked.
    if (c.colour) (*c.colour)[0] == -1 ? e->setColor(-1) : e->setColor((*c.colour)[0], (*c.colour)[1], (*c.colour)[2]);
    e->emit(group.get(), 100, 100);
    // Squares of the earlier cases are still in the group, so the newest is taken from the back.
    auto& sq = *group->children().back();
    EXPECT_EQ(sq.width(), 6);
    EXPECT_NEAR(sq.alpha(), 0.4, 1e-9);
    if (!c.tinted) {
      EXPECT_EQ(sq.fill.r, 1);
      EXPECT_EQ(sq.fill.g, 1);
    }
    if (c.colour && (*c.colour)[0] != -1) {
      EXPECT_NEAR(sq.fill.g, 0.4, 1e-6);
    }
  }
}

TEST_F(KitEmitterTest, BalloonsAtTheThemesSizePopOnAnyPhaseWithoutClaimingIt) {
  app.registerEffect("baloon_pop");
  // Made before the balloons, so it lies beneath them. It returns false, which counts the touch
  // without claiming it.
  auto under = engine::RectShape::construct(group.get(), 512, 384, 1024, 768);
  int reached = 0;
  under->addTouchListener([&](engine::TouchEvent&) { return ++reached, false; });
  auto e = ParticleEmitter::createEmitter(Kind::Balloon, balloonSettings(), &physics);
  e->setColor(-1);
  for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended}) {
    e->emit(group.get(), 0, 768);
    auto balloon = std::static_pointer_cast<engine::Image>(group->children().back());
    EXPECT_NEAR(balloon->width(), 85, 1e-9);
    // The settings ask for 113, so 112.5 shows that the height comes from the theme's balloon and
    // not from the settings.
    EXPECT_NEAR(balloon->height(), 112.5, 1e-9);
    EXPECT_GE(balloon->xScale, 0.8 - 1e-9);
    EXPECT_LE(balloon->xScale, 1.5 + 1e-9);
    EXPECT_TRUE(balloon->path().starts_with("Assets/Quorvel/baloons/baloon"));
    // Balloons start above the top edge, out of reach of a touch.
    balloon->y = 300;  // bring it on screen
    app.h().frames(2);
    // Read just before the touch, so the differences below belong to this one balloon.
    const size_t bodies = physics.bodyCount();
    const int pops = app.plays("baloon_pop");
    // Sent straight to the balloon, which lets a moved or ended phase arrive without a began
    // before it.
    engine::TouchEvent ev{.phase = phase, .x = balloon->x, .y = balloon->y};
    balloon->dispatchTouch(ev);
    EXPECT_TRUE(balloon->removed());
    EXPECT_EQ(physics.bodyCount(), bodies - 1);  // its body goes in the same step
    EXPECT_EQ(app.plays("baloon_pop"), pops + 1);
  }
  // Through the input: a tap over a balloon reaches what lies beneath too.
  e->emit(group.get(), 0, 768);
  auto balloon = group->children().back();
  balloon->y = 300;
  app.h().frames(2);
  // The listener beneath counts each phase it sees, so one tap may add more than one; the check
  // asks for a rise, not a number.
  const int before = reached;
  app.h().tap(balloon->x, balloon->y);
  EXPECT_TRUE(balloon->removed());
  EXPECT_GT(reached, before);
}

TEST_F(KitEmitterTest, BalloonsFallTurnByTheirTweenAndGoWithTheirTime) {
  auto e = ParticleEmitter::createEmitter(Kind::Balloon, balloonSettings(), &physics);
  e->emit(group.get(), 0, 768);  // alone: balloons push each other
  auto first = group->child(0);
  const double y0 = first->y, r0 = first->rotation;
  // A margin of 150 on both sides of the 1024 wide content, so x lies between 150 and 874.
  EXPECT_GE(first->x, 150);
  EXPECT_LE(first->x, 1024 - 150);
  EXPECT_LE(y0, -20);
  EXPECT_GE(y0, -100);
  app.h().advance(1000);
  // A balloon at scale 1.2 should fall 120 in the first second, give or take 12.
  EXPECT_NEAR(first->y - y0, 100 * first->xScale, 100 * first->xScale * 0.1);  // falls at 100 · scale per second
  EXPECT_NE(first->rotation, r0);
  // The body may not turn, so the change of rotation comes from the balloon's one tween and
  // collisions cannot disturb it.
  EXPECT_TRUE(physics.bodyOf(first.get())->fixedRotation());
  EXPECT_EQ(engine::tweens().countOn(*first), 1u);
  // 5100 ms in all, past the balloon's 5000, so balloon and body must both be gone.
  app.h().advance(4100);
  EXPECT_EQ(group->numChildren(), 0u);
  EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(KitEmitterTest, TheGivenPointDoesNotMoveTheBalloons) {
  auto e = ParticleEmitter::createEmitter(Kind::Balloon, balloonSettings(), &physics);
  // Without this first balloon, the numbers drawn while the theme loads would shift the draws of
  // the second one, and the two seeded balloons would differ.
  e->emit(group.get(), 0, 768);  // the theme loads on first use, drawing numbers of its own
  engine::rng().seed(11);
  e->emit(group.get(), 0, 768);
  engine::rng().seed(11);
  e->emit(group.get(), 300, 200);
  // Balloons 1 and 2 were made from the same seed but with different points, so equal places mean
  // that the point plays no part.
  EXPECT_EQ(group->child(1)->x, group->child(2)->x);
  EXPECT_EQ(group->child(1)->y, group->child(2)->y);
}

TEST_F(KitEmitterTest, RemovingTheGroupTakesTheBodiesInTheSameStep) {
  auto e = ParticleEmitter::createEmitter(Kind::Balloon, balloonSettings(), &physics);
  for (int i = 0; i < 5; ++i) e->emit(group.get(), 0, 768);
  EXPECT_EQ(physics.bodyCount(), 5u);
  group->removeSelf();
  // Checked before the clock moves, so the bodies must go with the removal itself and not on a
  // later frame. The advance afterwards runs the world without them.
  EXPECT_EQ(physics.bodyCount(), 0u);
  app.h().advance(100);
}

TEST_F(KitEmitterTest, ConfettiFallsOnTheTopLevel) {
  auto e = ParticleEmitter::createEmitter(Kind::Confetti, {.particleDuration = 2000}, &physics);
  // Confetti falls by gravity, which the fixture sets to zero. With a gravity scale of 0.4 a piece
  // feels 9.8 * 0.4 = 3.92.
  physics.setGravity(0, 9.8);
  for (int i = 0; i < 10; ++i) e->emit(group.get(), 0, 0);
  // The pieces go to the stage and not to the group passed in, so removing that group would not
  // clear them.
  EXPECT_EQ(group->numChildren(), 0u);
  size_t pieces = 0;
  for (auto& c : app.stage().children()) pieces += c->name == "confetti";
  EXPECT_EQ(pieces, 10u);
  auto piece = app.h().find("confetti");
  EXPECT_NEAR(physics.bodyOf(piece.get())->gravityScale(), 0.4, 1e-6);
  const double y0 = piece->y;
  app.h().advance(500);
  EXPECT_GT(piece->y, y0);
  app.h().advance(1600);
  EXPECT_FALSE(app.h().find("confetti"));
  EXPECT_EQ(physics.bodyCount(), 0u);
  // Without a physics world an emitter still comes back, with a null physics, and one line is
  // logged.
  EXPECT_EQ(ParticleEmitter::createEmitter(Kind::Confetti, {})->physics, nullptr);
  EXPECT_EQ(app.logged("needs a physics world"), 1);
}

TEST(KitEmitterWideTest, BalloonsAndConfettiStartAcrossTheContentWidthNotTheWindow) {
  testsupport::GameApp app({.windowWidth = 1600, .windowHeight = 768, .contentWidth = 1024, .contentHeight = 768,
                            .bare = true});
  // The test means something just while the window shows more than the 1024 wide content, so that
  // is settled first.
  ASSERT_GT(app.h().visibleArea().width(), 1500);
  auto& physics = app.h().app().service<engine::Physics>();
  physics.start();
  auto group = engine::Group::construct(&app.stage());
  const struct {
    Kind kind;
    const char* name;
    double margin;
  } kinds[] = {{Kind::Balloon, "balloon", 150}, {Kind::Confetti, "confetti", 30}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    auto e = ParticleEmitter::createEmitter(k.kind, balloonSettings(), &physics);
    for (int i = 0; i < 40; ++i) e->emit(group.get(), 0, 0);
    double widest = 0;
    // Balloons land in the group and confetti on the stage, so both are searched.
    for (auto* parent : {static_cast<engine::Group*>(group.get()), &app.stage()})
      for (auto& c : parent->children())
        if (c->name == k.name) widest = std::max(widest, c->x.get());
    // For balloons the widest x must lie above 774 and at most at 874; for confetti, above 894 and
    // at most at 994.
    EXPECT_GT(widest, 1024 - k.margin - 100);  // they do spread across it
    EXPECT_LE(widest, 1024 - k.margin);
  }
}

// Two margins of 150 leave no room on a screen 200 wide, as the range would run from 150 down to
// 50. The balloons then all start at the middle, 100.
TEST(KitEmitterNarrowTest, AScreenNarrowerThanThreeHundredIsNoCrash) {
  testsupport::GameApp app({.windowWidth = 200, .windowHeight = 400, .contentWidth = 200, .contentHeight = 400, .bare = true});
  auto& physics = app.h().app().service<engine::Physics>();
  physics.start();
  auto group = engine::Group::construct(&app.stage());
  auto balloons = ParticleEmitter::createEmitter(Kind::Balloon, balloonSettings(), &physics);
  auto confetti = ParticleEmitter::createEmitter(Kind::Confetti, {.particleDuration = 500}, &physics);
  for (int i = 0; i < 5; ++i) {
    balloons->emit(group.get(), 0, 0);
    confetti->emit(group.get(), 0, 0);
  }
  for (auto& b : group->children()) EXPECT_EQ(b->x, 100);
  // Long enough for the 500 ms confetti to end while the balloons are still falling.
  app.h().advance(600);
}

}  // namespace
