/*
 * Starts the game once per object with a single empty scene, then counts played effects and log
 * lines. The user folders are redirected before the harness exists, and the scene and fake audio
 * are in place before start-up runs.
 */
#include "support/kit_app.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/folders.h"
#include "game/shell/startup.h"

namespace testsupport {

KitApp::KitApp(engine::HarnessOptions options) {
  engine::setUserDirsRoot(dir_.path());
  if (options.outputDir.empty()) options.outputDir = QUORVEL_TEST_OUTPUT;
  harness_ = std::make_unique<engine::Harness>(options);
  harness_->scenes().registerScene("Scenes.landing", engine::SceneHandlers{});
  audio_ = &engine::installFakeAudio(harness_->app().service<engine::Audio>());
  globals_ = &game::startup(harness_->app(), {.calendarSeconds = 1000});
  harness_->settle();
  // Seeded after settling, so random draws made during start-up do not shift the sequence a test
  // sees.
  engine::rng().seed(7);
}

KitApp::~KitApp() {
  harness_.reset();
  engine::setUserDirsRoot({});
}

void KitApp::registerEffect(const std::string& effect) {
  if (!globals_->sound_controls->isRegistered(effect))
    globals_->sound_controls->prepare_effect({{effect, "test-effects/" + effect + ".mp3"}});
}

int KitApp::plays(const std::string& effect) {
  std::string file;
  for (auto& [name, path] : game::commonEffects())
    if (name == effect) file = path;
  // An effect outside the common list is looked for under the same path that registerEffect gives
  // it, so the two must stay alike.
  if (file.empty()) file = "test-effects/" + effect + ".mp3";
  int n = 0;
  for (auto& c : audio_->calls) n += c.starts_with("play ") && c.find(file + " loops") != std::string::npos;
  return n;
}

int KitApp::logged(const std::string& text) const {
  int n = 0;
  for (auto& l : harness_->log().lines()) n += l.find(text) != std::string::npos;
  return n;
}

}  // namespace testsupport
