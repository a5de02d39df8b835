// One round of moving shadows on its own: the tray, the silhouettes' start, the drag and
// its verdicts, the placing sequence and the end of the round.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"
#include "engine/store/folders.h"
#include "game/letter_games/moving_shadows/glide_rules.h"
#include "game/letter_games/moving_shadows/shadows_round.h"
#include "support/game_app.h"

namespace {

using engine::Point;
using game::MovingShadowsRound;
using testsupport::GameApp;

// A round of A to E in a bare 1024 x 768 app: the unit s is 200, the row's letters stand at
// x 312, 412, 512, 612 and 712 and at y 708, the middle of the strip (648 to 768).
struct Round {
  GameApp app{{.bare = true}};
  std::shared_ptr<MovingShadowsRound> round;

  explicit Round(std::vector<std::string> ids = {"A", "B", "C", "D", "E"}) {
    for (const char* e : {"star"}) app.registerEffect(e);
    round = MovingShadowsRound::construct(ids, {.letters = game::latinLetters()});
    app.stage().insert(round);
  }
  engine::Harness& h() { return app.h(); }
  // Shown and risen, with no silhouette starting by itself.
  void riseWithoutSpawning() {
    round->show();
    round->clean();
    h().advance(1200);
  }
  Point letterAt(const std::string& id) {
    auto l = round->trayLetter(id);
    return round->row().localToContent(l->x, l->y);
  }
  Point homeAt(const std::string& id) {
    const Point p = round->homeOf(id);
    return round->row().localToContent(p.x, p.y);
  }
  // A silhouette of the letter standing still at a point (the silhouette layer is at 0, 0).
  std::shared_ptr<game::GlowingSilhouette> standing(int lane, const std::string& id, Point at) {
    auto s = round->startGlide(lane, id);
    engine::tweens().cancel(*s);
    s->x = at.x;
    s->y = at.y;
    return s;
  }
  bool inTray(const std::string& id) { return round->trayLetter(id) != nullptr; }
  int speechPlays() {
    int n = 0;
    for (const auto& c : app.audio()->calls) n += c.starts_with("play ") && c.find("/sounds/Speech/") != std::string::npos;
    return n;
  }
};

TEST(ShadowsRound, LaysOutTheTrayAndRaisesItsLettersOneAfterAnother) {
  Round r;
  auto strip = std::dynamic_pointer_cast<engine::RectShape>(r.h().find("tray strip"));
  ASSERT_TRUE(strip);
  const engine::Rect b = strip->contentBounds();
  EXPECT_EQ(b.xMin, 0);
  EXPECT_EQ(b.xMax, 1024);
  EXPECT_EQ(b.yMin, 768 - 120);
  EXPECT_EQ(b.yMax, 768);
  ASSERT_TRUE(strip->fillImage);
  EXPECT_EQ(strip->fillImage->scaleX, 0.15);
  EXPECT_EQ(strip->fillImage->scaleY, 1);
  EXPECT_EQ(strip->fillImage->wrap, engine::TextureWrap::Repeat);
  EXPECT_NE(strip->fillImage->path.find("MovingShadows/pattern.png"), std::string::npos);

  const std::vector<std::string> ids{"A", "B", "C", "D", "E"};
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(r.homeAt(ids[i]).x, 312 + 100.0 * double(i)) << ids[i];
    EXPECT_EQ(r.homeAt(ids[i]).y, 708) << ids[i];
    EXPECT_EQ(r.letterAt(ids[i]).y, 708 + 200) << ids[i];  // out of sight until shown
    EXPECT_DOUBLE_EQ(r.round->trayLetter(ids[i])->xScale, 0.45);
  }
  r.round->show();
  EXPECT_EQ(engine::tweens().countTagged("MovingShadows"), 5u);
  struct Step {
    double at;     // ms after show
    size_t letter;
    bool home;
  };
  const Step steps[] = {{90, 1, false}, {190, 2, false}, {300, 0, false}, {717, 0, true},
                        {790, 4, false}, {817, 1, true}, {1117, 4, true}};
  double now = 0;
  for (const Step& s : steps) {
    r.h().advance(s.at - now);
    now = s.at;
    const double y = r.letterAt(ids[s.letter]).y;
    if (s.home)
      EXPECT_EQ(y, 708) << s.at << " ms, letter " << s.letter;
    else
      EXPECT_GT(y, 708 + (s.at < 100.0 * double(s.letter) ? 199.0 : 0.5)) << s.at << " ms, letter " << s.letter;
  }
}

TEST(ShadowsRound, StartsSilhouettesTwoSecondsAfterShowThenEverySecondOnTheLowestFreeLane) {
  Round r;
  r.round->show();
  r.h().advance(1980);
  EXPECT_EQ(r.round->gliding(), 0);
  // Meanwhile, with the tray risen and nothing gliding, every letter's art has been made.
  for (const auto& id : r.round->letterIds())
    EXPECT_TRUE(std::filesystem::exists(engine::pathFor("shadow_outline_" + id + ".png", engine::BaseDir::Temporary))) << id;
  r.h().advance(40);
  ASSERT_EQ(r.round->gliding(), 1);
  for (int lane = 1; lane <= 3; ++lane) {
    SCOPED_TRACE(lane);
    if (lane > 1) {
      r.h().advance(960);
      EXPECT_FALSE(r.round->lane(lane));
      r.h().advance(40);
    }
    auto s = r.round->lane(lane);
    ASSERT_TRUE(s);
    EXPECT_EQ(r.round->gliding(), lane);
    EXPECT_EQ(s->slotIndex, lane);
    EXPECT_EQ(s->y, game::kShadowLaneY[size_t(lane - 1)]);
    // From one side or the other, its trail behind it.
    const bool toTheRight = s->direction() < 0;
    EXPECT_NEAR(s->x, toTheRight ? -100 : 1024 + 150, 1024 * 0.05);
  }
  std::set<std::string> letters;
  for (int lane = 1; lane <= 3; ++lane) letters.insert(r.round->lane(lane)->objectname);
  EXPECT_EQ(letters.size(), 3u);  // never one letter twice
  r.h().advance(2000);            // three gliding: no fourth
  EXPECT_EQ(r.round->gliding(), 3);
  EXPECT_EQ(r.round->silhouetteLayer().numChildren(), 3u);

  // The middle lane freed (its letter placed) is the next filled, the others keep theirs.
  auto first = r.round->lane(1), middle = r.round->lane(2), last = r.round->lane(3);
  const std::string id = middle->objectname;
  for (const auto& s : {first, middle, last}) engine::tweens().cancel(*s);  // held where they are
  const Point at = r.letterAt(id);
  r.h().touchBegan(at.x, at.y);
  r.h().touchMoved(middle->x, middle->y);
  ASSERT_FALSE(r.inTray(id));
  ASSERT_TRUE(r.h().advanceUntil([&] { return r.round->lane(2) != nullptr; }, 6000));
  EXPECT_EQ(r.round->lane(1), first);
  EXPECT_EQ(r.round->lane(3), last);
  EXPECT_NE(r.round->lane(2)->objectname, id);
}

TEST(ShadowsRound, PlacesOnlyOnAMoveCloserThanTwenty) {
  Round r;
  r.riseWithoutSpawning();
  r.standing(1, "A", {500, 300});
  const Point a = r.letterAt("A");
  r.h().touchBegan(a.x, a.y);
  r.h().touchMoved(500, 320);  // exactly 20 away
  EXPECT_TRUE(r.inTray("A"));
  r.h().touchMoved(500, 319.9);
  EXPECT_FALSE(r.inTray("A"));
  r.h().touchEnded(500, 319.9);

  // Lifting the finger over the silhouette never places the letter.
  auto b = r.standing(2, "B", {300, 300});
  const Point from = r.letterAt("B");
  r.h().touchBegan(from.x, from.y);
  r.h().touchMoved(300, 250);
  b->y = 250;  // it glides in under the finger
  r.h().frames(2);
  r.h().touchEnded(300, 250);
  EXPECT_TRUE(r.inTray("B"));

  // A finger held still as the silhouette passes under it places at its next move.
  auto c = r.standing(3, "C", {760, 300});
  const Point cFrom = r.letterAt("C");
  r.h().touchBegan(cFrom.x, cFrom.y);
  r.h().touchMoved(700, 300);
  c->x = 700;
  r.h().frames(3);
  EXPECT_TRUE(r.inTray("C"));
  r.h().touchMoved(700, 300);
  EXPECT_FALSE(r.inTray("C"));
  r.h().touchEnded(700, 300);

  // Over another letter's silhouette nothing happens.
  const Point d = r.letterAt("D");
  r.h().touchBegan(d.x, d.y);
  r.h().touchMoved(300, 250);
  r.h().touchEnded(300, 250);
  EXPECT_TRUE(r.inTray("D"));
}

TEST(ShadowsRound, CatchesASilhouetteThatStartsWhileTheLetterIsHeldWithin200ms) {
  for (bool regrabbed : {false, true}) {
    SCOPED_TRACE(regrabbed ? "grabbed again 50 ms after a drag" : "one drag");
    Round r;
    r.riseWithoutSpawning();
    const Point a = r.letterAt("A");
    if (regrabbed) {
      // A drag whose moves leave a look-up pending, and a new one right after it.
      r.h().touchBegan(a.x, a.y);
      r.h().touchMoved(a.x, a.y - 50);
      r.h().touchEnded(a.x, a.y - 50);
      r.h().advance(30);
    }
    r.h().touchBegan(a.x, a.y);
    const Point held = r.letterAt("A");  // the finger holds it where it was caught
    const Point over{400 + a.x - held.x, 300 + a.y - held.y};
    r.h().touchMoved(over.x, over.y);
    r.standing(1, "A", {400, 300});  // starts after the drag began
    const double started = r.h().now();
    while (r.inTray("A") && r.h().now() - started < 1000) r.h().touchMoved(over.x, over.y);
    EXPECT_FALSE(r.inTray("A"));
    EXPECT_LE(r.h().now() - started, 200 + 2 * engine::Harness::kFrameMs);
  }
}

TEST(ShadowsRound, ALetterDroppedAnywhereGoesHomeInHalfItsDistanceAtLeast200ms) {
  struct Case {
    Point by;  // how far the drop lies from home
    double ms;
  };
  const Case cases[] = {{{0, 0}, 200}, {{-300, -150}, 200}, {{0, -1000}, 500}, {{300, -600}, std::hypot(300, 600) / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    Round r;
    r.riseWithoutSpawning();
    const Point home = r.letterAt("B");
    const int wrong = r.app.plays("wrong");
    r.h().touchBegan(home.x, home.y);
    if (c.by.x != 0 || c.by.y != 0) r.h().touchMoved(home.x + c.by.x, home.y + c.by.y);
    r.h().touchEnded(home.x + c.by.x, home.y + c.by.y);
    EXPECT_EQ(r.app.plays("wrong"), wrong + 1);
    auto letter = r.round->trayLetter("B");
    r.h().advance(c.ms - 40);
    EXPECT_EQ(engine::tweens().countOn(*letter), 1u);  // still on its way
    r.h().advance(60);
    EXPECT_EQ(engine::tweens().countOn(*letter), 0u);
    EXPECT_EQ(r.letterAt("B").x, home.x);
    EXPECT_EQ(r.letterAt("B").y, home.y);
    EXPECT_EQ(r.round->trayLetter("B")->xScale, 0.45);
  }
}

TEST(ShadowsRound, ACancelledDragEndsAndGoesHomeWithoutAVerdict) {
  Round r;
  r.riseWithoutSpawning();
  const Point home = r.letterAt("C");
  auto& input = r.h().input();
  r.h().touchBegan(home.x, home.y);
  r.h().touchMoved(400, 300);
  EXPECT_EQ(input.focus(0), r.round->trayLetter("C").get());
  r.h().touchCancelled(400, 300);
  EXPECT_EQ(input.focus(0), nullptr);
  r.h().touchMoved(500, 200);  // the rest of that touch moves nothing
  r.h().advance(400);
  EXPECT_EQ(r.letterAt("C").x, home.x);
  EXPECT_EQ(r.letterAt("C").y, home.y);
  EXPECT_EQ(r.app.plays("wrong"), 0);
}

TEST(ShadowsRound, TheTrayTheDraggedLetterAndTheSilhouetteShareOneScale) {
  Round r;
  r.riseWithoutSpawning();
  const engine::Point natural = *game::letterNaturalSize("E");
  auto letter = r.round->trayLetter("E");
  auto width = [&] { return letter->graphics->contentBounds().xMax - letter->graphics->contentBounds().xMin; };
  EXPECT_NEAR(width() / natural.x, 0.2025, 1e-9);
  const Point at = r.letterAt("E");
  r.h().touchBegan(at.x, at.y);
  r.h().advance(300);
  EXPECT_NEAR(width() / natural.x, 0.243, 1e-9);
  auto s = r.standing(1, "E", {400, 100});
  EXPECT_NEAR(s->getWH().x, 0.25 * natural.x, 1e-9);
  const engine::Rect drawn = s->picture()->contentBounds();  // the body with room for its glow
  EXPECT_NEAR(drawn.xMax - drawn.xMin, 0.25 * natural.x + 2 * game::SilhouetteArt::kPadX, 1e-9);
}

TEST(ShadowsRound, APlacedLetterStaysOnItsSilhouetteShowsItsFaceSaysItsNameAndFades) {
  Round r;
  r.riseWithoutSpawning();
  auto s = r.standing(2, "A", {450, 200});
  auto letter = r.round->trayLetter("A");
  const int put = r.app.plays("piece-put-right"), star = r.app.plays("star");
  const Point at = r.letterAt("A");
  r.h().touchBegan(at.x, at.y);
  r.h().touchMoved(455, 205);
  ASSERT_FALSE(r.inTray("A"));
  EXPECT_EQ(r.app.plays("piece-put-right"), put + 1);
  EXPECT_EQ(r.app.plays("star"), star + 1);
  EXPECT_EQ(letter->parent(), &r.round->silhouetteLayer());
  EXPECT_EQ(letter->x, 450);
  EXPECT_EQ(letter->y, 200);
  EXPECT_TRUE(letter->face->eyes->isVisible);
  EXPECT_EQ(r.round->gliding(), 0);
  EXPECT_FALSE(r.round->lane(2));
  EXPECT_TRUE(r.h().find("placing stars"));
  EXPECT_EQ(r.h().input().focus(0), nullptr);

  r.h().advance(170);
  EXPECT_EQ(r.speechPlays(), 0);
  r.h().advance(40);
  EXPECT_EQ(r.speechPlays(), 1);
  bool spokeA = false;
  for (const auto& c : r.app.audio()->calls) spokeA |= c.find("/Speech/English/1.mp3 loops") != std::string::npos;
  EXPECT_TRUE(spokeA);

  r.h().advance(1700 - 210 - 20);
  EXPECT_EQ(s->alpha(), 0);  // faded in 250 ms, and kept
  EXPECT_EQ(s->parent(), &r.round->silhouetteLayer());
  EXPECT_EQ(letter->alpha(), 1);
  r.h().advance(100);
  EXPECT_LT(letter->alpha(), 1);
  r.h().advance(500);
  EXPECT_TRUE(letter->removed());
  r.h().touchEnded(455, 205);
}

TEST(ShadowsRound, TheFifthPlacementCompletesTheRoundAtOnce) {
  Round r;
  r.riseWithoutSpawning();
  int completed = 0;
  r.round->onComplete.connect(engine::OwnerToken{}, [&] { ++completed; });
  const std::vector<std::string> ids{"E", "C", "A", "D", "B"};
  std::shared_ptr<game::TrayLetter> last;
  for (const auto& id : ids) {
    EXPECT_EQ(completed, 0);
    last = r.round->trayLetter(id);
    r.standing(1, id, {512, 300});
    const Point at = r.letterAt(id);
    r.h().touchBegan(at.x, at.y);
    r.h().touchMoved(512, 300);
    r.h().touchEnded(512, 300);
    r.h().advance(100);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(r.round->trayLetterIds().empty());
  EXPECT_EQ(r.round->gliding(), 0);
  EXPECT_FALSE(last->removed());  // still wearing its face
  r.h().advance(1700 + 500 - 100 + 50);
  EXPECT_TRUE(last->removed());
}

TEST(ShadowsRound, TakesTheNextLetterWhenOneCannotBeDrawn) {
  engine::LogCapture log;
  Round r({"A", "NoSuchLetter", "B", "C", "D", "E", "F"});
  EXPECT_EQ(r.round->letterIds(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("NoSuchLetter"));
}

TEST(ShadowsRound, NothingPendingRunsForARemovedRound) {
  Round r;
  r.round->show();
  r.h().advance(2500);  // a silhouette gliding, ticks armed
  const Point at = r.letterAt(r.round->trayLetterIds().front());
  r.h().touchBegan(at.x, at.y);
  r.h().touchMoved(300, 300);  // a look-up pending
  r.round->removeSelf();
  r.h().advance(3000);
  r.h().touchEnded(300, 300);
  EXPECT_EQ(engine::tweens().count(), 0u);
  EXPECT_TRUE(r.h().log().lines().empty());
}

}  // namespace
