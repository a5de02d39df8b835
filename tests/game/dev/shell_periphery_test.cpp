// The shell periphery's developer scene: what it shows, its visits counted in the puzzle
// store (or "unavailable"), each piece it opens removed on that piece's own events, the
// way home, and a monkey over it with each piece open in turn, leaving nothing behind.
#include <gtest/gtest.h>

#include <random>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "game/dev/shell_periphery.h"
#include "game/kit/dialogs/info_panel.h"
#include "game/kit/dialogs/product_gate.h"
#include "game/kit/dialogs/sum_gate.h"
#include "game/kit/widgets/more_apps_page.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using testsupport::GameApp;

// Console lines but the desktop's report of a store page.
std::vector<std::string> complaints(const engine::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (line.rfind("store: ", 0) != 0) out.push_back(line);
  return out;
}

class ShellPeripheryTest : public ::testing::Test {
 protected:
  void start() {
    app.launch({.fakeAds = true});
    links = &testsupport::recordLinks(app.h().app());
    open();
  }
  void open() {
    app.g().Director->animateBottomTo(game::kShellPeripheryScene);
    ASSERT_TRUE(app.reach(game::kShellPeripheryScene));
  }
  game::ShellPeriphery& scene() {
    return dynamic_cast<game::ShellPeriphery&>(*app.h().scenes().scene(game::kShellPeripheryScene));
  }
  void press(const std::string& name) {
    ASSERT_TRUE(app.h().tapOn(name)) << name;
    app.h().advance(1300);  // the piece has come in
  }
  GameApp app;
  engine::RecordingLinkOpener* links = nullptr;
};

TEST_F(ShellPeripheryTest, ShowsItsPiecesAndCountsItsVisits) {
  start();
  for (const char* name : {"more apps badge", "more apps button", "home button", "periphery Sum gate",
                           "periphery Product gate", "periphery Info panel", "periphery More-apps page"})
    EXPECT_TRUE(app.h().find(name)) << name;
  EXPECT_EQ(scene().storeLine()->text(), "Puzzle store: 1 visit");
  ASSERT_TRUE(app.h().tapOn("home button"));
  ASSERT_TRUE(app.reach("Scenes.landing"));
  open();
  EXPECT_EQ(scene().storeLine()->text(), "Puzzle store: 2 visits");
  // The back key goes home too.
  app.h().pressKey("back");
  ASSERT_TRUE(app.reach("Scenes.landing"));
  app.h().advance(600);
  // So does the more-apps button.
  open();
  EXPECT_EQ(scene().storeLine()->text(), "Puzzle store: 3 visits");
  ASSERT_TRUE(app.h().tapOn("more apps button"));
  ASSERT_TRUE(app.reach("Scenes.landing"));
  EXPECT_TRUE(app.h().log().lines().empty()) << app.h().log().lines().front();
}

TEST_F(ShellPeripheryTest, AnUnusableStoreShowsUnavailableWithOneLine) {
  ASSERT_TRUE(engine::writeTextAtomically(engine::dataDir() / "data.db", std::string(4096, 'x')));
  start();
  EXPECT_EQ(scene().storeLine()->text(), "Puzzle store: unavailable");
  ASSERT_EQ(app.h().log().lines().size(), 1u);
  EXPECT_NE(app.h().log().lines()[0].find("puzzle store"), std::string::npos);
}

TEST_F(ShellPeripheryTest, EachPieceIsRemovedOnItsOwnEvents) {
  start();
  auto& back = *app.g().backbutton;
  const size_t handlers = back.size();

  press("periphery Sum gate");
  auto sum = app.h().findAs<game::Parental>("sum gate");
  ASSERT_TRUE(sum);
  ASSERT_TRUE(app.h().tapOn("sum gate key " + std::to_string(sum->question().answer())));
  app.h().frames(1);
  EXPECT_FALSE(app.h().find("sum gate"));
  press("periphery Sum gate");
  ASSERT_TRUE(app.h().tapOn("sum gate close"));
  EXPECT_FALSE(app.h().find("sum gate"));

  press("periphery Product gate");
  EXPECT_EQ(back.size(), handlers + 1);
  auto product = app.h().findAs<game::ParentalGate>("product gate");
  ASSERT_TRUE(product);
  for (auto& a : product->answers)
    if (a.value == product->challenge().product()) ASSERT_TRUE(app.h().tapOn(a.group->name));
  EXPECT_FALSE(app.h().find("product gate"));
  EXPECT_EQ(back.size(), handlers);
  press("periphery Product gate");
  app.h().tap(3, 3);  // the veil
  app.h().advance(150);
  EXPECT_FALSE(app.h().find("product gate"));
  press("periphery Product gate");
  app.h().pressKey("back");  // the gate's own handler, not the scene's
  app.h().advance(600);
  EXPECT_FALSE(app.h().find("product gate"));
  EXPECT_EQ(app.current(), game::kShellPeripheryScene);
  EXPECT_EQ(back.size(), handlers);

  press("periphery Info panel");
  ASSERT_TRUE(app.h().find("info panel"));
  ASSERT_TRUE(app.h().tapOn("info panel close"));
  EXPECT_FALSE(app.h().find("info panel"));

  press("periphery More-apps page");
  app.h().advance(1400);
  ASSERT_TRUE(app.h().tapOn("more apps back"));
  app.h().advance(1400);
  EXPECT_TRUE(app.h().find("more apps page"));  // playing out
  app.h().advance(200);
  EXPECT_FALSE(app.h().find("more apps page"));
  EXPECT_TRUE(complaints(app.h().log()).empty()) << complaints(app.h().log()).front();
}

// The first tile asks the gate; after the right answer its store page opens, and the next
// tile's at once.
TEST_F(ShellPeripheryTest, ThePagesFirstTileAsksTheGateOnce) {
  start();
  press("periphery More-apps page");
  app.h().advance(1400);
  auto page = app.h().findAs<game::MoreAppsPage>("more apps page");
  ASSERT_TRUE(page);
  ASSERT_TRUE(app.h().tapOn(page->tiles[0]->name));
  auto gate = app.h().findAs<game::Parental>("sum gate");
  ASSERT_TRUE(gate);
  app.h().advance(1300);
  ASSERT_TRUE(app.h().tapOn("sum gate key " + std::to_string(gate->question().answer())));
  ASSERT_EQ(links->opened.size(), 1u);
  EXPECT_EQ(links->opened[0], "market://details?id=" + page->tiles[0]->row.id);
  ASSERT_TRUE(app.h().tapOn(page->tiles[1]->name));
  EXPECT_FALSE(app.h().find("sum gate"));
  EXPECT_EQ(links->opened.size(), 2u);
}

struct Piece {
  const char* button;
  const char* name;
};
const Piece kPieces[] = {{"periphery Sum gate", "sum gate"},
                         {"periphery Product gate", "product gate"},
                         {"periphery Info panel", "info panel"},
                         {"periphery More-apps page", "more apps page"}};

void expectNothingOwnedBy(const engine::OwnerToken& t, const std::string& what) {
  EXPECT_EQ(engine::timers().countOwnedBy(t), 0u) << what;
  EXPECT_EQ(engine::tweens().countOwnedBy(t), 0u) << what;
  EXPECT_EQ(engine::frameListeners().countOwnedBy(t), 0u) << what;
  EXPECT_FALSE(t.alive()) << what;
}

// Random touches with each piece open in turn; whatever a piece owned goes with it, and
// once the scene is left nothing of it is left at all.
TEST_F(ShellPeripheryTest, AMonkeyWithEachPieceOpenInTurnLeavesNothing) {
  start();
  std::mt19937 gen(17);
  for (const Piece& piece : kPieces) {
    SCOPED_TRACE(piece.name);
    if (app.current() != game::kShellPeripheryScene) open();
    ASSERT_TRUE(app.h().tapOn(piece.button));
    app.h().frames(2);
    auto shown = app.h().find(piece.name);
    ASSERT_TRUE(shown);
    const engine::OwnerToken owned = shown->token();
    app.h().monkey({.actions = 60, .seed = uint32_t(gen()), .backKey = false, .pauseMs = 150});
    // Home, by the scene's own way; whatever the piece was doing ends with it.
    if (app.current() == game::kShellPeripheryScene && !app.h().scenes().busy()) {
      app.h().advance(600);
      app.g().backbutton->reset();
      app.g().Director->animateTopTo("Scenes.landing");
    }
    ASSERT_TRUE(app.reach("Scenes.landing"));
    app.h().advance(3000);
    expectNothingOwnedBy(owned, piece.name);
    EXPECT_FALSE(app.h().find(piece.name));
    EXPECT_EQ(engine::tweens().count(), 0u);
    auto lines = complaints(app.h().log());
    ASSERT_TRUE(lines.empty()) << lines.front();
  }
}

}  // namespace
