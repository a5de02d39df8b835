#pragma once
// A launched game on the headless harness: start-up with its shell scenes on private user
// folders and a fake audio backend, the window shaped as a device's. `launch` again is a
// restart on the same folders. Analytics events are read back when the fake advert
// library is in use.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/fake_backend.h"
#include "engine/platform/fake_ads_library.h"
#include "engine/platform/system_facts.h"
#include "engine/store/data_units.h"
#include "engine/store/folders.h"
#include "engine/testing/harness.h"
#include "game/shell/globals.h"
#include "game/shell/settings.h"
#include "game/shell/shell_scenes.h"
#include "game/shell/startup.h"
#include "support/scratch_dir.h"

namespace testsupport {

class ShellApp {
 public:
  ShellApp() { engine::setUserDirsRoot(dir.path()); }
  ~ShellApp() {
    h.reset();
    engine::setUserDirsRoot({});
  }

  struct Launch {
    std::string locale = "en";
    bool fakeAds = false;
    int windowWidth = 1024, windowHeight = 768;
  };
  game::Globals& launch(Launch o) {
    h.reset();
    game::BuildSettings b = game::buildSettingsFor(o.windowWidth, o.windowHeight);
    h = std::make_unique<engine::Harness>(engine::HarnessOptions{.windowWidth = o.windowWidth,
                                                                 .windowHeight = o.windowHeight,
                                                                 .contentWidth = b.longSide,
                                                                 .contentHeight = b.shortSide,
                                                                 .outputDir = QUORVEL_TEST_OUTPUT});
    h->app().service<engine::SystemFacts>().setLocaleLanguage(o.locale);
    audio = &engine::installFakeAudio(h->app().service<engine::Audio>());
    game::registerShellScenes(h->scenes());
    auto& g = game::startup(h->app(), {.fakeAds = o.fakeAds, .calendarSeconds = 1000});
    h->settle();
    return g;
  }
  game::Globals& launch() { return launch(Launch{}); }

  // Runs until `scene` is shown with no move or overlay pending (an advert break ends too).
  bool reach(const std::string& scene, double limitMs = 10000) {
    return h->advanceUntil(
        [&] { return current() == scene && h->scenes().overlayName().empty() && !h->scenes().busy(); }, limitMs);
  }

  game::Globals& g() { return game::globals(); }
  std::string current() { return h->scenes().currentSceneName(); }
  engine::FakeAdsLibrary* fakeAds() { return dynamic_cast<engine::FakeAdsLibrary*>(g().adsLibrary.get()); }

  // The item ids of the analytics events of one content type, in order.
  std::vector<std::string> events(const std::string& contentType) {
    std::vector<std::string> out;
    auto* fake = fakeAds();
    if (!fake) return out;
    std::ifstream in(fake->analyticsFile());
    for (std::string line; std::getline(in, line);) {
      auto json = engine::parseDataUnit(line, "analytics");
      if (json && (*json)["params"].value("content_type", "") == contentType)
        out.push_back((*json)["params"].value("item_id", ""));
    }
    return out;
  }

  ScratchDir dir;
  std::unique_ptr<engine::Harness> h;
  engine::FakeAudioBackend* audio = nullptr;
};

}  // namespace testsupport
