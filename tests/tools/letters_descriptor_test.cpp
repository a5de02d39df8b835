// The baked letter descriptors: one per letter id, entries as the puzzle board reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "game/letters/letter_table.h"
#include "support/letter_art.h"

using game::allLetterIds;
using testing_support::DescriptorEntry;
using testing_support::readDescriptor;

namespace {

// Checks each letter's descriptor against the fixed tables and numeric limits below, then the
// folders on disk against the descriptors. The tables are the only shared data; each test reads
// the descriptors again. This one gives the number of pieces per id, without shadow and original,
// and must cover exactly the ids of allLetterIds. The next two list exceptions: an id absent from
// them has pieces named 1 up to its count and no start places.
const std::map<std::string, int> kPieceCount{
    {"A", 4},  {"A1", 4}, {"A2", 5}, {"A3", 5}, {"A4", 5}, {"A5", 4}, {"A6", 4}, {"B", 4},  {"C", 4},  {"C1", 5}, {"C2", 4}, {"D", 4},
    {"D1", 4}, {"E", 5},  {"E1", 4}, {"E2", 5}, {"F", 3},  {"G", 4},  {"G1", 5}, {"H", 4},  {"I", 4},  {"I1", 3}, {"J", 4},  {"K", 4},
    {"L", 4},  {"L1", 4}, {"M", 4},  {"N", 4},  {"N1", 5}, {"N2", 4}, {"N3", 5}, {"O", 4},  {"O1", 5}, {"O2", 4}, {"O3", 5}, {"O4", 5},
    {"O5", 4}, {"P", 4},  {"Q", 4},  {"R", 5},  {"S", 4},  {"S1", 5}, {"S2", 4}, {"T", 4},  {"U", 4},  {"U1", 4}, {"U2", 4}, {"V", 4},
    {"W", 4},  {"X", 4},  {"Y", 3},  {"Z", 4},  {"Z1", 4}, {"Z2", 4}, {"1", 4},  {"2", 4},  {"3", 4},  {"4", 3},  {"5", 4},  {"6", 4},
    {"7", 4},  {"8", 4},  {"9", 5},  {"10", 4}, {"11", 4}, {"12", 5}, {"13", 3}, {"14", 4}, {"15", 4}, {"16", 4}, {"17", 4}, {"18", 5},
    {"19", 4}, {"20", 4}, {"21", 4}, {"22", 5}, {"23", 4}, {"24", 4}, {"25", 5}, {"26", 4}, {"27", 4}, {"28", 3}, {"29", 3}, {"30", 4},
    {"31", 5}, {"32", 5}, {"33", 4}, {"34", 4}, {"35", 4}, {"36", 4}, {"37", 4}, {"38", 4}, {"39", 5}, {"40", 5}, {"41", 3}, {"42", 4},
    {"43", 3}, {"44", 3}, {"45", 4}, {"46", 5}, {"47", 4},
};

// Piece names in descriptor order where they don't simply count up. Each list must be as long as
// the id's piece count, and the names are also those of the image files.
const std::map<std::string, std::vector<std::string>> kDealingOrder{
    {"43", {"3", "2", "1"}},
    {"O2", {"1", "4", "3", "2"}},
    {"44", {"Layer-1", "Layer-3", "Layer-2"}},
    {"I1", {"Layer-1", "Layer-3", "Layer-2"}},
};

// Every piece of these ids carries a start place and no piece of another id does; the entry test
// checks both directions.
const std::set<std::string> kWithStartPlaces{"12", "18", "22", "23", "25", "31", "32", "39", "40", "46", "8", "A2",
                                             "A3", "M",  "N",  "N1", "N2", "N3", "O1", "O2", "O3", "O4", "W"};

bool originalIsLast(const std::string& id) {
  // The cast matters because std::isdigit is undefined for negative values, which a plain char can
  // hold.
  return id == "A" || id == "A1" || id == "I1" || std::isdigit(static_cast<unsigned char>(id[0]));
}

std::vector<std::string> pieceNames(const std::vector<DescriptorEntry>& d) {
  std::vector<std::string> names;
  // Descriptor order is kept, since the dealing order check compares the names position by
  // position.
  for (const auto& e : d)
    if (e.name != "shadow" && e.name != "original") names.push_back(e.name);
  return names;
}

TEST(LetterDescriptors, EveryIdHasItsEntriesInDealingOrder) {
  // Equal sizes, together with the at() lookup below that throws on an unknown id, tie the table
  // to the id list.
  ASSERT_EQ(kPieceCount.size(), allLetterIds().size());
  // Whole numbers in plain form: "0", "12" and "-5" match, while "007", "-0" and "3.0" don't.
  const std::regex whole("0|-?[1-9][0-9]*");
  int originalSecond = 0, originalLast = 0;
  for (const std::string& id : allLetterIds()) {
    SCOPED_TRACE("letter " + id);
    auto d = readDescriptor(id);
    ASSERT_TRUE(d.has_value());
    const int pieces = kPieceCount.at(id);
    // The two extra entries are shadow and original. Stopping here on a wrong size protects the
    // indexed access below.
    ASSERT_EQ(int(d->size()), pieces + 2);
    EXPECT_EQ(d->front().name, "shadow");
    if (originalIsLast(id)) {
      EXPECT_EQ(d->back().name, "original");
      ++originalLast;
    } else {
      EXPECT_EQ((*d)[1].name, "original");
      ++originalSecond;
    }
    std::vector<std::string> expected;
    if (auto it = kDealingOrder.find(id); it != kDealingOrder.end()) {
      expected = it->second;
    } else {
      for (int i = 1; i <= pieces; ++i) expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(pieceNames(*d), expected);
    for (const auto& e : *d) {
      SCOPED_TRACE("entry " + e.name);
      EXPECT_TRUE(e.allStrings);
      for (const std::string* v : {&e.x, &e.y, &e.w, &e.h}) EXPECT_TRUE(std::regex_match(*v, whole)) << *v;
      bool isPiece = e.name != "shadow" && e.name != "original";
      EXPECT_EQ(e.hasStart, isPiece && kWithStartPlaces.count(id) > 0);
      if (e.hasStart) {
        EXPECT_TRUE(!e.sx.empty() && !e.sy.empty());
      }
    }
  }
  // The 47 numbered ids plus A, A1 and I1 make 50 with original last, leaving 51 of the 101.
  // Adding a letter means updating these totals too.
  EXPECT_EQ(originalSecond, 51);
  EXPECT_EQ(originalLast, 50);
}

TEST(LetterDescriptors, StartPlacesStayInRangeAndShowEveryNumberForm) {
  bool half = false, negative = false, floatTail = false;
  const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  for (const std::string& id : kWithStartPlaces) {
    auto d = readDescriptor(id);
    ASSERT_TRUE(d.has_value()) << id;
    for (const auto& e : *d) {
      if (!e.hasStart) continue;
      SCOPED_TRACE(id + " " + e.name);
      // The form is checked before std::stod, which throws on text it can't read and ignores
      // anything trailing a number.
      ASSERT_TRUE(std::regex_match(e.sx, number) && std::regex_match(e.sy, number)) << e.sx << " " << e.sy;
      double sx = std::stod(e.sx), sy = std::stod(e.sy);
      // The limits are inclusive: piece 1 of O2 starts at sy 85, right on the lower one.
      EXPECT_GE(sx, -8);
      EXPECT_LE(sx, 468);
      EXPECT_GE(sy, 85);
      EXPECT_LE(sy, 302);
      for (const std::string& v : {e.sx, e.sy}) {
        // These flags look at the text, not the value, and gather over all ids. "381.5" sets half
        // and "-0.5" sets both half and negative. floatTail wants more than five decimals, as the
        // count includes the point: "12.345678" gives 9 - 2 = 7.
        half |= v.size() > 2 && v.substr(v.size() - 2) == ".5";
        negative |= v[0] == '-';
        floatTail |= v.find('.') != std::string::npos && v.size() - v.find('.') > 6;
      }
    }
  }
  EXPECT_TRUE(half && negative && floatTail);
}

// Values stay strings so that the comparison covers how a number is written, not just what it is
// worth.
struct GivenDescriptor {
  std::string id;
  std::vector<std::vector<std::string>> rows;  // name, x, y, w, h[, sx, sy]
};

TEST(LetterDescriptors, TheThreeGivenDescriptorsAreReproducedExactly) {
  const std::vector<GivenDescriptor> given{
      {"1",
       {{"shadow", "373", "301", "279", "338"},
        {"1", "505", "301", "105", "194"},
        {"2", "414", "301", "102", "195"},
        {"3", "508", "490", "144", "149"},
        {"4", "373", "492", "140", "147"},
        {"original", "373", "212", "279", "338"}}},
      {"O2",
       {{"shadow", "337", "159", "335", "494"},
        {"original", "336", "150", "336", "495"},
        {"1", "337", "314", "131", "336", "367", "85"},
        {"4", "455", "370", "217", "283", "46", "183"},
        {"3", "460", "304", "198", "119", "381.5", "281"},
        {"2", "421", "159", "200", "136", "-0.5", "153"}}},
      {"44",
       {{"shadow", "406", "320", "226", "329"},
        {"Layer-1", "508", "442", "124", "196"},
        {"Layer-3", "406", "500", "162", "149"},
        {"Layer-2", "407", "320", "113", "200"},
        {"original", "405", "228", "227", "329"}}},
  };
  for (const auto& g : given) {
    SCOPED_TRACE("letter " + g.id);
    auto d = readDescriptor(g.id);
    ASSERT_TRUE(d.has_value());
    ASSERT_EQ(d->size(), g.rows.size());
    for (size_t i = 0; i < g.rows.size(); ++i) {
      const auto& e = (*d)[i];
      std::vector<std::string> got{e.name, e.x, e.y, e.w, e.h};
      // Start values are added only when present, so a row of five strings also demands that the
      // entry has none, and a row of seven that it has both.
      if (e.hasStart) got.insert(got.end(), {e.sx, e.sy});
      EXPECT_EQ(got, g.rows[i]);
    }
  }
}

TEST(LetterDescriptors, BoxesFitTheDesignSpaceAndPiecesSpanTheShadow) {
  for (const std::string& id : allLetterIds()) {
    SCOPED_TRACE("letter " + id);
    auto d = readDescriptor(id);
    ASSERT_TRUE(d.has_value());
    const auto& s = d->front();
    EXPECT_GE(s.xi(), 257);
    EXPECT_LE(s.xi(), 486);
    EXPECT_GE(s.yi(), 158);
    EXPECT_LE(s.yi(), 414);
    EXPECT_GE(s.wi(), 51);
    EXPECT_LE(s.wi(), 494);
    EXPECT_GE(s.hi(), 235);
    EXPECT_LE(s.hi(), 494);
    // The box starts inside out, so the first piece replaces all four values. With no pieces it
    // would stay so and fail the comparisons below.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (const auto& e : *d) {
      SCOPED_TRACE("entry " + e.name);
      EXPECT_GE(e.xi(), 255);
      EXPECT_LE(e.xi() + e.wi(), 770);
      EXPECT_GE(e.yi(), 139);
      EXPECT_LE(e.yi() + e.hi(), 689);
      if (e.name == "original") {
        EXPECT_LT(e.yi(), s.yi());
      }
      // Only pieces may widen the box. The original can reach past the shadow: in O2 it starts at
      // x 336, the shadow at 337.
      if (e.name == "shadow" || e.name == "original") continue;
      EXPECT_GE(e.wi(), 45);
      EXPECT_LE(e.wi(), 340);
      EXPECT_GE(e.hi(), 60);
      EXPECT_LE(e.hi(), 352);
      x0 = std::min(x0, e.xi()), y0 = std::min(y0, e.yi());
      x1 = std::max(x1, e.xi() + e.wi()), y1 = std::max(y1, e.yi() + e.hi());
    }
    // The union of the pieces must equal the shadow box. For letter 1 the pieces reach from x 373
    // to 508 + 144 = 652, which is 373 + 279.
    EXPECT_EQ(x0, s.xi());
    EXPECT_EQ(y0, s.yi());
    EXPECT_EQ(x1, s.xi() + s.wi());
    EXPECT_EQ(y1, s.yi() + s.hi());
  }
}

TEST(LetterFolders, HoldExactlyTheLetterFoldersAndTheirFiles) {
  namespace fs = std::filesystem;
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(testing_support::puzzlesFolder())) folders.insert(entry.path().filename());
  auto ids = allLetterIds();
  // Comparing sets ignores the unspecified order of directory_iterator and fails on a surplus
  // entry as well as a missing one.
  EXPECT_EQ(folders, std::set<std::string>(ids.begin(), ids.end()));
  for (const std::string& id : ids) {
    SCOPED_TRACE("letter " + id);
    auto d = readDescriptor(id);
    ASSERT_TRUE(d.has_value());
    // No image is expected for original, although the descriptor has an entry for it. O2, with
    // four pieces, comes to 3 + 8 = 11 files.
    std::set<std::string> expected{id + ".json", "shadow.png", "shadow-hd.png"};
    for (const auto& name : pieceNames(*d)) expected.insert({name + ".png", name + "-hd.png"});
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(testing_support::puzzlesFolder() + "/" + id))
      files.insert(entry.path().filename());
    EXPECT_EQ(files, expected);
  }
}

}  // namespace
