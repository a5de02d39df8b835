// Letter descriptors: reading, the odd orders and numbers, and bad files.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/data_units.h"
#include "game/puzzle/descriptor.h"
#include "game/puzzle/picture_descriptor.h"
#include "game/letters/letter_table.h"

namespace {

// Small descriptors made for the tests, as against the shipped ones, which are read from the
// resources folder.
engine::DataUnits fixtures() { return engine::DataUnits{std::filesystem::path(QUORVEL_TEST_FIXTURES) / "puzzle"}; }

// Keeps the list's order, since the order is what several tests compare.
std::vector<std::string> pieceNames(const game::PuzzleDescriptor& d) {
  std::vector<std::string> names;
  for (const auto& p : d.pieces) names.push_back(p.name);
  return names;
}

// Loading must succeed and also stay silent: the capture stands around all the loads, so a single
// line logged for any letter fails the test.
TEST(PuzzleDescriptor, EveryIdOfBothTablesHasAShippedDescriptor) {
  engine::DataUnits units{std::filesystem::path(QUORVEL_RESOURCES_DIR)};
  engine::LogCapture log;
  for (auto table : {game::latinLetters(), game::cyrillicLetters()})
    for (const auto& row : table) {
      SCOPED_TRACE(std::string(row.id));
      auto d = game::loadDescriptor(units, row.id);
      // Fatal, because the lines below read through the result.
      ASSERT_TRUE(d);
      EXPECT_GE(d->pieces.size(), 3u);
      EXPECT_LE(d->pieces.size(), 5u);
    }
  EXPECT_TRUE(log.lines().empty());
}

// Pieces stay in file order and are never sorted by name. The order matters to the board, which
// deals the first half to the right column: for "43" piece 3 goes right, and 2 and 1 go left.
TEST(PuzzleDescriptor, ShippedOddOrdersKeepTheirDealingOrder) {
  engine::DataUnits units{std::filesystem::path(QUORVEL_RESOURCES_DIR)};
  const struct {
    const char* id;
    std::vector<std::string> pieces;
  } cases[] = {{"43", {"3", "2", "1"}},
               {"O2", {"1", "4", "3", "2"}},
               {"44", {"Layer-1", "Layer-3", "Layer-2"}},
               {"I1", {"Layer-1", "Layer-3", "Layer-2"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto d = game::loadDescriptor(units, c.id);
    ASSERT_TRUE(d);
    EXPECT_EQ(pieceNames(*d), c.pieces);
  }
}

// The entry named "original" is found by its name and not by its position, and it never shows up
// among the pieces.
TEST(PuzzleDescriptor, OriginalSecondOrLastReadsTheSame) {
  auto units = fixtures();
  auto second = game::loadDescriptor(units, "second");
  auto last = game::loadDescriptor(units, "last");
  ASSERT_TRUE(second && last);
  EXPECT_EQ(pieceNames(*second), pieceNames(*last));
  EXPECT_EQ(pieceNames(*second), (std::vector<std::string>{"1", "4", "3", "2"}));
  EXPECT_EQ(second->shadow.x, last->shadow.x);
  EXPECT_EQ(second->shadow.h, last->shadow.h);
}

// A start place may be negative or have a long fraction. The parsed number and its text are held
// side by side, so the text still reads exactly as in the file. An entry without a start, such as
// the shadow here, has neither a start place nor a text for it.
TEST(PuzzleDescriptor, StartPositionsWithHalvesAndTailsDoNotStopTheRead) {
  auto units = fixtures();
  auto starts = game::loadDescriptor(units, "starts");
  ASSERT_TRUE(starts);
  EXPECT_EQ(starts->pieces.size(), 4u);
  EXPECT_EQ(starts->pieces[2].x, 460);
  // Kept for the tools: the start place, and every number's text as the file writes it.
  const auto& last = starts->pieces[3];
  ASSERT_TRUE(last.start);
  EXPECT_EQ(*last.start, engine::Point(-0.5, 167.50003051758));
  EXPECT_EQ(last.text.sx, "-0.5");
  EXPECT_EQ(last.text.sy, "167.50003051758");
  EXPECT_EQ(last.text.x, "421");
  EXPECT_EQ(last.text.h, "136");
  EXPECT_FALSE(starts->shadow.start);
  EXPECT_FALSE(starts->shadow.text.sx);
}

// The two special names may stand anywhere in the list, and every other entry counts as a piece:
// "a" and "b" make the two pieces here.
TEST(PuzzleDescriptor, ThePictureFormNeedsOneShadowOneSolutionAndAPiece) {
  auto entry = [](const char* name) {
    return std::string(R"({"name":")") + name + R"(","x":"0","y":"0","w":"10","h":"10"})";
  };
  // The comma goes in only once the text is longer than the opening bracket, so an entry never
  // follows a stray one.
  auto list = [&](std::vector<const char*> names) {
    std::string text = "[";
    for (auto* n : names) text += (text.size() > 1 ? "," : "") + entry(n);
    return engine::JsonValue::parse(text + "]");
  };
  engine::LogCapture log;
  auto good = game::readPictureDescriptor(list({"a", "Shadow", "b", "Solution"}), "pic", "test");
  ASSERT_TRUE(good);
  EXPECT_FALSE(good->letterForm);
  EXPECT_EQ(good->pieces().size(), 2u);
  EXPECT_EQ(good->outline().image, "Assets/Quorvel/Puzzles/pic/Shadow.png");
  EXPECT_EQ(good->solution().entry.name, "Solution");
  EXPECT_TRUE(log.lines().empty());
  // Each list has a single defect, so the logged line must name that one.
  const struct {
    std::vector<const char*> names;
    const char* line;
  } bad[] = {{{"Shadow", "a"}, "needs exactly one \"Solution\""},
             {{"Solution", "a", "Shadow", "Shadow"}, "needs exactly one \"Shadow\""},
             {{"Solution", "Shadow"}, "has no piece"}};
  for (const auto& b : bad) {
    // A fresh capture for each case makes the count of one line apply to that case alone.
    engine::LogCapture one;
    EXPECT_FALSE(game::readPictureDescriptor(list(b.names), "pic", "test"));
    ASSERT_EQ(one.lines().size(), 1u);
    EXPECT_TRUE(one.contains(b.line)) << one.lines().front();
  }
}

// The cases are an object instead of a list, an empty list, a list without a shadow, one without
// an original, one with only two pieces, and a number that cannot be read. The third also lacks
// the original and enough pieces, yet still gets one line, so the reader reports a single fault
// per list.
TEST(PuzzleDescriptor, BadListsGiveNothingWithOneLine) {
  const char* cases[] = {
      R"({"name": "shadow"})",
      R"([])",
      R"([{"name":"1","x":"0","y":"0","w":"1","h":"1"}])",
      R"([{"name":"shadow","x":"0","y":"0","w":"1","h":"1"},{"name":"1","x":"0","y":"0","w":"1","h":"1"},
          {"name":"2","x":"0","y":"0","w":"1","h":"1"},{"name":"3","x":"0","y":"0","w":"1","h":"1"}])",
      R"([{"name":"shadow","x":"0","y":"0","w":"1","h":"1"},{"name":"original","x":"0","y":"0","w":"1","h":"1"},
          {"name":"1","x":"0","y":"0","w":"1","h":"1"},{"name":"2","x":"0","y":"0","w":"1","h":"1"}])",
      R"([{"name":"shadow","x":"zero","y":"0","w":"1","h":"1"},{"name":"original","x":"0","y":"0","w":"1","h":"1"},
          {"name":"1","x":"0","y":"0","w":"1","h":"1"},{"name":"2","x":"0","y":"0","w":"1","h":"1"},
          {"name":"3","x":"0","y":"0","w":"1","h":"1"}])",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    EXPECT_FALSE(game::readDescriptor(engine::JsonValue::parse(text), "test"));
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // One entry spoilt in a good descriptor: a piece name that is a path, sizes that are none.
  const struct {
    const char* entry;
    const char* line;
  } entries[] = {
      {R"({"name":"../../../../etc/x","x":"0","y":"0","w":"1","h":"1"})", "entry 3 is named \"../../../../etc/x\", not a plain name"},
      {R"({"name":"","x":"0","y":"0","w":"1","h":"1"})", "not a plain name"},
      {R"({"name":"1/2","x":"0","y":"0","w":"1","h":"1"})", "not a plain name"},
      {R"({"name":"3","x":"0","y":"0","w":"0","h":"1"})", "has a size w = 0 out of range"},
      {R"({"name":"3","x":"0","y":"0","w":"1","h":"-5"})", "has a size h = -5 out of range"},
      {R"({"name":"3","x":"0","y":"0","w":"1e308","h":"1"})", "has a size w = 1e308 out of range"},
      {R"({"name":"3","x":1e300,"y":"0","w":"1","h":"1"})", "has a place x = 1e+300 out of range"},
      {R"({"name":"3","x":"0","y":"0","w":"1","h":"1","sx":"4"})", "has sx without sy"},
      {R"({"name":"3","x":"0","y":"0","w":"1","h":"1","sy":"4"})", "has sy without sx"},
      {R"({"name":"3","x":"0","y":"0","w":"1","h":"1","sx":"left","sy":"4"})", "lacks a number for sx"},
      {R"({"name":"3","x":"0","y":"0","w":"1","h":"1","sx":"1","sy":"-9999"})", "has a place sy = -9999 out of range"},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.entry);
    // The three good pieces after the spoilt entry are enough for a letter by themselves, so the
    // list can fail only because of that entry, and not for having too few pieces.
    std::string text = std::string(R"([{"name":"shadow","x":"0","y":"0","w":"10","h":"10"},
        {"name":"original","x":"0","y":"0","w":"10","h":"10"},)") + e.entry +
        R"(, {"name":"1","x":"0","y":"0","w":"5","h":"5"},{"name":"2","x":"5","y":"5","w":"5","h":"5"},
        {"name":"4","x":"0","y":"5","w":"5","h":"5"}])";
    engine::LogCapture log;
    EXPECT_FALSE(game::readDescriptor(engine::JsonValue::parse(text), "test"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(e.line)) << log.lines().front();
  }
  auto units = fixtures();
  // The rule holds for loading by id too: no descriptor, and exactly one line logged.
  for (const char* id : {"bad", "nowhere"}) {
    SCOPED_TRACE(id);
    engine::LogCapture log;
    EXPECT_FALSE(game::loadDescriptor(units, id));
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

}  // namespace
