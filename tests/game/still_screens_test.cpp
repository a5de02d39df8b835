// Every scene draws only when its picture changes, and what the window shows is always
// what it would draw: at rest it presents nothing for seconds on end, and at any moment
// (while it builds and moves, at rest, after an expose, a resize and a resume) the last
// presented frame matches the stage rendered afresh.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/gfx/screen.h"
#include "game/dev/effects_showcase.h"
#include "game/letter_games/moving_shadows/moving_shadows_scene.h"
#include "game/letter_games/shadow_matching/shadow_scene_names.h"
#include "game/letter_games/soup/soup_scene.h"
#include "game/pony/games_hub.h"
#include "game/pony/pony_shell.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/scenes.h"
#include "support/game_app.h"

namespace {

using engine::Screen;
using testsupport::GameApp;

// Scenes whose picture never rests (the showcase's loops, the soup's rising bubbles, the
// shadows gliding across their lanes, the shadow-matching silhouette's pulse while it
// waits, the games hub's breathing first card, the races galloping by themselves): they
// present every frame.
bool movesForever(const std::string& scene) {
  return scene == game::kEffectsShowcaseScene || scene == game::kSoupScene || scene == game::kMovingShadowsScene ||
         scene == game::kShadowScene || scene == game::kGamesHubScene || scene == game::kRunningScene ||
         scene == game::kRacingScene;
}

// Scenes with a clock on screen for their first minute: it turns once a second, and each
// turn is presented once.
bool ticksEverySecond(const std::string& scene) { return scene == game::kFeedingScene; }

// Pixels that differ by more than a step of rounding; none are expected.
int differingPixels(const Screen::Picture& a, const Screen::Picture& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    bool differs = false;
    for (size_t c = 0; c < 4; ++c) differs = differs || std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 2;
    n += differs;
  }
  return n;
}

class StillScreens : public ::testing::TestWithParam<const char*> {
 protected:
  GameApp app;
  Screen* screen = nullptr;

  void open(const std::string& name) {
    // A small window keeps rendering every presented frame cheap; the content area is a 4:3 one.
    auto& g = app.launch({.fakeAds = true, .windowWidth = 320, .windowHeight = 240});
    screen = &app.h().app().service<Screen>();
    screen->setHeadlessFrames(Screen::HeadlessFrames::Keep);
    if (name == game::kPuzzleScene)
      g.Director->jumpToScene(name, game::SceneParams{.selected_object = "A1", .selected_object_index = 1});
    else if (name != app.current())
      g.Director->animateBottomTo(name);
  }
  void expectShowsWhatItDraws(const std::string& when) {
    const Screen::Picture& shown = screen->presentedPicture();
    ASSERT_FALSE(shown.rgba.empty()) << when;
    EXPECT_EQ(differingPixels(shown, screen->renderPicture()), 0) << when;
  }
};

TEST_P(StillScreens, PresentOnlyChangesAndAlwaysShowWhatTheyDraw) {
  const std::string name = GetParam();
  open(name);
  // Building, coming in, the intro: looked at every 250 ms.
  for (int t = 250; t <= 8000; t += 250) {
    app.h().advance(250);
    expectShowsWhatItDraws("at " + std::to_string(t) + " ms");
  }
  const bool moving = movesForever(name);
  if (!moving) app.h().advance(12000);
  const uint64_t before = screen->presentedFrames();
  app.h().advance(moving ? 1000 : 10000);
  if (moving)
    EXPECT_EQ(screen->presentedFrames() - before, 60u);
  else if (ticksEverySecond(name))
    EXPECT_EQ(screen->presentedFrames() - before, 10u) << name << " presents more than its clock's turns";
  else
    EXPECT_EQ(screen->presentedFrames() - before, 0u) << "a still " << name << " presented frames";
  expectShowsWhatItDraws("at rest");

  SDL_Event expose{};
  expose.type = SDL_WINDOWEVENT;
  expose.window.event = SDL_WINDOWEVENT_EXPOSED;
  expose.window.windowID = SDL_GetWindowID(screen->window());
  SDL_PushEvent(&expose);
  app.h().frames(2);
  expectShowsWhatItDraws("after an expose");
  screen->setWindowSize(400, 240);  // wider: the letterbox shows more than the content
  app.h().frames(2);
  expectShowsWhatItDraws("after a resize");
  app.h().suspend();
  app.h().advance(1000);
  app.h().resume();
  app.h().frames(2);
  expectShowsWhatItDraws("after a resume");
}

std::vector<const char*> sceneNames() {
  std::vector<const char*> names;
  for (const auto& e : game::allScenes()) names.push_back(e.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, StillScreens, ::testing::ValuesIn(sceneNames()), [](const auto& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
