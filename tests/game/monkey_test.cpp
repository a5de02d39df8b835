// Seeded monkey runs: random taps, drags, back presses and suspend/resume, three
// simulated minutes from every scene there is. No crash, no console line, and whatever a
// scene owned (timers, tweens, frame listeners, signals and touch listeners through its
// token) is gone once it is left. New scenes join the list below.
#include <gtest/gtest.h>

#include <random>

#include "engine/anim/frame_listeners.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/audio/fake_backend.h"
#include "game/dev/effects_showcase.h"
#include "game/dev/jigsaw_board.h"
#include "game/dev/jigsaw_chains.h"
#include "game/dev/jigsaw_settings.h"
#include "game/dev/shell_periphery.h"
#include "game/dev/tool_scene.h"
#include "game/jigsaw/jigsaw_scene.h"
#include "game/letter_games/shadow_matching/shadow_scene_names.h"
#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "game/puzzle/face_designer.h"
#include "game/puzzle/face_slides.h"
#include "game/services/leave_game.h"
#include "game/shell/info_scene.h"
#include "game/shell/language_chooser.h"
#include "game/shell/more_apps_page.h"
#include "game/shell/privacy_page.h"
#include "support/game_app.h"
#include "support/recorded_links.h"

namespace {

using testsupport::GameApp;

struct Start {
  const char* scene;
  const char* under = nullptr;  // an overlay: the scene it is shown over
  bool deadEnd = false;         // offers no way out (no back key of its own): not expected to leave
};

const Start kStarts[] = {
    {"Scenes.landing"},
    {"Scenes.scene-languages"},
    {"Scenes.scene-parents"},
    {game::kPrivacyScene, "Scenes.scene-parents"},
    {game::kMoreAppsScene},
    {game::kInfoScene},
    {game::kLanguageChooserScene},
    {"Scenes.Puzzle.main-menu"},
    {"Scenes.Games.scene-ninja"},
    {"Scenes.Soup.Soup"},
    {"Scenes.MovingShadows.MovingShadows"},
    {"Scenes.Memory.memory"},
    {game::kShadowChooserScene},
    {game::kShadowScene},
    {game::kTransitionScene},
    {game::kAdvertBreakScene, "Scenes.Soup.Soup"},
    {game::kEffectsShowcaseScene},
    {game::kShellPeripheryScene},
    {game::kJigsawChainsScene},
    {game::kGamesHubScene},
    {game::kWashingScene},
    {game::kFaceSlidesScene},
    {game::kFaceDesignerScene, nullptr, true},
    {game::kPicturePuzzleScene},
    {game::kLayoutEditorScene},
    {game::kJigsawBoardScene},
    {game::kJigsawSettingsScene},
    {game::kJigsawMenuScene},
    {game::kJigsawScene},
    {game::kJigsawPassScene},
    {game::kJumpingScene},
    {game::kRunningScene},
    {game::kRacingScene},
    {game::kFeedingScene},
};

constexpr double kRunMs = 3 * 60 * 1000;

// Console lines that report, not complain: the desktop's stand-in for the store page and
// the layout editor's printed descriptor lines.
bool isReport(const std::string& line) { return line.starts_with("store: ") || line.starts_with("conf[#conf+1]="); }

std::vector<std::string> complaints(const engine::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (!isReport(line)) out.push_back(line);
  return out;
}

class Monkey : public ::testing::TestWithParam<Start> {};

// The shown scene's token: the work it owns dies when this show ends.
engine::OwnerToken shownToken(GameApp& app) {
  auto* s = app.h().scenes().scene(app.current());
  return s ? s->token() : engine::OwnerToken{};
}

void expectNothingOwnedBy(const engine::OwnerToken& t, const std::string& scene) {
  EXPECT_EQ(engine::timers().countOwnedBy(t), 0u) << scene;
  EXPECT_EQ(engine::tweens().countOwnedBy(t), 0u) << scene;
  EXPECT_EQ(engine::frameListeners().countOwnedBy(t), 0u) << scene;
  EXPECT_FALSE(t.alive()) << scene;
}

// A game's looped sounds end with it: a tool held as the scene went leaves no sound.
void expectNoToolLoop(const engine::FakeAudioBackend& audio, const std::string& scene) {
  for (int c = 1; c <= engine::AudioBackend::kChannels; ++c) {
    if (audio.playing(c) && audio.channel(c).loops < 0) {
      EXPECT_EQ(audio.channel(c).path.find("/Games/"), std::string::npos) << scene << " left " << audio.channel(c).path;
    }
  }
}

TEST_P(Monkey, RoamsForMinutesWithoutAnErrorOrLeftovers) {
  const Start start = GetParam();
  GameApp app;
  auto& g = app.launch({.fakeAds = true});
  testsupport::recordLinks(g.app);  // no link reaches the desktop
  if (start.under) {
    g.Director->animateBottomTo(start.under);
    app.h().settle();
    if (start.scene == std::string(game::kPrivacyScene))
      game::PrivacyPage::open();  // the parents' page's own way, modal
    else
      g.Director->showOverlay(start.scene);
  } else if (app.current() != start.scene) {
    g.Director->animateBottomTo(start.scene);
  }
  app.h().frames(2);

  std::mt19937 gen(uint32_t(std::hash<std::string>{}(start.scene)));
  std::string shown = app.current();
  engine::OwnerToken token = shownToken(app);
  int leaves = 0;
  for (uint32_t round = 0; app.h().now() < kRunMs && !app.h().app().quitRequested(); ++round) {
    app.h().monkey({.actions = 5, .seed = uint32_t(gen()), .backKey = false});
    int extra = std::uniform_int_distribution<int>(0, 9)(gen);
    // The back key only while something is pushed: on an empty stack it quits the app.
    // A dead end keeps the stack it was given: there a press would quit the app.
    if (extra < 3 && g.backbutton->size() > 0 && !start.deadEnd) app.h().pressKey("back");
    if (extra == 9) {
      app.h().suspend();
      app.h().advance(std::uniform_real_distribution<double>(0, 2000)(gen));
      app.h().resume();
    }
    if (app.current() != shown && !app.h().scenes().busy()) {
      expectNothingOwnedBy(token, shown);
      expectNoToolLoop(*app.audio(), shown);
      ++leaves;
      shown = app.current();
      token = shownToken(app);
    }
    auto lines = complaints(app.h().log());
    ASSERT_TRUE(lines.empty()) << shown << ": " << lines.front();
  }
  if (!start.deadEnd) {
    EXPECT_GT(leaves, 0) << "the monkey never left " << start.scene;
  }

  // Home at rest: nothing is left running but what the home scene itself holds.
  app.h().settle();
  if (app.current() != "Scenes.landing") g.Director->jumpToScene("Scenes.landing");
  app.h().settle();
  app.h().advance(3000);
  EXPECT_EQ(engine::tweens().count(), 0u);
  EXPECT_EQ(engine::frameListeners().countOwnedBy(token), 0u);
  EXPECT_TRUE(complaints(app.h().log()).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, ::testing::ValuesIn(kStarts), [](const auto& info) {
  std::string name = info.param.scene;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
