/*
 * Checks how a rig loads: bad atlas or skeleton text gives a reason and an inert rig, missing
 * files give one log line, and a good rig is drawn in the right place and colours. The malformed
 * cases go through makeRig, which takes the texts directly and hands back the error. The file
 * cases go through loadRig, which finds its files under the resource folder, so a Harness is set
 * up first. A missing page image is milder than a missing atlas or skeleton: the rig still counts
 * as loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/skeleton/rig.h"
#include "engine/testing/harness.h"
#include "support/pixels.h"

using namespace engine;

namespace {

const std::string kAtlas = "page p.png 8 8\nregion a 0 0 8 8\n";
// A bare JSON member without braces, so that a case can add slots, skins or animations after it
// before closing the object.
const std::string kBones = R"("bones": [{"name": "root"}])";

TEST(SkeletonLoad, MalformedFilesFailWithAReason) {
  struct Case {
    const char* label;
    std::string atlas, skeleton, reason;
  };
  // Each case breaks one thing and names a part of the message it must produce. The wrapping
  // region ends at 2147483000 + 1000 = 2147484000, which is 353 above the largest 32-bit int; a
  // plain int sum would turn negative and seem to fit the page. Likewise 3e9 does not fit a 32-bit
  // int, and -1e19 does not fit a 64-bit one either, so the range has to be checked before the
  // number is converted.
  const Case cases[] = {
      {"atlas region without size", "page p.png 8 8\nregion a 0 0\n", "{" + kBones + "}", "atlas line 2"},
      {"atlas region before a page", "region a 0 0 8 8\n", "{" + kBones + "}", "before any page"},
      {"atlas region off its page", "page p.png 8 8\nregion a 4 4 8 8\n", "{" + kBones + "}", "outside its page"},
      {"atlas unknown keyword", "pgae p.png 8 8\n", "{" + kBones + "}", "unknown keyword"},
      {"atlas region wrapping round past its page", "page p.png 8 8\nregion a 2147483000 0 1000 8\n",
       "{" + kBones + "}", "outside its page"},
      {"atlas page outside the rig's folder", "page ../../p.png 8 8\n", "{" + kBones + "}", "not a file name"},
      {"not JSON", kAtlas, "{bones: ", "parse"},
      {"no bones", kAtlas, "{}", "no bones"},
      {"child before parent", kAtlas, R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
       "before its parent"},
      {"number of the wrong type", kAtlas, R"({"bones": [{"name": "root", "x": "ten"}]})", "\"x\" is not a number"},
      {"slot on a missing bone", kAtlas, "{" + kBones + R"(, "slots": [{"name": "s", "bone": "leg"}]})",
       "unknown bone"},
      {"region not in the atlas", kAtlas,
       "{" + kBones + R"(, "slots": [{"name": "s", "bone": "root"}], "skins": {"default": {"s": {"b": {}}}}})",
       "not in the atlas"},
      {"bad colour", kAtlas, "{" + kBones + R"(, "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
       "colour"},
      {"animation of an unknown bone", kAtlas,
       "{" + kBones + R"(, "animations": {"a": {"bones": {"leg": {"rotate": [{"angle": 1}]}}}}})", "unknown bone"},
      {"undeclared event", kAtlas, "{" + kBones + R"(, "animations": {"a": {"events": [{"name": "boom"}]}}})",
       "undeclared event"},
      {"bone far off", kAtlas, R"({"bones": [{"name": "root", "x": 1e300}]})", "\"x\" is out of range"},
      {"event number beyond an int", kAtlas, "{" + kBones + R"(, "events": {"e": {"int": 3e9}}})", "out of range"},
      {"key event number beyond an int", kAtlas,
       "{" + kBones + R"(, "events": {"e": {}}, "animations": {"a": {"events": [{"name": "e", "int": -1e19}]}}})",
       "out of range"},
      {"curve of texts", kAtlas,
       "{" + kBones + R"(, "animations": {"a": {"bones": {"root": {"rotate": [{"curve": [0, "a", 1, 1]}]}}}}})",
       "curve"},
      {"bad curve", kAtlas,
       "{" + kBones + R"(, "animations": {"a": {"bones": {"root": {"rotate": [{"curve": [1, 2]}]}}}}})", "curve"},
  };
  for (auto& c : cases) {
    std::string error;
    Rig rig = makeRig(c.atlas, c.skeleton, {.skeleton = "bad.json"}, &error);
    EXPECT_FALSE(rig.loaded) << c.label;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    // A failed rig is inert, never null.
    EXPECT_EQ(rig.skeleton->group()->numChildren(), 0u) << c.label;
    // Some of the cases declare a clip named "a"; after a failed load even that one must not be
    // playable, and stepping must still work.
    EXPECT_FALSE(rig.state->setAnimation(0, "a", true)) << c.label;
    rig.step(0.1);
  }
}

HarnessOptions fixtureHarness() {
  return {.resourceDir = QUORVEL_TEST_FIXTURES, .outputDir = QUORVEL_TEST_OUTPUT};
}

TEST(SkeletonLoad, MissingFilesLogOneLineAndGiveAnEmptyGroup) {
  Harness h(fixtureHarness());
  // One of the two files exists in each round, so the single line has to name the one that is
  // missing.
  for (auto files : {RigFiles{.folder = "skeleton", .atlas = "puppet.atlas", .skeleton = "nobody.json"},
                     RigFiles{.folder = "skeleton", .atlas = "nobody.atlas", .skeleton = "puppet.json"}}) {
    LogCapture log;
    Rig rig = loadRig(files);
    EXPECT_FALSE(rig.loaded);
    // An assertion rather than an expectation, because the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("nobody"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(rig.skeleton->group()->numChildren(), 0u);
  }
}

TEST(SkeletonLoad, AMissingPageImageLogsOnceAndTheRigStillPoses) {
  std::string dir = testing_support::scratchDir("skeleton_missing_page");
  // The temporary stream closes at the end of the statement, so the text is on disk before the rig
  // loads. The atlas names p.png, which is never written.
  std::ofstream(dir + "/r.atlas") << kAtlas;
  std::ofstream(dir + "/r.json")
      << "{" + kBones + R"(, "slots": [{"name": "s", "bone": "root", "attachment": "a"}], "skins": {"default": {"s": {"a": {}}}}})";
  Harness h({.resourceDir = dir});
  LogCapture log;
  Rig rig = loadRig({.folder = ".", .atlas = "r.atlas", .skeleton = "r.json"});
  EXPECT_TRUE(rig.loaded);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("p.png"), std::string::npos) << log.lines()[0];
  h.stage().insert(rig.skeleton->group());
  rig.step(0.1);
  h.frames(1);  // draws nothing for the slot, and does not fail
  // The slot keeps its node in the group even though it has no image to draw.
  EXPECT_EQ(rig.skeleton->group()->numChildren(), 1u);
}

TEST(SkeletonLoad, DrawsTheRigIntoItsGroup) {
  Harness h(fixtureHarness());
  // Scale 4 turns the 32-unit body into 128 pixels and the hand's place at (10, 5) into (40, 20).
  // With the flip, up in the rig is up on the screen, so a group at (200, 200) puts the hand at
  // (240, 180).
  Rig rig = loadRig({.folder = "skeleton", .atlas = "puppet.atlas", .skeleton = "puppet.json", .scale = 4, .flipY = true});
  ASSERT_TRUE(rig.loaded);
  EXPECT_EQ(rig.skeleton->group()->name, "puppet.json");
  rig.skeleton->group()->x = 200;
  rig.skeleton->group()->y = 200;
  h.stage().insert(rig.skeleton->group());
  rig.state->setAnimation(0, "wave", false);
  // Poses the first key without advancing time, so the picture shows the start of the clip.
  rig.step(0);
  h.frames(1);
  auto shot = testing_support::screenshot(h.app().service<Screen>(), "skeleton_puppet");
  // The body (128 x 128 around 200, 200) stands upright: its blue top above its green
  // bottom; the hand (tan) is centred 40 right and 20 up.
  auto top = shot.at(150, 150), bottom = shot.at(150, 250), hand = shot.at(240, 180);
  // The body samples at x 150 lie inside its span of 136 to 264 and left of the hand, which starts
  // at 240 - 32 = 208.
  EXPECT_TRUE(testing_support::near(top, {60, 160, 220, 255}, 8));
  EXPECT_TRUE(testing_support::near(bottom, {70, 190, 90, 255}, 8));
  EXPECT_TRUE(testing_support::near(hand, {250, 200, 120, 255}, 8));
}

}  // namespace
