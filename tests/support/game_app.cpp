/*
 * Launches the game on a headless harness and lets tests drive it and count what it did. The
 * constructor points the user folders at a private directory before anything starts; launch then
 * builds the harness, installs the fake audio, registers scenes and runs the start-up, in that
 * order. Each launch sets the audio and globals pointers anew, so references from an earlier one
 * must not be kept. The counters read the audio calls, the analytics file and the log.
 */
#include "support/game_app.h"

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/platform/system_facts.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/data_units.h"
#include "engine/store/folders.h"
#include "game/scenes.h"
#include "game/services/settings.h"
#include "game/services/startup.h"

namespace testsupport {

GameApp::GameApp() { engine::setUserDirsRoot(dir_.path()); }

GameApp::GameApp(Launch launchNow) : GameApp() { launch(std::move(launchNow)); }

GameApp::~GameApp() {
  // The harness goes first, while the user folders still point at the scratch directory.
  harness_.reset();
  engine::setUserDirsRoot({});
}

game::Globals& GameApp::launch(Launch o) {
  // The old game is torn down before the new one is built; the folders stay, so what it saved is
  // there for the restart.
  harness_.reset();
  engine::HarnessOptions options{.windowWidth = o.windowWidth, .windowHeight = o.windowHeight,
                                 .resourceDir = o.resourceDir, .outputDir = QUORVEL_TEST_OUTPUT};
  if (!o.bare) {
    game::BuildSettings b = game::buildSettingsFor(o.windowWidth, o.windowHeight);
    options.contentWidth = b.longSide, options.contentHeight = b.shortSide;
  }
  // Sizes given by the caller come last, so they win over the build settings.
  if (o.contentWidth) options.contentWidth = *o.contentWidth;
  if (o.contentHeight) options.contentHeight = *o.contentHeight;
  harness_ = std::make_unique<engine::Harness>(options);
  harness_->app().service<engine::SystemFacts>().setLocaleLanguage(o.locale);
  audio_ = &engine::installFakeAudio(harness_->app().service<engine::Audio>());
  if (o.bare)
    harness_->scenes().registerScene("Scenes.landing", engine::SceneHandlers{});
  else
    game::registerScenes(harness_->scenes());
  globals_ = &game::startup(harness_->app(), {.fakeAds = o.fakeAds,
                                              .calendarSeconds = 1000,
                                              .earlierScript = o.earlierScript,
                                              .performanceOverlay = o.performanceOverlay});
  harness_->settle();
  if (o.bare) engine::rng().seed(7);
  return *globals_;
}

bool GameApp::reach(const std::string& scene, double limitMs) {
  return harness_->advanceUntil(
      [&] { return current() == scene && harness_->scenes().overlayName().empty() && !harness_->scenes().busy(); },
      limitMs);
}

std::vector<std::string> GameApp::events(const std::string& contentType) {
  std::vector<std::string> out;
  auto* fake = fakeAds();
  // Without the fake adverts library there is no analytics file to read, so the list is empty.
  if (!fake) return out;
  std::ifstream in(fake->analyticsFile());
  for (std::string line; std::getline(in, line);) {
    auto json = engine::parseDataUnit(line, "analytics");
    if (json && (*json)["params"].value("content_type", "") == contentType)
      out.push_back((*json)["params"].value("item_id", ""));
  }
  return out;
}

void GameApp::registerEffect(const std::string& effect) {
  if (!globals_->sound_controls->isRegistered(effect))
    globals_->sound_controls->prepare_effect({{effect, "test-effects/" + effect + ".mp3"}});
}

int GameApp::plays(const std::string& effect) {
  std::string file;
  for (auto& [name, path] : game::commonEffects())
    if (name == effect) file = path;
  if (file.empty()) file = "test-effects/" + effect + ".mp3";
  int n = 0;
  // The text after the file name ties the match to the name's end, and calls other than plays are
  // not counted.
  for (auto& c : audio_->calls) n += c.starts_with("play ") && c.find(file + " loops") != std::string::npos;
  return n;
}

int GameApp::logged(const std::string& text) const {
  int n = 0;
  for (auto& l : harness_->log().lines()) n += l.find(text) != std::string::npos;
  return n;
}

}  // namespace testsupport
