// The game's entry point: the content area from the window's shape, the window, the
// start-up sequence and the frame loop. Developer options: --window WxH, --locale xx,
// --scene NAME, --fake-ads, --fullscreen, --resources DIR, --performance-overlay, --main-old.
#include <chrono>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/platform/system_facts.h"
#include "engine/scene/scene_manager.h"
#include "game/options.h"
#include "game/services/settings.h"
#include "game/services/director.h"
#include "game/services/identity.h"
#include "game/services/startup.h"
#include "game/scenes.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

}  // namespace

int main(int argc, char** argv) {
  engine::setFolderIdentity(game::folderIdentity());
  engine::AppConfig config;
  config.title = game::kGameName;
  game::Options options = game::parseOptions({argv + 1, size_t(argc > 0 ? argc - 1 : 0)}, QUORVEL_DEFAULT_RESOURCES);
  if (!options.usable) return 2;
  config.resourceDir = options.resourceDir;
  config.windowWidth = options.windowWidth.value_or(config.windowWidth);
  config.windowHeight = options.windowHeight.value_or(config.windowHeight);
  config.fullscreen = options.fullscreen;
  game::StartupOptions startup{.fakeAds = options.fakeAds,
                               .earlierScript = options.earlierScript,
                               .performanceOverlay = options.performanceOverlay};
  // The jigsaw needs the content area of a 4:3 screen at least.
  auto window = game::atLeastFourThree(config.windowWidth, config.windowHeight);
  config.windowWidth = window.width, config.windowHeight = window.height;
  game::BuildSettings build = game::buildSettingsFor(window.width, window.height);
  config.contentWidth = build.longSide;  // landscape: the long side is the width
  config.contentHeight = build.shortSide;

  engine::App app(config);
  engine::Screen& screen = app.service<engine::Screen>();
  if (!screen.ready()) return 1;
  auto& facts = app.service<engine::SystemFacts>();
  facts.setPixelSize(screen.pixelWidth(), screen.pixelHeight());
  if (!options.localeLanguage.empty()) facts.setLocaleLanguage(options.localeLanguage);
  // Touches map through the screen's letterbox.
  engine::Input& input = app.service<engine::Input>();
  input.setWindowMapping([&screen](double wx, double wy) { return screen.windowToContent(wx, wy); });
  auto& scenes = app.service<engine::SceneManager>();
  game::registerScenes(scenes);
  startup.firstScene = game::firstScene(scenes, options.scene, game::Navigator::kHome);
  const double windowReady = msSinceStart();
  game::startup(app, startup);
  const auto& steps = screen.steps();
  auto ms = [](double v) { return std::to_string(int(v + 0.5)); };
  engine::logLine("start: window after " + ms(windowReady) + " ms (video " + ms(steps.video) + ", window " +
                  ms(steps.window) + ", GL context " + ms(steps.context) + ", canvas " + ms(steps.canvas) +
                  "), services after " + ms(msSinceStart()) + " ms");
  bool drawn = false, settled = false;
  const std::string first = startup.firstScene;
  app.addPhaseHook(engine::Phase::Draw, [&] {
    if (!drawn) engine::logLine("start: first frame after " + std::to_string(int(msSinceStart())) + " ms");
    drawn = true;
    // Interactive once the first scene is shown and no move holds the touches; said once,
    // and only of the scene the game started at.
    if (settled || scenes.busy() || !scenes.scene(scenes.currentSceneName())) return;
    settled = true;
    if (scenes.currentSceneName() != first) return;
    const std::string what = first == game::Navigator::kHome ? std::string("home") : first;
    engine::logLine("start: " + what + " interactive after " + std::to_string(int(msSinceStart())) + " ms");
  });
  return app.run();
}
