// The puzzle layout editor: it always opens "30", drags stretch the finger and never
// snap, and the print square writes the descriptor lines exactly, the same each time.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/display/text.h"
#include "game/puzzle/layout_editor.h"
#include "support/game_app.h"
#include "support/picture_fixture.h"
#include "support/resource_mirror.h"

namespace {

using engine::Point;
using game::LayoutEditor;
using testsupport::GameApp;

// Builds the editor straight on the stage and moves the clock on by kIntroDone, 2000 ms in all,
// because the pieces stay hidden behind the solution until the intro is over. What the editor
// would write is read in two ways: layoutLines gives the text directly, and the print square sends
// the same text to the log, where printed picks it out. Drags and taps go through the harness as
// real touches.
constexpr double kIntroDone = 1200 + 750 + 50;

Point centreOf(const LayoutEditor::Piece& p) {
  const engine::Rect b = p.group->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Gathers every descriptor line logged so far, not just those of the latest tap, so counts add up
// over a test.
std::vector<std::string> printed(GameApp& app) {
  std::vector<std::string> out;
  for (const auto& line : app.h().log().lines())
    if (line.starts_with("conf[#conf+1]")) out.push_back(line);
  return out;
}

TEST(LayoutEditor, OpensThirtyPrintsItsLinesAndDragsStretchTheFingerWithoutSnapping) {
  GameApp app({.bare = true});
  auto editor = LayoutEditor::construct(app.stage(), "A1");
  ASSERT_TRUE(editor);
  ASSERT_EQ(editor->pieces().size(), 4u);  // the letter's "shadow" and "original" are no pieces
  EXPECT_EQ(editor->pieces()[0].name, "1");
  EXPECT_TRUE(editor->solution->isVisible);
  EXPECT_FALSE(editor->pieces()[0].group->isVisible);
  app.h().advance(kIntroDone);
  EXPECT_EQ(app.plays("break"), 1);
  EXPECT_FALSE(editor->solution->isVisible);

  const std::string first = R"(conf[#conf+1]={ name="1", sx="377", sy="217", x="377", y="217", w="177", h="92" })";
  EXPECT_EQ(editor->layoutLines()[0], first);
  ASSERT_TRUE(app.h().tapOn("print square"));
  ASSERT_TRUE(app.h().tapOn("print square"));
  auto lines = printed(app);
  // Two taps with four pieces each.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], first);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i], lines[i + 4]);  // printing twice prints the same

  // The board is scaled 0.5: a finger's 10 moves a piece 30; it stays where it is let go,
  // even on its own slot.
  EXPECT_DOUBLE_EQ(editor->board->xScale, 0.5);
  const auto& piece = editor->pieces()[0];
  const Point from = centreOf(piece);
  app.h().touchBegan(from.x, from.y);
  // Ten to the right and four up become 30 and 12 in board units, so the piece outruns the finger:
  // 30 units at scale 0.5 are 15 on screen.
  app.h().touchMoved(from.x + 10, from.y - 4);
  EXPECT_DOUBLE_EQ(piece.group->x, 377 + 30);
  EXPECT_DOUBLE_EQ(piece.group->y, 217 - 12);
  app.h().touchMoved(from.x + 1, from.y);  // 3 units off the slot
  app.h().touchEnded(from.x + 1, from.y);
  EXPECT_EQ(app.plays("click"), 0);
  EXPECT_DOUBLE_EQ(piece.group->x, 380);
  // Time for a late snap or spring to show itself, if there were one.
  app.h().advance(1000);
  EXPECT_DOUBLE_EQ(piece.group->x, 380);
  // The drag changes only sx and sy, where the piece now stands; x and y keep the texts it was
  // loaded with.
  EXPECT_EQ(editor->layoutLines()[0],
            R"(conf[#conf+1]={ name="1", sx="380", sy="217", x="377", y="217", w="177", h="92" })");
  app.h().screenshot("layout_editor_dragged");
}

TEST(LayoutEditor, PrintsStartTextsAsLoadedAndRoundsHalvesAwayFromZero) {
  // A picture-form "30" in a scratch copy of the resources, on the fixture's images.
  GameApp app;
  const std::string pic = std::string(QUORVEL_TEST_FIXTURES) + "/picture/Assets/Quorvel/Puzzles/pic/";
  // Opened in binary mode so that the image bytes arrive unchanged.
  auto bytes = [&](const std::string& name) {
    std::ifstream in(pic + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  };
  testsupport::ResourceChanges changes{{"Assets/Quorvel/Puzzles/30/30.json", R"([
    {"name":"Shadow","x":"824","y":"618","w":"400","h":"300"},
    {"name":"a","x":"824","y":"618","w":"200","h":"300","sx":"300.5","sy":"-10.5"},
    {"name":"Solution","x":"824","y":"618","w":"400","h":"300"},
    {"name":"b","x":"1024.0","y":"618","w":"105","h":"194"}
  ])"}};
  for (const char* name : {"Shadow.png", "Solution.png", "a.png", "b.png"})
    changes["Assets/Quorvel/Puzzles/30/" + std::string(name)] = bytes(name);
  app.launch({.bare = true, .resourceDir = testsupport::mirrorResources(app.dir() / "resources", changes)});
  auto editor = LayoutEditor::construct(app.stage());
  ASSERT_TRUE(editor);
  // Four entries but two pieces: "Shadow" and "Solution" are left out here too.
  ASSERT_EQ(editor->pieces().size(), 2u);
  app.h().advance(kIntroDone);
  const auto lines = editor->layoutLines();
  ASSERT_EQ(lines.size(), 2u);
  // 300.5 rounds to 301 and -10.5 to -11 in sx and sy, while x and y repeat the start texts
  // unrounded.
  EXPECT_EQ(lines[0], R"(conf[#conf+1]={ name="a", sx="301", sy="-11", x="300.5", y="-10.5", w="205", h="306" })");
  // Without sx and sy of its own, "b" starts at its x and y, and "1024.0" is printed as it was
  // written.
  EXPECT_EQ(lines[1], R"(conf[#conf+1]={ name="b", sx="1024", sy="618", x="1024.0", y="618", w="110", h="200" })");
}

TEST(LayoutEditor, SayingTheNameBlocksTouchesSpeaksPulsesAndLabelsOnce) {
  GameApp app({.locale = "ru", .bare = true});  // an alphabet with a letter at 30
  auto& g = app.g();
  ASSERT_TRUE(g.localization->get("30"));
  auto editor = LayoutEditor::construct(app.stage());
  ASSERT_TRUE(editor);
  app.h().advance(kIntroDone);
  // The intro has hidden the solution again, and it is the solution's image that pulses.
  editor->showSolution();
  editor->say_my_name();
  ASSERT_TRUE(app.h().tapOn("print square"));  // swallowed by the blocker
  EXPECT_TRUE(printed(app).empty());
  app.h().advance(100);
  editor->say_my_name();  // its pulse would come while the first runs: not restarted
  app.h().advance(400 + 150);
  EXPECT_GT(editor->solutionImage->xScale, 1.05);
  double most = 0;
  // Sampled every 10 ms, since a second pulse stacked on the first would show only as a brief peak
  // above 1.1. Looking at the end alone would miss it.
  for (int i = 0; i < 30; ++i) {
    app.h().advance(10);
    most = std::max(most, editor->solutionImage->xScale.get());
  }
  EXPECT_LE(most, 1.1 + 1e-9);
  EXPECT_DOUBLE_EQ(editor->solutionImage->xScale, 1);
  int spoken = 0;
  for (const auto& c : app.audio()->calls)
    spoken += c.starts_with("play ") && c.find("sounds/Speech/") != std::string::npos && c.find("/30.mp3") != std::string::npos;
  // Both calls speak, though only the first one pulses.
  EXPECT_EQ(spoken, 2);
  ASSERT_TRUE(editor->nameLabel);
  EXPECT_EQ(app.h().stage().findByName("name label"), editor->nameLabel);
  auto text = std::dynamic_pointer_cast<engine::Text>(editor->nameLabel->child(1));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), *g.localization->get("30"));
  size_t labels = 0;
  // Counts the editor's direct children, because findByName would not reveal a second label.
  for (size_t i = 0; i < editor->numChildren(); ++i) labels += editor->child(i)->name == "name label";
  EXPECT_EQ(labels, 1u);
  app.h().advance(1500);
  EXPECT_DOUBLE_EQ(editor->nameLabel->xScale, 1);
  // The blocker is gone by now. Four lines in all also prove that the tap it swallowed was
  // dropped, not held back for later.
  ASSERT_TRUE(app.h().tapOn("print square"));
  EXPECT_EQ(printed(app).size(), 4u);
}

TEST(LayoutEditor, WithoutItsDescriptorItIsOneLineAndNothingElse) {
  GameApp app;
  app.launch({.bare = true,
              .resourceDir = testsupport::mirrorResources(app.dir() / "resources",
                                                          {{"Assets/Quorvel/Puzzles/30/30.json", std::nullopt}})});
  // Launching may log lines of its own, so only what construct adds is measured.
  const size_t before = app.h().log().lines().size();
  EXPECT_FALSE(LayoutEditor::construct(app.stage()));
  EXPECT_EQ(app.h().log().lines().size(), before + 1);
}

}  // namespace
