// The cartoon face: parts from its settings, the mirrored right eye and the look range,
// mustache and glasses, positions read back into the shared record, the idle waits bound
// to the face, and stored settings validated field by field.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/timers.h"
#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "game/kit/characters/face.h"
#include "game/kit/widgets/styled_text.h"
#include "support/art_match.h"
#include "support/game_app.h"

namespace {

using game::Face;
using game::FaceConfig;
using game::FaceGraphics;

class KitFaceTest : public ::testing::Test {
 protected:
  // The face is twice the size given here: 158 by 225.5 becomes 316 by 451. The three colours tint
  // the body, the brows and the lids, in that order.
  FaceGraphics letter() const {
    return {.path = "Assets/Quorvel/Puzzles/A1/shadow.png", .w = 158, .h = 225.5, .color = "ff9f43",
            .dark1 = "7a3b00", .dark2 = "5a2a00"};
  }
  // Places the face at the screen's centre at half scale, so one face unit is half a unit on
  // screen; the look and drag checks below depend on this factor.
  std::shared_ptr<Face> make(const FaceConfig& c = {}) {
    auto f = Face::construct(c, letter());
    app.stage().insert(f);
    f->x = 512, f->y = 384;
    f->xScale = f->yScale = 0.5;
    return f;
  }
  // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps to 0,
  // so the whole path is returned.
  static std::string file(const engine::Image& i) { return i.path().substr(i.path().rfind('/') + 1); }
  // Measures on screen, after all scaling and mirroring, so the two eyes can be compared although
  // their local axes run opposite ways.
  static double centreX(const engine::DisplayObject& o) {
    auto b = o.contentBounds();
    return (b.xMin + b.xMax) / 2;
  }
  testsupport::GameApp app{testsupport::GameApp::Launch{.bare = true}};
};

TEST_F(KitFaceTest, TheDefaultFace) {
  auto f = make();
  EXPECT_EQ(f->getWidth(), 316);
  EXPECT_EQ(f->getHeight(), 451);
  EXPECT_EQ(file(*f->eyes->left->iris), "iris-blue.png");
  EXPECT_EQ(f->eyes->left->iris->xScale, 1);
  EXPECT_EQ(f->eyes->left->range(), 20);
  for (auto* e : {f->eyes->left.get(), f->eyes->right.get()}) {
    EXPECT_FALSE(e->topLid->isVisible);
    EXPECT_FALSE(e->bottomLid->isVisible);
    EXPECT_EQ(file(*e->brow), "eyebrow1.png");
  }
  EXPECT_EQ(file(*f->mouth->image), "mouth1.png");
  EXPECT_FALSE(f->mustache);
  EXPECT_FALSE(f->glasses);
  // Places are relative to the body's centre with y downward: eyes above it, mouth and legs below.
  // The arms are left x, left y, right x, right y.
  auto p = f->getPositions();
  EXPECT_EQ(p.eyes.y, -100);
  EXPECT_EQ(p.mouth.y, 50);
  EXPECT_EQ(p.legs.y, 150);
  EXPECT_EQ(p.arms, (std::array<double, 4>{-100, 0, 100, 0}));
  // Back to front: feet, hands, body, eyes, mouth.
  EXPECT_EQ(f->indexOf(f->legs.get()), 0);
  // A lower index is drawn earlier, so the body covers the inner ends of the arms and legs.
  EXPECT_EQ(f->indexOf(f->arms.get()), 1);
  EXPECT_EQ(f->indexOf(f->graphics.get()), 2);
  EXPECT_LT(f->indexOf(f->eyes.get()), f->indexOf(f->mouth.get()));
  // A mouth made on its own starts with number 4, while a face passes the 1 from its default
  // settings.
  EXPECT_EQ(game::Mouth::construct()->index(), 4);
}

TEST_F(KitFaceTest, EyeSizesAndTheMirroredLook) {
  struct Case {
    int size;
    double scale, range;
  };
  // A higher size number means a smaller iris with more room to move: scale 1 has a range of 20,
  // scale 0.5 one of 40.
  for (const Case& c : {Case{1, 1, 20}, Case{2, 0.75, 30}, Case{3, 0.5, 40}}) {
    auto f = make({.eyeSize = c.size});
    EXPECT_EQ(f->eyes->left->iris->xScale, c.scale);
    // A target this far away pushes the iris to the very edge of its range.
    f->eyes->lookAt(100000, 384);  // far to the right
    for (auto* e : {f->eyes->left.get(), f->eyes->right.get()}) {
      // The right eye is mirrored, so its local x has the opposite sign and only the distance can
      // be compared here.
      EXPECT_NEAR(std::abs(e->iris->x), c.range, 1e-9);
      // At half scale a range of 20 face units shows as 10 on screen. Both differences must be
      // positive, which proves that the eyes look the same way.
      EXPECT_NEAR(centreX(*e->iris) - centreX(*e->white), c.range * 0.5, 1e-6);  // the same way on screen
    }
    f->removeSelf();
  }
}

TEST_F(KitFaceTest, LidsBrowsAndTints) {
  auto f = make({.lLidTop = 1, .rLidBottom = 1, .lbrow = 3, .rbrow = 2});
  EXPECT_TRUE(f->eyes->left->topLid->isVisible);
  EXPECT_FALSE(f->eyes->left->bottomLid->isVisible);
  EXPECT_TRUE(f->eyes->right->bottomLid->isVisible);
  EXPECT_EQ(file(*f->eyes->left->brow), "eyebrow3.png");
  EXPECT_EQ(file(*f->eyes->right->brow), "eyebrow2.png");
  // Lids take the second dark shade (5a2a00, red 90/255), brows the first (7a3b00, red 122/255),
  // and the body the main colour.
  EXPECT_NEAR(f->eyes->left->topLid->fill.r, 0x5a / 255.0, 1e-6);
  EXPECT_NEAR(f->eyes->right->brow->fill.r, 0x7a / 255.0, 1e-6);
  EXPECT_NEAR(f->graphics->fill.g, 0x9f / 255.0, 1e-6);
}

TEST_F(KitFaceTest, AMustacheKeepsTheMouthHidden) {
  struct Case {
    int mustache;
    const char* image;
  };
  for (const Case& c : {Case{1, "mustache-white.png"}, Case{2, "mustache-black.png"}}) {
    auto f = make({.mustache = c.mustache, .glasses = 1});
    ASSERT_TRUE(f->mustache);
    EXPECT_EQ(file(*f->mustache), c.image);
    EXPECT_FALSE(f->mouth->isVisible);
    // Hiding the details takes away the glasses but leaves the body. Showing them again must not
    // bring back the mouth, which stays hidden under a mustache.
    f->hideDetails();
    EXPECT_FALSE(f->glasses->isVisible);
    EXPECT_TRUE(f->graphics->isVisible);
    f->showDetails();
    EXPECT_FALSE(f->mouth->isVisible);
    EXPECT_TRUE(f->mustache->isVisible);
    EXPECT_TRUE(f->eyes->isVisible);
    f->removeSelf();
  }
}

TEST_F(KitFaceTest, PositionsAndTheSharedRecord) {
  auto record = std::make_shared<FaceConfig>(FaceConfig{.glasses = 1});
  // The record leaves out a place for the glasses although the face wears them, so they have to
  // get a default one.
  record->positions = game::FacePositions{.eyes = {5, -90}, .mouth = {0, 60}, .legs = {0, 140}, .arms = {-90, 1, 90, 2}};
  auto f = Face::construct(record, letter());
  app.stage().insert(f);
  EXPECT_EQ(f->eyes->x, 5);
  EXPECT_EQ(f->arms->Right->y, 2);
  EXPECT_EQ(f->glasses->y, -10);  // the record has no place for them
  // Parts are moved directly, without telling the face; getConfig reads their places from the tree
  // when it is called.
  f->mouth->x = 12;
  auto first = f->getConfig();
  // The very same record comes back, updated in place, so whoever shares it sees the new positions
  // without copying anything.
  EXPECT_EQ(first, record);
  EXPECT_EQ(record->positions->mouth.x, 12);
  f->legs->y = 170;
  EXPECT_EQ(f->getConfig(), first);
  EXPECT_EQ(record->positions->legs.y, 170);
  // Reading back also fills in the place of the glasses, which the record did not have at first.
  ASSERT_TRUE(record->positions->glasses);
  // Unlike the record, this is a copy: moving the legs afterwards leaves its 170 alone.
  auto copy = f->getPositions();
  f->legs->y = 0;
  EXPECT_EQ(copy.legs.y, 170);
}

TEST_F(KitFaceTest, IdleWaitsBelongToTheFace) {
  auto f = make();
  f->animation1();
  // The brows are 10 units above their rest at 450 ms and 5 below it at 750.
  app.h().advance(450);
  EXPECT_NEAR(f->eyes->left->brow->y, game::Eye::kBrowY - 10, 0.5);
  app.h().advance(300);
  EXPECT_NEAR(f->eyes->left->brow->y, game::Eye::kBrowY + 5, 0.5);
  // Waits are still pending at this point, so the zero after the removal shows that they were
  // cancelled, not that they had run out.
  EXPECT_GT(engine::timers().countOwnedBy(f->token()), 0u);
  f->removeSelf();
  EXPECT_EQ(engine::timers().countOwnedBy(f->token()), 0u);
  app.h().advance(2500);  // nothing fires on the removed face

  auto g = make();
  g->animation2();
  // By 2600 ms the second animation has brought the irises, brows and arms back to their resting
  // pose.
  app.h().advance(2600);
  EXPECT_NEAR(g->eyes->left->iris->x, 0, 1e-6);
  EXPECT_NEAR(g->eyes->right->brow->y, game::Eye::kBrowY, 1e-6);
  EXPECT_NEAR(g->arms->Left->rotation, 0, 1e-6);
}

TEST_F(KitFaceTest, StoredSettingsAreCheckedFieldByField) {
  const auto stored = engine::JsonValue::parse(R"({"eyeColor": 9, "eyeSize": "3", "lLidTop": 1, "lLidBottom": -1,
      "rLidTop": "x", "rLidBottom": 0, "mouth": 11, "mustache": 2.5, "glasses": true, "lbrow": 4,
      "paintColor": "12345z", "positions": {"eyes": [1, 2]}})");
  FaceConfig c = game::faceConfigFromJson(stored, "A1");
  // 9 is out of range and gives the default 1, but the string "3" in the next field is read as a
  // number and accepted.
  EXPECT_EQ(c.eyeColor, 1);
  EXPECT_EQ(c.eyeSize, 3);
  EXPECT_EQ(c.lLidTop, 1);
  EXPECT_EQ(c.lLidBottom, 0);
  EXPECT_EQ(c.rLidTop, 0);
  EXPECT_EQ(c.mouth, 11);
  // 2.5 is not whole and true is not a number, so both the mustache and the glasses fall back to
  // 0.
  EXPECT_EQ(c.mustache, 0);
  EXPECT_EQ(c.glasses, 0);
  EXPECT_EQ(c.lbrow, 4);
  EXPECT_EQ(c.rbrow, 1);  // missing
  // One character that is not a hex digit spoils the whole colour.
  EXPECT_EQ(c.paintColor, "967120");
  // Positions with only the eyes are incomplete and are dropped as a whole, not filled in part by
  // part.
  EXPECT_FALSE(c.positions);
  // One line names all eight fields that fell back. A valid 0, as in rLidBottom, is not among
  // them.
  EXPECT_EQ(app.logged("face settings A1: default for eyeColor lLidBottom rLidTop mustache glasses rbrow paintColor positions"), 1);

  // A value that is not an object gives the default for every field.
  EXPECT_EQ(game::faceConfigFromJson(engine::JsonValue::parse("[1]"), "B").mouth, 1);
  // A record written out reads back the same.
  FaceConfig full{.eyeColor = 4, .mouth = 9, .positions = game::FacePositions{.glasses = engine::Point{3, 4}}};
  FaceConfig back = game::faceConfigFromJson(game::toJson(full), "C");
  EXPECT_EQ(back.eyeColor, 4);
  EXPECT_EQ(back.mouth, 9);
  ASSERT_TRUE(back.positions && back.positions->glasses);
  EXPECT_EQ(back.positions->glasses->y, 4);
  // Optional places stay absent through writing and reading; they do not come back as (0, 0).
  EXPECT_FALSE(back.positions->mustache);

  auto odd = make({.eyeColor = 0, .mouth = 40});  // made in code: clamped with a line
  EXPECT_EQ(file(*odd->mouth->image), "mouth1.png");
  EXPECT_EQ(app.logged("default for eyeColor mouth"), 1);
}

// Numbers no int holds, and places far off the body: each field falls back on its own.
TEST(KitFaceSettings, NumbersBeyondTheirRangeFallBackBeforeTheyAreConverted) {
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, which is also the default, so only the
  // logged line shows that it was refused. 1e300 fits no integer type, and converting it would be
  // undefined behaviour.
  const auto stored = engine::JsonValue::parse(R"({"eyeColor": 4294967297, "eyeSize": 1e300, "lLidTop": -1e300,
      "lLidBottom": 1, "rLidTop": "1e12", "rLidBottom": 18446744073709551615, "mouth": 3, "mustache": 1,
      "glasses": 1, "lbrow": 2, "rbrow": 3,
      "positions": {"eyes": [1e9, 0], "mouth": [0, 50], "legs": [0, 150], "arms": [-100, 0, 100, 0]}})");
  engine::LogCapture log;
  FaceConfig c = game::faceConfigFromJson(stored, "Z");
  EXPECT_EQ(c.eyeColor, 1);
  EXPECT_EQ(c.eyeSize, 1);
  EXPECT_EQ(c.lLidTop, 0);
  EXPECT_EQ(c.lLidBottom, 1);
  EXPECT_EQ(c.rLidTop, 0);
  EXPECT_EQ(c.rLidBottom, 0);
  EXPECT_EQ(c.mouth, 3);
  // Only the eyes are out of reach here, but one bad place discards the whole set.
  EXPECT_FALSE(c.positions);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front(), "kit: face settings Z: default for eyeColor eyeSize lLidTop rLidTop rLidBottom positions");
}

TEST_F(KitFaceTest, Screenshot) {
  using namespace testing_support;
  const engine::Color cream{0.99f, 0.95f, 0.85f, 1};
  auto back = engine::RectShape::construct(&app.stage(), 512, 384, 1024, 768);
  back->fill = cream;
  // The parts the settings show, each in its file's art where the tree puts it (the letter
  // in its colour), and nothing else: drawn nowhere beyond them (the close-up reaches past
  // the screen's bottom).
  auto expectParts = [&](const Face& face, std::vector<const engine::Image*> shown, const std::string& name) {
    const Shot shot = shoot(app.h(), name);
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(near(rgba(face.graphics->fill), {0xff, 0x9f, 0x43, 255}, 1));
    // Adds what every face shows, so a caller lists only the lids and glasses its own settings
    // switch on.
    for (const game::Eye* e : {face.eyes->left.get(), face.eyes->right.get()})
      shown.insert(shown.end(), {e->white.get(), e->iris.get(), e->brow.get()});
    shown.insert(shown.end(), {face.graphics.get(), face.mouth->image.get(), face.legs->feet.get(),
                               face.arms->Left.get(), face.arms->Right.get()});
    const std::vector<ArtLayer> layers = fileLayers(face);
    const std::vector<ArtMatch> matches = matchEach(shot, layers);
    for (const engine::Image* part : shown) {
      SCOPED_TRACE(part->path());
      // Layers are matched by object, not by path, since both eyes may use the same file.
      auto drawn = std::find_if(layers.begin(), layers.end(), [part](const ArtLayer& l) { return l.object == part; });
      ASSERT_NE(drawn, layers.end());
      // Matches run parallel to layers, so the iterator's distance from the start is also the
      // index of its match.
      const ArtMatch& m = matches[size_t(drawn - layers.begin())];
      EXPECT_GT(m.compared, 50) << m;
      EXPECT_GT(m.share(), 0.9) << m;
    }
    // Equal counts mean that no further part, such as a lid that should be hidden, is on show.
    EXPECT_EQ(layers.size(), shown.size());
    engine::Rect seen = artArea(layers);
    // Art below the screen's edge cannot be in the picture, so the expected box is cut off there
    // before the comparison.
    seen.yMax = std::min(seen.yMax, shot.area.yMax);
    EXPECT_TRUE(sameBox(shot.drawnArea(shot.area, rgba(cream)), seen, 1.5));
  };
  auto f = make({.eyeColor = 3, .eyeSize = 2, .lLidTop = 1, .rLidTop = 1, .mouth = 9, .glasses = 1});
  f->eyes->lookAt(900, 100);
  expectParts(*f, {f->eyes->left->topLid.get(), f->eyes->right->topLid.get(), f->glasses.get()}, "kit_face");
  // The first face has to go, or it would be drawn into the close-up as well.
  f->removeSelf();
  auto big = make({.lLidTop = 1, .rLidBottom = 1});
  big->xScale = big->yScale = 1.4;
  big->y = 500;
  expectParts(*big, {big->eyes->left->topLid.get(), big->eyes->right->bottomLid.get()}, "kit_face_close");
}

TEST_F(KitFaceTest, DesignedPartsFollowTheFingerAndSnapToTheCentreLine) {
  auto f = make();
  f->enableConstruct();
  // The mouth at (512, 384 + 50 · 0.5): drag it a little right and down.
  app.h().drag({512, 409}, {516, 439}, 5);
  EXPECT_EQ(f->mouth->x, 0);  // 8 face units off the line: snapped
  // 30 units on screen are 60 face units at half scale, so the mouth moves from 50 to 110.
  EXPECT_NEAR(f->mouth->y, 110, 1e-6);
  // The mouth is now at 384 + 110 · 0.5 = 439, where this drag picks it up. 50 units on screen are
  // 100 face units, too far from the centre line to snap.
  app.h().drag({512, 439}, {562, 439}, 5);
  EXPECT_NEAR(f->mouth->x, 100, 1e-6);
  EXPECT_NEAR(f->getConfig()->positions->mouth.x, 100, 1e-6);
}

}  // namespace
