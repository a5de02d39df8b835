#pragma once
// The start-up sequence: makes every global service in order, reads the stored
// settings, settles the language, loads its alphabet, logs the start and opens the home
// scene. Runs once per launch, before the first frame of any scene.
#include <string>

namespace engine {
class App;
}

namespace game {

struct Globals;

struct StartupOptions {
  bool fakeAds = false;  // the stand-in advert library (--fake-ads) counts as a device's
  int pixelWidth = 0, pixelHeight = 0;  // the screen; 0: the app's content size
  std::string firstScene = "Scenes.landing";
  double calendarSeconds = -1;  // now, for the install day and the random seed; < 0: the system's clock
  bool earlierScript = false;   // --main-old: the earlier script's differences (startup_script.h)
  bool performanceOverlay = false;  // --performance-overlay: the developer's overlay for the run
};

Globals& startup(engine::App& app, const StartupOptions& options = {});

}  // namespace game
