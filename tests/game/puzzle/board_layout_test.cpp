// Board geometry and drop rules: columns, outline size, snapping and returns.
#include <gtest/gtest.h>

#include "engine/store/data_units.h"
#include "game/puzzle/board_layout.h"

namespace {

using engine::Point;
using game::PuzzleDescriptor;

// All pieces share one place and only their sizes differ, so a column test depends on nothing but
// the sizes and their order. The shadow is always 250 by 400, and names count up from "1".
PuzzleDescriptor withPieces(std::vector<std::pair<double, double>> sizes) {
  PuzzleDescriptor d;
  d.shadow = {"shadow", 300, 200, 250, 400};
  for (size_t i = 0; i < sizes.size(); ++i)
    d.pieces.push_back({std::to_string(i + 1), 300, 200, sizes[i].first, sizes[i].second});
  return d;
}

PuzzleDescriptor fixture(const char* id) {
  engine::DataUnits units{std::filesystem::path(QUORVEL_TEST_FIXTURES) / "puzzle"};
  return game::loadDescriptor(units, id).value();
}

// Half the pieces, rounded down, go right, in list order. Each takes its height plus 6 and then a
// gap of 35: a piece 80 high at 85 puts the next at 85 + 86 + 35 = 206. On the left x depends on
// the piece's own width, which gains 5 and then 40: a piece 60 wide stands at -105.
TEST(PuzzleBoardLayout, FirstHalfGoesRightAndColumnsStack85Then35Apart) {
  const double right = 250 + 2 + 30;  // outline group width + 30
  struct Case {
    std::vector<std::pair<double, double>> sizes;
    std::vector<Point> places;
  };
  const Case cases[] = {
      // 3 pieces: 1 right, 2 left
      {{{100, 80}, {60, 50}, {40, 70}}, {{right, 85}, {-(65 + 40), 85}, {-(45 + 40), 85 + 56 + 35}}},
      // 5 pieces: 2 right, 3 left
      {{{100, 80}, {60, 50}, {40, 70}, {50, 50}, {70, 60}},
       {{right, 85}, {right, 85 + 86 + 35}, {-(45 + 40), 85}, {-(55 + 40), 85 + 76 + 35}, {-(75 + 40), 85 + 76 + 35 + 56 + 35}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizes.size());
    // A content height of 10000 keeps the cap for low screens out of these cases.
    auto places = game::columnPlaces(withPieces(c.sizes), 10000);
    ASSERT_EQ(places.size(), c.places.size());
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_DOUBLE_EQ(places[i].x, c.places[i].x) << i;
      EXPECT_DOUBLE_EQ(places[i].y, c.places[i].y) << i;
    }
  }
}

// Two of the four pieces go right. Uncapped, the second would stand at 85 + 306 + 35 = 426; the
// cap puts it at 547 - 306 + 30 = 271. The first, at 85, is already above that and stays.
TEST(PuzzleBoardLayout, ALowScreenCapsAColumnPlaceByTheContentHeight) {
  auto d = withPieces({{100, 300}, {100, 300}, {100, 300}, {100, 300}});
  auto places = game::columnPlaces(d, 547);
  EXPECT_DOUBLE_EQ(places[0].y, 85);
  EXPECT_DOUBLE_EQ(places[1].y, 547 - 306 + 30);  // 85 + 341 would fall below the cap
}

// The expected 337 by 496 belongs to a shadow of 335 by 494. The other two fixtures must give
// exactly the same places, so neither start positions nor the entry order they use may enter the
// layout.
TEST(PuzzleBoardLayout, OutlineIsTwoLargerAndStartsChangeNothing) {
  auto plain = fixture("second"), starts = fixture("starts"), last = fixture("last");
  EXPECT_EQ(game::outlineSize(plain).w, 337);
  EXPECT_EQ(game::outlineSize(plain).h, 496);
  const game::Size content{1024, 768};
  for (const auto* other : {&starts, &last}) {
    auto a = game::columnPlaces(plain, content.h), b = game::columnPlaces(*other, content.h);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].x, b[i].x);
      EXPECT_EQ(a[i].y, b[i].y);
    }
    EXPECT_EQ(game::letterGroupPlace(plain, content).x, game::letterGroupPlace(*other, content).x);
  }
}

TEST(PuzzleBoardLayout, PiecesBelowTheOutlineStillSnapToTheirOwnPlaces) {
  auto low = fixture("low");
  const Point expected[] = {{0, 3}, {100, 3}, {0, 153}};
  for (size_t i = 0; i < low.pieces.size(); ++i) {
    Point slot = game::slotOf(low, low.pieces[i]);
    EXPECT_EQ(slot.x, expected[i].x);
    EXPECT_EQ(slot.y, expected[i].y);
    // One unit off on each axis is well inside the limit of 40, while the slots here lie 100 or
    // 150 apart on at least one axis.
    EXPECT_TRUE(game::snapsIn({slot.x + 1, slot.y - 1}, slot));
    // Another piece's slot is never close enough to catch it.
    for (size_t j = 0; j < low.pieces.size(); ++j)
      if (j != i) {
        EXPECT_FALSE(game::snapsIn(game::slotOf(low, low.pieces[j]), slot));
      }
  }
}

// Each axis is tested by itself, not the distance: 39.5 on both is nearly 56 away and still snaps,
// while 39.9 and 41 fails on y alone. Exactly 40 is already outside.
TEST(PuzzleBoardLayout, SnapsStrictlyInsideFortyOnBothAxes) {
  const Point slot{100, 50};
  const struct {
    double dx, dy;
    bool snaps;
  } cases[] = {{39.5, 39.5, true}, {-39.5, 39.5, true}, {40, 0, false}, {0, -40, false}, {0, 0, true}, {39.9, 41, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    EXPECT_EQ(game::snapsIn({slot.x + c.dx, slot.y + c.dy}, slot), c.snaps);
  }
}

// An unmoved piece stays. Otherwise the offset on each axis must be below the limit, which lies at
// 15 for easy and at 5 for hard. Hard with 4 on both axes is about 5.7 away and still returns
// silently, whereas 5 on one axis does not, so this too goes by axis and not by distance.
TEST(PuzzleBoardLayout, ReleaseReturnsSilentlyOnlyWithinTheDifficultysZone) {
  using game::Release;
  const Point start{-140, 85};
  const struct {
    double dx, dy;
    const char* dificulty;
    Release release;
  } cases[] = {
      {0, 0, "easy", Release::Stay},         {14, 0, "easy", Release::SilentReturn}, {15, 0, "easy", Release::WrongReturn},
      {0, -14.9, "easy", Release::SilentReturn}, {4, 4, "hard", Release::SilentReturn}, {5, 0, "hard", Release::WrongReturn},
      {14, 0, "hard", Release::WrongReturn},  {14, 0, "medium", Release::SilentReturn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dificulty) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    EXPECT_EQ(game::releaseOf({start.x + c.dx, start.y + c.dy}, start, c.dificulty), c.release);
  }
}

// The shadow is scaled by 0.85 to 212.5 by 340, which puts the group at 405.75, 194. Adding half
// the scaled size gives the face's centre at 512, 364, so the shift of 20 upwards carries over to
// the face.
TEST(PuzzleBoardLayout, LetterStandsCentredTwentyAboveTheMiddleWithTheFaceOnItsCentre) {
  auto d = withPieces({{10, 10}, {10, 10}, {10, 10}});
  const game::Size content{1024, 768};
  auto at = game::letterGroupPlace(d, content);
  EXPECT_DOUBLE_EQ(at.x, (1024 - 0.85 * 250) / 2);
  EXPECT_DOUBLE_EQ(at.y, (768 - 0.85 * 400) / 2 - 20);
  auto face = game::faceCentre(d, content);
  EXPECT_DOUBLE_EQ(face.x, 512);
  EXPECT_DOUBLE_EQ(face.y, 364);
}

}  // namespace
