// The game's entry point: the content area from the window's shape, the window, the
// start-up sequence and the frame loop. Developer options: --window WxH, --locale xx,
// --scene NAME, --fake-ads, --fullscreen, --resources DIR.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/platform/system_facts.h"
#include "engine/scene/scene_manager.h"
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

bool parseSize(const char* text, int& w, int& h) {
  int a = 0, b = 0;
  if (std::sscanf(text, "%dx%d", &a, &b) != 2 || a <= 0 || b <= 0) return false;
  w = a;
  h = b;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::setFolderIdentity(game::folderIdentity());
  engine::AppConfig config;
  config.title = game::kGameName;
  config.resourceDir = QUORVEL_DEFAULT_RESOURCES;
  game::StartupOptions startup;
  std::string locale;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) {
      config.resourceDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--window") && i + 1 < argc) {
      if (!parseSize(argv[++i], config.windowWidth, config.windowHeight))
        std::fprintf(stderr, "quorvel: --window wants WIDTHxHEIGHT, got %s\n", argv[i]);
    } else if (!std::strcmp(argv[i], "--fullscreen")) {
      config.fullscreen = true;
    } else if (!std::strcmp(argv[i], "--locale") && i + 1 < argc) {
      locale = argv[++i];
    } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
      startup.firstScene = argv[++i];
    } else if (!std::strcmp(argv[i], "--fake-ads")) {
      startup.fakeAds = true;
    } else if (!std::strcmp(argv[i], "--performance-overlay")) {
      startup.performanceOverlay = true;
    } else if (!std::strcmp(argv[i], "--main-old")) {
      startup.earlierScript = true;
    } else {
      std::fprintf(stderr, "quorvel: unknown option %s\n", argv[i]);
    }
  }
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
  if (!locale.empty()) facts.setLocaleLanguage(locale);
  // Touches map through the screen's letterbox.
  engine::Input& input = app.service<engine::Input>();
  input.setWindowMapping([&screen](double wx, double wy) { return screen.windowToContent(wx, wy); });
  auto& scenes = app.service<engine::SceneManager>();
  game::registerScenes(scenes);
  const double windowReady = msSinceStart();
  game::startup(app, startup);
  engine::logLine("start: window after " + std::to_string(int(windowReady)) + " ms, services after " +
                  std::to_string(int(msSinceStart())) + " ms");
  bool drawn = false, interactive = false;
  app.addPhaseHook(engine::Phase::Draw, [&] {
    if (!drawn) engine::logLine("start: first frame after " + std::to_string(int(msSinceStart())) + " ms");
    drawn = true;
    // Interactive once the home scene is shown and no move holds the touches.
    if (!interactive && scenes.currentSceneName() == game::Navigator::kHome && !scenes.busy() &&
        scenes.scene(game::Navigator::kHome)) {
      interactive = true;
      engine::logLine("start: home interactive after " + std::to_string(int(msSinceStart())) + " ms");
    }
  });
  return app.run();
}
