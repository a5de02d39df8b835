// The two face-authoring tools: the slides (a page per cyrillic letter, each with Save)
// and the designer (steppers, switches and radios that rebuild one letter's face), and
// the face file both write: read back, and refused by the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/color.h"
#include "engine/store/data_units.h"
#include "engine/store/preferences.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/widget/radio.h"
#include "engine/widget/stepper.h"
#include "engine/widget/switch.h"
#include "game/kit/characters/eyes.h"
#include "game/letters/letter_table.h"
#include "game/puzzle/difficulty_panel.h"
#include "game/puzzle/face_designer.h"
#include "game/puzzle/face_file.h"
#include "game/puzzle/face_slides.h"
#include "game/puzzle/letter_picker.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/services/theme_config.h"
#include "support/game_app.h"
#include "support/resource_mirror.h"

namespace {

namespace fs = std::filesystem;
using game::FaceDesigner;
using game::FaceSlides;
using testsupport::GameApp;

// Runs both tools in a launched app and checks them from two sides: the face on screen, through
// its config and parts, and the JSON file in the temporary folder. slidesOf and designerOf fetch
// the current scene object, so open must have reached the scene first. The FaceFile tests skip the
// scenes and call saveFaceFile directly. The slides tests also watch what the scene shares with
// the rest of the game: the letter table in the globals and the ad panel. The designer tests go
// through a fixture that turns control names into taps.
FaceSlides* slidesOf(GameApp& app) { return dynamic_cast<FaceSlides*>(app.h().scenes().scene(game::kFaceSlidesScene)); }
FaceDesigner* designerOf(GameApp& app) {
  return dynamic_cast<FaceDesigner*>(app.h().scenes().scene(game::kFaceDesignerScene));
}

void open(GameApp& app, const std::string& scene, game::SceneParams params = {}) {
  app.g().Director->jumpToScene(scene, params);
  ASSERT_TRUE(app.reach(scene));
}

// Failures are recorded but do not stop the test: an unreadable file is parsed as "null" and a bad
// parse gives an empty value, so the caller's own checks then fail too instead of crashing here.
engine::JsonValue readBack(const fs::path& file) {
  auto text = engine::readTextFile(file);
  EXPECT_TRUE(text) << file;
  auto json = engine::parseDataUnit(text.value_or("null"), file.string());
  EXPECT_TRUE(json) << file;
  return json.value_or(engine::JsonValue{});
}

TEST(FaceFile, WritesDataWithPlacesToOneDecimalAndRefusesOddIds) {
  GameApp app({.bare = true});
  game::FaceConfig c;
  c.eyeColor = 4;
  c.positions = game::FacePositions{};
  c.positions->eyes = {1.26, -99.94};
  c.positions->arms = {-100.05, 0.04, 100, 0};
  ASSERT_TRUE(game::saveFaceFile(c, "Z2"));
  const auto json = readBack(engine::temporaryDir() / "Z2.json");
  EXPECT_EQ(json["eyeColor"], 4);
  // Never set above, so this is FaceConfig's own default colour.
  EXPECT_EQ(json["paintColor"], "967120");
  EXPECT_EQ(json["positions"]["eyes"], engine::JsonValue::parse("[1.3, -99.9]"));
  // -100.05 becomes -100.1, the half going away from zero, and 0.04 becomes 0.0.
  EXPECT_EQ(json["positions"]["arms"], engine::JsonValue::parse("[-100.1, 0.0, 100, 0]"));
  EXPECT_EQ(game::faceConfigFromJson(json, "read back").eyeColor, 4);
  // Nothing but letters and digits names a file: no path, no hidden file.
  for (const char* id : {"", "../x", ".hidden", "a/b", "ь"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(game::saveFaceFile(c, id));
  }
  // One line for each of the five refused ids, and none for the good save before them.
  EXPECT_EQ(app.logged("File error: "), 5);
  // The single entry is Z2.json, so no refused id left a file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(engine::temporaryDir()), fs::directory_iterator()), 1);
}

TEST(FaceFile, AFolderThatRefusesTheFileGivesOneLineAndKeepsWhatWasThere) {
  GameApp app({.bare = true});
  // A folder where the file should go: no write can replace it (also as root).
  fs::create_directories(engine::temporaryDir() / "A1.json" / "kept");
  // Counted after the setup, so that the failed save alone accounts for the one new line.
  const size_t before = app.h().log().lines().size();
  EXPECT_FALSE(game::saveFaceFile(game::FaceConfig{}, "A1"));
  ASSERT_EQ(app.h().log().lines().size(), before + 1);
  EXPECT_TRUE(app.h().log().lines().back().starts_with("File error: cannot write "));
  EXPECT_TRUE(fs::is_directory(engine::temporaryDir() / "A1.json" / "kept"));
  // No half-written file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(engine::temporaryDir()), fs::directory_iterator()), 1);
}

TEST(FaceSlides, PagesTheCyrillicFacesInItsOwnColourOrderWithTheWhiteDefault) {
  GameApp app;
  app.launch();
  open(app, game::kFaceSlidesScene);
  auto* s = slidesOf(app);
  ASSERT_TRUE(s);
  const auto& pages = s->pages();
  ASSERT_EQ(pages.size(), 47u);
  const auto& sets = s->colorSets();
  ASSERT_EQ(sets.size(), 7u);
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pages[i].letterId, std::string(game::cyrillicLetters()[i].id));
    ASSERT_TRUE(pages[i].face);
    const auto& config = *pages[i].face->getConfig();
    EXPECT_EQ(config.paintColor, "ffffff");
    EXPECT_EQ(config.LidColor, "ffffff");
    EXPECT_EQ(config.eyeColor, 1);
    // The seven colour sets repeat along the pages: page index 7 takes set 0 again, and the last,
    // index 46, takes set 4. The fill comes from the set's base while paintColor stays white.
    const engine::Color fill = pages[i].face->graphics->fill, base = *engine::colorFromHex(sets[i % 7].base);
    EXPECT_TRUE(fill.r == base.r && fill.g == base.g && fill.b == base.b) << sets[i % 7].base;
    // The face in front of its Save button.
    EXPECT_GT(pages[i].group->indexOf(pages[i].face.get()), pages[i].group->indexOf(pages[i].save.get()));
  }
  EXPECT_EQ(pages[0].letterId, "1");
  EXPECT_EQ(pages[46].letterId, "47");
  EXPECT_DOUBLE_EQ(pages[0].face->xScale, FaceSlides::kFaceScale);
  app.h().screenshot("face_slide");
}

TEST(FaceSlides, AnIndexOpensItsPageAtOnce) {
  const struct {
    int index, page;
  } cases[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {0, 1}, {-30, 1}, {470, 47}, {10000, 47}};
  // Ten indexes share a page: 1 to 10 open page 1, 11 opens page 2 and 470 is the last to fit page
  // 47. Anything outside is held to the nearest end, so -30 gives 1 and 10000 gives 47.
  for (auto c : cases) EXPECT_EQ(FaceSlides::pageFor(c.index, 47), c.page) << c.index;

  GameApp app;
  app.launch();
  open(app, game::kFaceSlidesScene, {.bobject_index = 11});
  EXPECT_EQ(slidesOf(app)->slider()->currentPage(), 2);
}

TEST(FaceSlides, SaveWritesTheFacesSettingsWithItsPlaces) {
  GameApp app;
  app.launch();
  open(app, game::kFaceSlidesScene);
  auto* s = slidesOf(app);
  s->save(2);  // the third page, "3"
  // save counts pages from 0 while the file takes the letter's id, so save(2) ends up in 3.json.
  const auto json = readBack(engine::temporaryDir() / "3.json");
  EXPECT_EQ(json["mouth"], 1);
  EXPECT_EQ(json["lbrow"], 1);
  EXPECT_EQ(json["paintColor"], "ffffff");
  const auto& p = json["positions"];
  EXPECT_EQ(p["eyes"], engine::JsonValue::parse("[0, -100]"));
  EXPECT_EQ(p["mouth"], engine::JsonValue::parse("[0, 50]"));
  EXPECT_EQ(p["legs"], engine::JsonValue::parse("[0, 150]"));
  EXPECT_EQ(p["arms"], engine::JsonValue::parse("[-100, 0, 100, 0]"));
  // The app has no face unit of its own for the letter: the store is left alone.
  EXPECT_FALSE(app.g().preference->getSavedValue("3"));
  EXPECT_EQ(app.logged("File error"), 0);
}

TEST(FaceSlides, TheCyrillicTableOutlivesTheSceneButTheGamesPickTheirOwn) {
  GameApp app;
  auto& g = app.launch();
  ASSERT_EQ(g.language, "English");
  open(app, game::kFaceSlidesScene);
  ASSERT_TRUE(app.h().tapOn("home button"));
  ASSERT_TRUE(app.reach("Scenes.landing"));
  // Comparing the data pointers shows that the global still refers to the cyrillic table itself
  // after the scene is gone. The picker has to choose its letters anew, or "letter 1" would turn
  // up below in place of "letter A".
  EXPECT_EQ(g.letters_to_code.data(), game::cyrillicLetters().data());
  // Home → the picker shows latin letters and a puzzle plays.
  g.Director->jumpToScene(game::kPickerScene);
  ASSERT_TRUE(app.reach(game::kPickerScene));
  EXPECT_TRUE(app.h().find("letter A"));
  EXPECT_FALSE(app.h().find("letter 1"));
  ASSERT_TRUE(app.h().tapOn("letter A"));
  ASSERT_TRUE(app.reach(game::kPuzzleScene));
  auto* puzzle = dynamic_cast<game::PuzzleScreen*>(app.h().scenes().scene(game::kPuzzleScene));
  ASSERT_TRUE(puzzle && puzzle->board());
  // Pieces ignore touches until they have landed, so the drags must wait for the intro to run out.
  app.h().advance(6000);
  for (const auto& piece : puzzle->board()->pieces()) {
    const auto& gr = *piece.group;
    // The piece's centre is in the letter group's units and has to be converted, since the drag
    // takes content coordinates.
    const engine::Point from =
        puzzle->board()->letterGroup()->localToContent(gr.x + gr.width() / 2, gr.y + gr.height() / 2);
    // The way to the slot is added unscaled, because on this board a piece follows the finger one
    // to one.
    app.h().drag(from, {from.x + piece.end.x - gr.x, from.y + piece.end.y - gr.y}, 6);
  }
  EXPECT_EQ(puzzle->board()->remainingPieces(), 0);
}

// Records the panel and banner calls the scenes make.
struct RecordingAds : game::AdsFacade {
  // Kept in call order, as one test compares the whole sequence.
  std::vector<std::string> calls;
  void showAds() override { calls.push_back("showAds"); }
  void showPanel() override { calls.push_back("showPanel"); }
  void hidePanel() override { calls.push_back("hidePanel"); }
  void loadPanel() override { calls.push_back("loadPanel"); }
};

TEST(FaceSlides, EachJumpShowsTheBannerAndLeavingSwapsTheAdPanel) {
  GameApp app;
  auto& g = app.launch();
  auto ads = std::make_unique<RecordingAds>();
  // Taken before the move below. Moving the unique_ptr hands over the same object, so this pointer
  // stays good for as long as g.ads owns it.
  auto* calls = &ads->calls;
  g.ads = std::move(ads);
  open(app, game::kFaceSlidesScene);
  EXPECT_EQ(*calls, std::vector<std::string>{"showPanel"});
  slidesOf(app)->slider()->jumpToSlide(3, 0);
  app.h().advance(100);
  // Counted rather than compared as a list, so other ad calls during the jump would not matter.
  EXPECT_EQ(std::count(calls->begin(), calls->end(), "showAds"), 1);
  // Emptied so that the last check sees only what leaving the scene calls.
  calls->clear();
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  // The order matters here: the panel is hidden first, then the next one is loaded.
  EXPECT_EQ(*calls, (std::vector<std::string>{"hidePanel", "loadPanel"}));
}

TEST(FaceSlides, TheGearOpensTheDifficultyPanel) {
  GameApp app;
  app.launch();
  open(app, game::kFaceSlidesScene);
  ASSERT_TRUE(app.h().tapOn("settings"));
  EXPECT_TRUE(app.reach(game::kDifficultyScene));
}

// The designer, on the built resources or a copy with a face unit for its letter.
class FaceDesignerTest : public ::testing::Test {
 protected:
  // Has to run before press or shown, since it sets d. With faceUnit the app starts on a mirrored
  // resource folder where that text is the letter's Z2.json; without it, on the built resources.
  void launch(std::optional<std::string> faceUnit = std::nullopt) {
    GameApp::Launch o;
    if (faceUnit)
      o.resourceDir =
          testsupport::mirrorResources(app.dir() / "resources", {{"Assets/Quorvel/PuzzleData/Z2.json", *faceUnit}});
    app.launch(o);
    open(app, game::kFaceDesignerScene);
    d = designerOf(app);
    ASSERT_TRUE(d && d->face());
  }
  // A tap on a control: the plus or minus half of a stepper, else its middle.
  void press(const std::string& id, bool plus = true) {
    auto c = d->control(id);
    ASSERT_TRUE(c) << id;
    const engine::Rect b = c->contentBounds();
    const double y = (b.yMin + b.yMax) / 2;
    double x = (b.xMin + b.xMax) / 2;
    // A stepper is one control with two halves, so its middle would fall on the border between
    // them. For bounds from 100 to 200, plus taps at 175 and minus at 125.
    if (std::dynamic_pointer_cast<engine::Stepper>(c)) x = plus ? b.xMin + 0.75 * b.width() : b.xMin + 0.25 * b.width();
    app.h().tap(x, y);
    app.h().frames(1);
  }
  // Asks for the face each time, because a press rebuilds it and a reference kept from before
  // would belong to the old one.
  const game::FaceConfig& shown() { return *d->face()->getConfig(); }

  GameApp app;
  // Borrowed from the scene, not owned, and null until launch has run.
  FaceDesigner* d = nullptr;
};

TEST_F(FaceDesignerTest, TheHundredAndFirstFolderIsTheLetter) {
  // The dot entries are dropped and the rest sorted, capitals first: "B", "a", "b". With fewer
  // than 101 names the last one, "b", is taken, although "a" ends the listing.
  EXPECT_EQ(FaceDesigner::designerLetter({"b", ".", "B", "..", ".DS_Store", "a"}), "b");  // fewer: the last, a line
  std::vector<std::string> listing{".DS_Store", "..", "."};
  // The names run from L1000 to L1119, so the hundred and first is L1100. If the three dot entries
  // counted, they would sort in front and the answer would be L1097.
  for (int i = 0; i < 120; ++i) listing.push_back("L" + std::to_string(1000 + i));
  EXPECT_EQ(FaceDesigner::designerLetter(listing), "L1100");
  launch();
  EXPECT_EQ(d->letterId(), "Z2");
  EXPECT_EQ(d->face()->graphics->path(), "Assets/Quorvel/Puzzles/Z2/shadow.png");
  EXPECT_DOUBLE_EQ(d->face()->xScale, 0.5);
  // No way out: the back key stack is left as it was, and no home button.
  EXPECT_FALSE(app.h().find("home button"));
}

TEST_F(FaceDesignerTest, CountersStopAtTheirLastImageAndAtOne) {
  launch();
  // The counter starts at 1 and keeps counting past the images: seven presses make it 8, while the
  // face is held at image 6.
  for (int i = 0; i < 7; ++i) press("eye color");
  EXPECT_EQ(d->counters().eyeColor, 8);
  EXPECT_EQ(shown().eyeColor, 6);
  EXPECT_NE(d->face()->eyes->left->iris->path().find("iris-blue2"), std::string::npos);  // the sixth
  // Minus works on the counter, not on the image shown. From 8 the first press gives 7, still
  // image 6; the next two give 6 and then 5, and only the last changes the face.
  press("eye color", false);
  EXPECT_EQ(shown().eyeColor, 6);
  press("eye color", false);
  press("eye color", false);
  EXPECT_EQ(shown().eyeColor, 5);
  EXPECT_NE(d->face()->eyes->left->iris->path().find("iris-yellow"), std::string::npos);
  // No image is numbered 0: a minus at 1 stays at 1.
  press("mouth", false);
  EXPECT_EQ(d->counters().mouth, 1);
  // Four presses go beyond the last eye size, which is 3.
  for (int i = 0; i < 4; ++i) press("eye size");
  EXPECT_EQ(shown().eyeSize, 3);
  EXPECT_EQ(app.logged("face"), 0);  // every face built was in range
  app.h().screenshot("face_designer");
}

TEST_F(FaceDesignerTest, SwitchesAndRadiosSetLidsMustacheAndGlasses) {
  launch();
  press("ltoplid");
  EXPECT_TRUE(std::dynamic_pointer_cast<engine::Switch>(d->control("ltoplid"))->isOn());
  EXPECT_EQ(shown().lLidTop, 1);  // a switch shown on shows its lid
  EXPECT_TRUE(d->face()->eyes->left->topLid->isVisible);
  press("rbottomlid");
  EXPECT_EQ(shown().rLidBottom, 1);
  // The same switch again: a second press takes the lid back off.
  press("ltoplid");
  EXPECT_EQ(shown().lLidTop, 0);

  const struct {
    const char* radio;
    int mustache;
    const char* image;
  } radios[] = {{"mustache-black", 1, "mustache-white"}, {"mustache-white", 2, "mustache-black"}, {"mustache-none", 0, ""}};
  for (auto r : radios) {
    SCOPED_TRACE(r.radio);
    press(r.radio);
    EXPECT_EQ(shown().mustache, r.mustache);
    // A mustache takes the mouth's place, so exactly one of the two shows. The "none" row comes
    // last so that there is a mustache to remove and a hidden mouth to bring back.
    if (r.mustache) {
      ASSERT_TRUE(d->face()->mustache);
      EXPECT_NE(d->face()->mustache->path().find(r.image), std::string::npos);
      EXPECT_FALSE(d->face()->mouth->isVisible);
    } else {
      EXPECT_FALSE(d->face()->mustache);
      EXPECT_TRUE(d->face()->mouth->isVisible);
    }
  }
  press("glasses");
  EXPECT_EQ(shown().glasses, 1);
  ASSERT_TRUE(d->face()->glasses);
  EXPECT_EQ(d->face()->glasses->x, 0);
  EXPECT_EQ(d->face()->glasses->y, -10);
  // Glasses exist only while their switch is on; the rebuilt face has no such part at all, rather
  // than a hidden one.
  press("glasses");
  EXPECT_FALSE(d->face()->glasses);
}

TEST_F(FaceDesignerTest, TheFirstPressReplacesALoadedFaceButKeepsItsPlacesAndSaveWritesIt) {
  launch(R"({"eyeColor": 4, "mouth": 7, "lbrow": 3, "positions": {"eyes": [12, -80], "mouth": [0, 60],
             "legs": [0, 150], "arms": [-90, 0, 90, 0]}})");
  EXPECT_EQ(shown().eyeColor, 4);
  // Until a control is pressed, the loaded face is what gets written, so mouth 7 survives the
  // save.
  d->save();  // without a change: the loaded settings
  auto json = readBack(engine::temporaryDir() / "Z2.json");
  EXPECT_EQ(json["mouth"], 7);
  EXPECT_EQ(json["positions"]["eyes"], engine::JsonValue::parse("[12, -80]"));

  // The counters start at 1 and do not take over the loaded numbers. One press on rbrow therefore
  // rebuilds the face from them: eyeColor falls from 4 to 1, mouth from 7 to 1 and lbrow from 3 to
  // 1, while rbrow goes to 2.
  press("rbrow");
  EXPECT_EQ(shown().eyeColor, 1);
  EXPECT_EQ(shown().mouth, 1);
  EXPECT_EQ(shown().lbrow, 1);
  EXPECT_EQ(shown().rbrow, 2);
  EXPECT_EQ(shown().paintColor, "967120");
  // The places come from the face being replaced, not from the counters, so the loaded eyes stay
  // at (12, -80).
  EXPECT_EQ(d->face()->getPositions().eyes, engine::Point(12, -80));
  // Saves over the Z2.json written earlier in this test, so the values read next must come from
  // the second save.
  ASSERT_TRUE(app.h().tapOn("button1"));
  json = readBack(engine::temporaryDir() / "Z2.json");
  EXPECT_EQ(json["rbrow"], 2);
  EXPECT_EQ(json["mouth"], 1);
  EXPECT_EQ(json["positions"]["eyes"], engine::JsonValue::parse("[12, -80]"));
  EXPECT_EQ(json["positions"]["arms"], engine::JsonValue::parse("[-90, 0, 90, 0]"));
}

}  // namespace
