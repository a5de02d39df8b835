#pragma once
// A launched game on the headless harness, on private user folders and a fake audio
// backend. By default it is the whole game: every scene registered, the window shaped as
// a device's and the content area its build settings give. `bare` launches components
// only: an empty home scene, the harness's own 1024 by 768 content area unless given.
// `launch` again is a restart on the same folders.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/fake_backend.h"
#include "engine/platform/fake_ads_library.h"
#include "engine/testing/harness.h"
#include "game/services/globals.h"
#include "support/scratch_dir.h"

namespace testsupport {

class GameApp {
 public:
  struct Launch {
    std::string locale = "en";
    bool fakeAds = false;
    bool earlierScript = false;       // the program's --main-old
    bool performanceOverlay = false;  // the program's --performance-overlay
    int windowWidth = 1024, windowHeight = 768;
    std::optional<double> contentWidth, contentHeight;
    bool bare = false;
    std::string resourceDir;  // empty: the resources the build made
  };

  GameApp();  // nothing launched yet
  explicit GameApp(Launch launchNow);
  ~GameApp();

  game::Globals& launch(Launch o);
  game::Globals& launch() { return launch(Launch{}); }

  engine::Harness& h() { return *harness_; }
  game::Globals& g() { return *globals_; }
  engine::Group& stage() { return harness_->stage(); }
  engine::FakeAudioBackend* audio() { return audio_; }
  std::string current() { return harness_->scenes().currentSceneName(); }
  // Runs until `scene` is shown with no move or overlay pending (an advert break ends too).
  bool reach(const std::string& scene, double limitMs = 10000);

  engine::FakeAdsLibrary* fakeAds() { return dynamic_cast<engine::FakeAdsLibrary*>(g().adsLibrary.get()); }
  // The item ids of the analytics events of one content type, in order.
  std::vector<std::string> events(const std::string& contentType);

  // How many times the effect's file has started playing; an effect the game has not
  // registered is registered here with a file of its own name, so it can be counted.
  int plays(const std::string& effect);
  void registerEffect(const std::string& effect);
  // The log lines since start-up containing `text`.
  int logged(const std::string& text) const;

  const ScratchDir& dir() const { return dir_; }

 private:
  ScratchDir dir_;
  std::unique_ptr<engine::Harness> harness_;
  engine::FakeAudioBackend* audio_ = nullptr;
  game::Globals* globals_ = nullptr;
};

}  // namespace testsupport
