// The play field of letter slicing: the chain of throws and its timing, the kinds thrown,
// the bodies under physics, the floor that takes away what falls out, the cut of a
// letter, and bad input.
#include "game/letter_games/slicing/slice_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "engine/display/mask.h"
#include "engine/physics/units.h"
#include "game/letter_games/slicing/throw_rules.h"
#include "game/letters/letter_table.h"
#include "game/services/theme_paths.h"
#include "tests/game/letter_games/slicing/slicing_support.h"

namespace {

using namespace slicing_test;
using game::slicing::SliceField;
using game::slicing::ThrowDraws;
using game::slicing::ThrownPtr;
using testsupport::GameApp;

// Tells whether a delay was drawn as a whole number of tenths of a second and then divided by the
// factor. Multiplying undoes the division: 2000 / 1.75 is about 1142.86 ms, and times 1.75 / 100
// that gives 20 again. The tolerance takes up the rounding of the division.
bool wholeTenths(double ms, double factor) {
  const double tenths = ms * factor / 100;
  return std::abs(tenths - std::round(tenths)) < 1e-6;
}

TEST(SlicingField, TheFirstThrowWaitsAWholeOneToThreeSecondsAndEachNextOneToFive) {
  GameApp app;
  app.launch();
  std::set<double> firsts;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before the scene opens, because the first delay is drawn on entry.
    engine::rng().seed(seed);
    auto* s = jumpIn(app);
    ASSERT_TRUE(s && s->field());
    const double first = pendingMs(s->field()->throwTimer());
    EXPECT_GE(first, 1000);
    EXPECT_LE(first, 3000);
    EXPECT_TRUE(wholeTenths(first, 1)) << first;
    firsts.insert(first);
    // Leaving makes the next jumpIn build a new field with a first delay of its own.
    app.g().Director->jumpToScene("Scenes.landing");
    app.h().frames(2);
  }
  // Tenths from 1000 to 3000 ms allow 21 values. Four different ones among twelve seeds are enough
  // to show that the delay is drawn and not fixed.
  EXPECT_GE(firsts.size(), 4u);

  auto* s = jumpIn(app);
  auto& field = *s->field();
  field.over = true;  // letters falling out end nothing: the chain runs on
  std::set<double> nexts;
  for (int i = 0; i < 8; ++i) {
    // Each throw sets a new timer, so a changed id marks the moment of the throw, and the new
    // timer's remainder is the full next delay.
    const engine::TimerId before = field.throwTimer();
    ASSERT_TRUE(app.h().advanceUntil([&] { return field.throwTimer() != before; }, 6000));
    const double next = pendingMs(field.throwTimer());
    EXPECT_GE(next, 1000);
    EXPECT_LE(next, 5000);
    EXPECT_TRUE(wholeTenths(next, 1)) << next;
    nexts.insert(next);
  }
  EXPECT_GE(nexts.size(), 4u);
  EXPECT_EQ(field.throwFactor, 1);  // well inside the first 50 s
}

TEST(SlicingField, AfterTheAppHasRunForOverTwoAndAHalfMinutesTheFirstThrowStillUsesOneAndLaterOnesOneAndThreeQuarters) {
  GameApp app;
  app.launch();
  // The time is spent at home, which shows that the throws get faster with the running time of the
  // app and not with the time spent in this scene.
  app.h().advance(150100);  // at home
  auto* s = jumpIn(app);
  auto& field = *s->field();
  auto& world = physics(app);
  ASSERT_TRUE(app.h().advanceUntil([&] { return field.flyingObjects.size() == 1; }, 3100));
  // The gravity scale is the throw's power, (1 + power / 100) times the factor. Powers of 10 to
  // 100 give 1.1 to 2.0, so this first throw was made with a factor of 1, before the clock was
  // read.
  const double firstPower = world.bodyOf(field.flyingObjects[0]->image.get())->gravityScale();
  EXPECT_GE(firstPower, 1.1 - 1e-6);
  EXPECT_LE(firstPower, 2.0 + 1e-6);
  // The throw itself has now raised the factor, and the delay set in the same call already uses
  // it. The order inside launch is thus power, factor, delay.
  EXPECT_EQ(field.throwFactor, 1.75);
  const double next = pendingMs(field.throwTimer());
  EXPECT_TRUE(wholeTenths(next, 1.75)) << next;
  EXPECT_LE(next, 5000 / 1.75 + 1e-6);

  const size_t thrown = field.flyingObjects.size();
  // The longest delay is 5000 / 1.75, about 2857 ms, so the second throw must come within three
  // seconds.
  ASSERT_TRUE(app.h().advanceUntil([&] { return field.flyingObjects.size() > thrown; }, 3000));
  const double secondPower = world.bodyOf(field.flyingObjects.back()->image.get())->gravityScale();
  // With the factor at 1.75 the same powers give a range from 1.925 to 3.5.
  EXPECT_GE(secondPower, 1.1 * 1.75 - 1e-6);
  EXPECT_LE(secondPower, 2.0 * 1.75 + 1e-6);
}

TEST(SlicingField, TheFactorReadsTheClockItIsGivenAtEachThrow) {
  GameApp app;
  app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  struct Case {
    double clockMs, factor;
  };
  // The order of the cases matters, because the field keeps its factor between them. Going back to
  // 40 s leaves it at 1.5: an earlier clock does not lower a factor once reached.
  for (const Case& c : {Case{10000, 1}, Case{60000, 1.25}, Case{120000, 1.5}, Case{40000, 1.5}, Case{200000, 1.75}}) {
    // The time is captured by value, since the field keeps the function after the loop variable
    // has gone.
    field.clock = [ms = c.clockMs] { return ms; };
    ASSERT_TRUE(field.launch(straightUp()));
    stopThrows(field);
    EXPECT_EQ(field.throwFactor, c.factor) << c.clockMs;
  }
}

// The ranges follow from one counter, which starts at 0, goes up with each letter and stands at 1
// after an animal. An animal needs at least 3, so three letters come before the first one but two
// are enough between later ones. The upper ends, throw 9 and seven letters, both correspond to a
// counter of 8.
TEST(SlicingField, TheFirstAnimalComesFromTheFourthThrowToTheNinthAndTwoToSevenLettersSeparateAnimals) {
  GameApp app;
  auto& g = app.launch();
  std::set<int> firstAnimals;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    engine::rng().seed(seed);
    auto& field = *jumpIn(app)->field();
    stopThrows(field);
    std::vector<int> animals;  // throw numbers from 1
    for (int n = 1; n <= 40; ++n) {
      // Here the field makes its own random draws, where most other tests pass fixed ones to
      // launch. No frames run between the throws, so nothing falls out and ends the game during
      // the forty.
      ThrownPtr t = field.throwObject();
      stopThrows(field);
      ASSERT_TRUE(t);
      if (t->isAnimal) animals.push_back(n);
      EXPECT_EQ(t->isLetter, !t->isAnimal);
    }
    ASSERT_FALSE(animals.empty());
    EXPECT_GE(animals[0], 4);
    EXPECT_LE(animals[0], 9);
    firstAnimals.insert(animals[0]);
    for (size_t i = 1; i < animals.size(); ++i) {
      // Subtracting one turns a distance into the number of letters in between: animals at throws
      // 4 and 7 have two letters between them, 5 and 6.
      EXPECT_GE(animals[i] - animals[i - 1] - 1, 2);
      EXPECT_LE(animals[i] - animals[i - 1] - 1, 7);
    }
    g.Director->jumpToScene("Scenes.landing");
    app.h().frames(2);
  }
  EXPECT_GE(firstAnimals.size(), 3u);
}

TEST(SlicingField, AThrowIsATintedSilhouetteOnTheBottomEdgeLaunchedAndSpinningWithItsPowerAsGravityScale) {
  GameApp app;
  auto& g = app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  const engine::Rect area = field.area();
  // The draws are fixed so that each result can be worked out. The letter draw counts from 0 and
  // becomes index "4", the offset is measured from the middle of the area, and nextDelay is in
  // tenths of a second, so 20 means 2000 ms.
  ThrownPtr t = field.launch({.tint = 3, .power = 60, .letter = 3, .kind = 10, .offset = -100, .a = 6, .b = -25, .nextDelay = 20});
  ASSERT_TRUE(t);
  const std::string letter = *g.localization->get("4");
  const std::string id(game::letterIdFor(g.letters_to_code, letter));
  EXPECT_TRUE(t->isLetter);
  EXPECT_EQ(t->name, letter);
  EXPECT_EQ(t->index, "4");
  EXPECT_EQ(t->file, game::letterSilhouette(id));
  EXPECT_EQ(t->color, "9c68ac");
  EXPECT_EQ(t->image->path(), t->file);
  // A second, unscaled copy of the picture supplies the natural size, so the test holds for
  // silhouettes of different sizes.
  auto natural = engine::Image::construct(nullptr, t->file);
  EXPECT_DOUBLE_EQ(t->image->width(), natural->width() * 0.3);
  EXPECT_DOUBLE_EQ(t->image->height(), natural->height() * 0.3);
  EXPECT_NEAR(t->image->fill.r, 0x9c / 255.0, 1e-6);
  EXPECT_DOUBLE_EQ(t->image->x, area.width() / 2 - 100);
  EXPECT_DOUBLE_EQ(t->image->y, area.height());
  EXPECT_DOUBLE_EQ(pendingMs(field.throwTimer()), 2000);

  auto body = physics(app).bodyOf(t->image.get());
  ASSERT_TRUE(body);
  // A power of 60 at a factor of 1 gives 1 + 60 / 100.
  EXPECT_NEAR(body->gravityScale(), 1.6, 1e-6);
  EXPECT_NEAR(body->angularDamping(), 1, 1e-6);
  // (0.5 a (p − 1), 0.4 b p) m/s, at 30 units a metre.
  EXPECT_NEAR(body->linearVelocity().x, engine::metresToUnits(0.5 * 6 * 0.6), 1e-3);
  // With a = 6, b = −25 and p = 1.6 the speed is 1.8 m/s to the right and 16 m/s upwards, or 54
  // and −480 units a second. Negative y points up.
  EXPECT_NEAR(body->linearVelocity().y, engine::metresToUnits(0.4 * -25 * 1.6), 1e-3);
  EXPECT_NE(body->angularVelocity(), 0);  // pushed off its centre
  EXPECT_EQ(field.throwsSinceAnimal, 1);
}

// The power cancels out: the launch speed is 0.4 |b| p and the gravity 5 p, so going up and down
// takes 2 · 0.4 |b| p / (5 p) = 0.16 |b| seconds. That is 3.2 s for b = −20 and 4.32 s for b =
// −27. More power makes an object faster and higher, not longer in the air.
TEST(SlicingField, AThrownObjectIsBackAtItsLaunchHeightAfterPointOneSixTimesBSecondsWhateverItsPower) {
  GameApp app;
  app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  // A clock at zero keeps the launches from raising the factor, so the values set by hand below
  // stay in force.
  field.clock = [] { return 0.0; };
  field.over = true;  // the first ones out would end the game under the later ones
  struct Case {
    int b, power;
    double factor;
  };
  const Case cases[] = {{-20, 10, 1}, {-20, 100, 1}, {-27, 10, 1}, {-27, 100, 1}, {-24, 55, 1.75}, {-22, 100, 1.75}};
  struct Flight {
    Case c;
    ThrownPtr t;
    double y0;
    // The number of steps from the start to the return; 0 means still in flight.
    uint64_t landed = 0;
  };
  std::vector<Flight> flights;
  auto& world = physics(app);
  const uint64_t start = world.stepCount();
  for (const Case& c : cases) {
    // Set before the launch, because a throw takes its power from the factor as it stands at that
    // moment.
    field.throwFactor = c.factor;
    ThrownPtr t = field.launch(straightUp(c.power, c.b));
    stopThrows(field);
    ASSERT_TRUE(t);
    flights.push_back({c, t, t->image->y});
  }
  app.h().advanceUntil([&] {
    bool all = true;
    for (auto& f : flights) {
      // An object starts exactly at y0 and would count as landed at once, so the first ten steps
      // are left out. The floor lies 100 units lower, which means the return is noted before the
      // object is taken away.
      if (!f.landed && world.stepCount() > start + 10 && f.t->image->y >= f.y0) f.landed = world.stepCount() - start;
      all = all && f.landed;
    }
    return all;
  }, 6000);
  for (auto& f : flights) {
    SCOPED_TRACE(std::to_string(f.c.b) + " " + std::to_string(f.c.power) + " " + std::to_string(f.c.factor));
    // The physics makes 60 steps a second, and one and a half of them are allowed for the rounding
    // to whole steps. A flight that did not return keeps 0 and fails here.
    EXPECT_NEAR(f.landed / 60.0, 0.16 * -f.c.b, 1.5 / 60);
  }
}

TEST(SlicingField, ThrownObjectsPassThroughEachOtherAndBounceOffTheWalls) {
  GameApp app;
  app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  field.clock = [] { return 0.0; };
  auto& world = physics(app);
  // Two letters from one spot, sideways in opposite directions, crossing all the way up.
  ThrownPtr left = field.launch({.power = 100, .kind = 10, .offset = 0, .a = -4, .b = -22});
  // The same power and b as its partner, so the two stay level with each other and overlap at the
  // start. Any contact between them would change the sideways speeds compared below.
  ThrownPtr right = field.launch({.power = 100, .kind = 10, .offset = 0, .a = 4, .b = -22});
  // And one hard at the right wall.
  field.throwFactor = 1.75;
  // Starts at 95% of the width and flies to the right, so it meets the wall early in its flight.
  ThrownPtr hard = field.launch({.power = 100, .kind = 10, .offset = int(0.45 * field.area().width()), .a = 10, .b = -27});
  stopThrows(field);
  const double vl = world.bodyOf(left->image.get())->linearVelocity().x;
  const double vr = world.bodyOf(right->image.get())->linearVelocity().x;
  bool bounced = false;
  double rightmost = 0;
  // The loop has to end before one of the three falls out, because their bodies are looked up and
  // used without a check.
  for (int i = 0; i < 150; ++i) {
    app.h().frames(1);
    auto body = world.bodyOf(hard->image.get());
    rightmost = std::max(rightmost, hard->image->contentBounds().xMax);
    // The sideways speed starts out positive, so a negative one can come only from the wall.
    bounced = bounced || body->linearVelocity().x < 0;
  }
  EXPECT_NEAR(world.bodyOf(left->image.get())->linearVelocity().x, vl, 1e-3);
  EXPECT_NEAR(world.bodyOf(right->image.get())->linearVelocity().x, vr, 1e-3);
  EXPECT_TRUE(bounced);
  // The inner face stands 47 units outside the visible area; the other 2 allow for a little
  // overlap at the moment of impact.
  EXPECT_LT(rightmost, field.area().width() + 47 + 2);  // the wall's inner face
}

// Gives the floor tests a field without a running chain and with the factor held at 1. Objects are
// then moved at a constant speed, so the place where each one ends can be calculated.
class SlicingFloor : public ::testing::Test {
 protected:
  void SetUp() override {
    app.launch();
    scene = jumpIn(app);
    field = scene->field();
    stopThrows(*field);
    field->clock = [] { return 0.0; };
  }
  // A letter set moving at (0, vy) units a second from height y, without gravity.
  ThrownPtr gliding(double y, double vy, bool animal = false) {
    // Raises the counter to the 3 that an animal needs; without that, kind 1 would still give a
    // letter.
    if (animal) field->throwsSinceAnimal = 3;
    ThrownPtr t = field->launch({.power = 10, .kind = animal ? 1 : 10, .a = 0, .b = -20});
    stopThrows(*field);
    t->image->y = y;
    app.h().frames(1);  // the body follows the object
    auto body = physics(app).bodyOf(t->image.get());
    // Set after the frame, so that the launch speed, gravity and spin have no further effect and
    // vy stays as given.
    body->setGravityScale(0);
    body->setLinearVelocity(0, vy);
    body->setAngularVelocity(0);
    return t;
  }
  bool listed(const ThrownPtr& t) const {
    return std::find(field->flyingObjects.begin(), field->flyingObjects.end(), t) != field->flyingObjects.end();
  }
  // The floor's height, 100 units below the bottom edge, so objects are out of sight before they
  // are taken away.
  double floorY() const { return field->area().height() + 100; }

  // Declared first and so destroyed last; scene and field are plain pointers into what the app
  // owns.
  GameApp app;
  game::LetterSlicingScene* scene = nullptr;
  SliceField* field = nullptr;
};

TEST_F(SlicingFloor, SomethingRisingPassesThroughAndOnlyFallingIsTakenAway) {
  // From 80 below the floor, 240 units a second for 0.8 s make 192 upwards, which ends 112 above
  // it. The same time downwards brings the letter back through.
  ThrownPtr t = gliding(floorY() + 80, -240);
  app.h().advance(800);  // up through the floor
  EXPECT_LT(t->image->y, floorY() - 60);
  EXPECT_FALSE(t->image->removed());
  EXPECT_TRUE(listed(t));
  EXPECT_EQ(scene->points()->lit(), 0);
  physics(app).bodyOf(t->image.get())->setLinearVelocity(0, 240);
  app.h().advance(800);
  EXPECT_TRUE(t->image->removed());
  EXPECT_FALSE(listed(t));
  EXPECT_EQ(scene->points()->lit(), 1);
}

TEST_F(SlicingFloor, ALetterSinkingSlowlyThroughItForManyStepsCountsOneMiss) {
  const size_t bodies = physics(app).bodyCount();
  // At 12 units a second it covers 96 units in 8 s, from 60 above to 36 below the floor. It
  // touches the floor in many successive steps, and these must add up to a single miss.
  ThrownPtr t = gliding(floorY() - 60, 12);
  app.h().advance(8000);
  EXPECT_TRUE(t->image->removed());
  EXPECT_EQ(scene->points()->lit(), 1);
  EXPECT_EQ(physics(app).bodyCount(), bodies);
}

TEST_F(SlicingFloor, TheObjectGoesAndTheGameEndsOnlyAfterTheStep) {
  // With two points lit, this letter is the third miss, so its removal and the end of the game
  // come from the same contact.
  scene->points()->addPoint();
  scene->points()->addPoint();
  ThrownPtr t = gliding(floorY() - 60, 600);
  int inside = 0;
  auto floor = physics(app).bodyOf(app.h().find("slicing floor").get());
  ASSERT_TRUE(floor);
  engine::Owner test;
  // The listener runs in the middle of a physics step. Removing a body or opening the dialog there
  // would change the world while it is being stepped, so both must still be outstanding. The
  // contact has to be disabled already, or the letter would come to rest on the floor.
  floor->onPreCollision(
      [&](engine::PreCollision& e) {
        if (e.other.object() != t->image) return;
        ++inside;
        EXPECT_FALSE(t->image->removed());
        EXPECT_FALSE(scene->completedDialog());
        EXPECT_TRUE(e.disabled());
      },
      test.token());
  app.h().advance(500);
  // Makes sure that the listener ran; without a call, none of the expectations inside it would
  // have been checked.
  EXPECT_GE(inside, 1);
  EXPECT_TRUE(t->image->removed());
  ASSERT_TRUE(scene->completedDialog());
}

TEST_F(SlicingFloor, HalvesAndAnimalsFallOutWithoutAMiss) {
  const size_t bodies = physics(app).bodyCount();
  ThrownPtr animal = gliding(floorY() - 200, 300, true);
  ASSERT_TRUE(animal->isAnimal);
  ThrownPtr letter = gliding(floorY() - 200, 300);
  // The cut runs level through the middle of the letter, 20 units to either side of its centre in
  // content coordinates.
  const engine::Point c = letter->image->localToContent(0, 0);
  field->cut(letter, {c.x - 20, c.y}, {c.x + 20, c.y});
  EXPECT_EQ(field->slicedCount, 1);
  // The halves are first pushed upwards and then fall with a gravity scale of 1, so they need
  // longer than the animal, which glides straight down.
  app.h().advance(4000);
  EXPECT_TRUE(animal->image->removed());
  EXPECT_FALSE(app.h().find("letter half"));
  // The letter was cut before it reached the floor, and neither its halves nor the animal may
  // count as missed.
  EXPECT_EQ(scene->points()->lit(), 0);
  EXPECT_EQ(physics(app).bodyCount(), bodies);
}

TEST(SlicingField, ACutLetterLeavesAMarkTwoMaskedHalvesAStarBurstAndItsSpokenName) {
  GameApp app;
  auto& g = app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  ThrownPtr t = field.launch({.power = 50, .kind = 10, .a = 7, .b = -24});  // spinning
  stopThrows(field);
  // Gives the letter time to turn. With no rotation, the check that the halves take it over would
  // pass without showing anything.
  app.h().frames(20);
  const auto& whole = *t->image;
  ASSERT_GT(std::abs(whole.rotation), 1);
  // Copied before the cut, which removes the image. The object itself stays readable afterwards,
  // because t still holds it.
  const double x = whole.x, y = whole.y, rotation = whole.rotation, w = whole.width(), h = whole.height();
  const engine::Point entry{x - 30, y + 10}, swipe{x + 60, y - 20};
  field.cut(t, entry, swipe);
  EXPECT_TRUE(t->image->removed());
  EXPECT_TRUE(field.flyingObjects.empty());
  EXPECT_EQ(field.slicedCount, 1);

  std::vector<std::shared_ptr<engine::Image>> halves;
  for (auto& o : field.layer().children())
    if (o->name == "letter half") halves.push_back(std::dynamic_pointer_cast<engine::Image>(o));
  ASSERT_EQ(halves.size(), 2u);
  // The direction runs from the swipe point back to the entry. Here the differences are 30 and
  // −90, which gives about 161.6 degrees. The second half's mask is turned by a further 180, so
  // that each half shows the other side of the cut.
  const double a = std::atan2(entry.y - swipe.y, entry.x - swipe.x) * 180 / M_PI;
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto& half = *halves[i];
    EXPECT_EQ(half.path(), t->file);
    EXPECT_DOUBLE_EQ(half.width(), w);
    EXPECT_DOUBLE_EQ(half.height(), h);
    EXPECT_DOUBLE_EQ(half.x, x);
    EXPECT_DOUBLE_EQ(half.y, y);
    EXPECT_DOUBLE_EQ(half.rotation, rotation);
    EXPECT_EQ(half.fill.g, whole.fill.g);
    ASSERT_TRUE(half.mask && half.mask->texture);
    EXPECT_EQ(half.mask->scaleX, 0.5);
    EXPECT_EQ(half.mask->scaleY, 0.5);
    // Turned by the cut's angle on screen: the mask's own turn plus the half's.
    EXPECT_NEAR(half.mask->rotation + half.rotation, i == 0 ? a : a + 180, 1e-9);
    EXPECT_EQ(half.mask->texture->width(), 512);
    auto body = physics(app).bodyOf(&half);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->gravityScale(), 1);
    EXPECT_LT(body->linearVelocity().y, 0);  // pushed up, from −9 to −6 times a quarter
  }
  auto mark = app.h().findAs<engine::Image>("slice mark");
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->path(), "Assets/Images/slice.png");
  EXPECT_EQ(mark->blendMode, engine::BlendMode::Multiply);
  // The mark is as long as the cut: the hypotenuse of 90 and 30 is about 94.9 units, and 0.123 of
  // that makes it about 11.7 high.
  EXPECT_NEAR(mark->width(), std::hypot(90, 30), 1e-9);
  EXPECT_NEAR(mark->height(), mark->width() * 0.123, 1e-9);
  EXPECT_EQ(mark->x, entry.x);  // the left one of the two
  auto stars = app.h().find("slice stars");
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->parent(), &field.layer());

  const std::string speech = game::letterNameSound(g.language, t->index);
  EXPECT_EQ(starts(app, speech), 1);
  // The mark waits a second, fades for three and goes.
  app.h().advance(3900);
  EXPECT_FALSE(mark->removed());
  app.h().advance(200);
  EXPECT_TRUE(mark->removed());
}

TEST(SlicingField, ALetterWithoutASilhouetteIsSkippedForThatThrowWithOneLine) {
  GameApp app;
  auto& g = app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  // Static, so that the table lives on while g refers to it. Its row leads to a name for which
  // there is no silhouette, so loading the picture fails.
  static const game::LetterRow nowhere[] = {{"A", "Nowhere"}};
  g.letters_to_code = nowhere;
  // Log lines are compared with a count taken beforehand, as the entry into the scene may have
  // written some of its own.
  const int before = app.logged("slicing:");
  ThrownPtr t = field.launch(straightUp());
  EXPECT_FALSE(t);
  EXPECT_EQ(app.logged("slicing:"), before + 1);
  EXPECT_TRUE(field.flyingObjects.empty());
  EXPECT_FALSE(app.h().find("thrown letter"));
  // The chain goes on: the next throw is due.
  EXPECT_DOUBLE_EQ(pendingMs(field.throwTimer()), 5000);
  // A skipped throw does not count towards the next animal, although it still sets the timer for
  // the throw after it.
  EXPECT_EQ(field.throwsSinceAnimal, 0);
  EXPECT_FALSE(field.launch(straightUp()));
  EXPECT_EQ(app.logged("slicing:"), before + 2);
}

TEST(SlicingField, AnAnimalWithoutItsPictureFliesAsALetter) {
  GameApp app;
  app.launch();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  field.animalFolder = "Assets/Images/NoAnimals/";
  // The counter must allow an animal here. Otherwise a letter would be chosen anyway and the
  // missing picture would not be tried.
  field.throwsSinceAnimal = 3;
  const int before = app.logged("slicing:");
  ThrownPtr t = field.launch({.kind = 1, .animal = 2});
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->isLetter);
  EXPECT_FALSE(t->isAnimal);
  EXPECT_EQ(app.logged("slicing:"), before + 1);
  // The replacement counts as a letter, so the counter goes from 3 to 4 and the next throw may
  // again be an animal, as the second half of the test uses.
  EXPECT_EQ(field.throwsSinceAnimal, 4);

  field.animalFolder = "Assets/Images/Animals/";
  ThrownPtr animal = field.launch({.kind = 1, .animal = 2});
  ASSERT_TRUE(animal && animal->isAnimal);
  EXPECT_EQ(animal->image->path(), "Assets/Images/Animals/2.png");
  EXPECT_EQ(animal->image->width(), 135);
  // An animal sets the counter to 1 and not to 0, because it counts as the first throw of the new
  // round.
  EXPECT_EQ(field.throwsSinceAnimal, 1);
  EXPECT_EQ(app.logged("slicing:"), before + 1);
}

TEST(SlicingField, ClearingTakesEveryBodyOutOfTheWorldAndGivesItsGravityBack) {
  GameApp app;
  app.launch();
  auto& world = physics(app);
  // Given a value other than the field's own 5, so that restoring it can be told apart from
  // leaving it unchanged.
  world.setGravity(0, 0);
  const size_t before = world.bodyCount();
  auto& field = *jumpIn(app)->field();
  stopThrows(field);
  EXPECT_EQ(world.gravity().y, 5);
  field.throwsSinceAnimal = 3;
  ThrownPtr animal = field.launch({.kind = 1});
  ThrownPtr letter = field.launch(straightUp());
  // A cut animal keeps its body, while a cut letter gives way to two halves; the total below
  // depends on that difference.
  field.cut(animal, {0, 0}, {1, 1});
  field.cut(letter, {0, 0}, {1, 1});
  field.launch(straightUp());
  EXPECT_EQ(world.bodyCount(), before + 3 + 1 + 2 + 1);  // walls and floor, animal, halves, letter
  // The id is read before clearing, so that the same timer can be asked about afterwards.
  const engine::TimerId next = field.throwTimer();
  EXPECT_TRUE(engine::timers().isPending(next));
  // Called directly while the scene is still open, so the clean-up seen here is the field's own
  // and not a result of leaving.
  field.clear();
  EXPECT_EQ(world.bodyCount(), before);
  EXPECT_EQ(world.gravity().y, 0);
  EXPECT_FALSE(engine::timers().isPending(next));
}

}  // namespace
