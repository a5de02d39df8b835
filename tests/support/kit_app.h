#pragma once
// A started game for the kit's tests: headless harness, fake mixer, private user folders,
// and a count of the effects played by name.
#include <memory>
#include <string>

#include "engine/audio/fake_backend.h"
#include "engine/testing/harness.h"
#include "game/shell/globals.h"
#include "support/scratch_dir.h"

namespace testsupport {

class KitApp {
 public:
  explicit KitApp(engine::HarnessOptions options = {});
  ~KitApp();
  engine::Harness& h() { return *harness_; }
  game::Globals& g() { return *globals_; }
  engine::Group& stage() { return harness_->stage(); }
  // How many times the effect's file has started playing; an effect the game has not
  // registered is registered here with a file of its own name, so it can be counted.
  int plays(const std::string& effect);
  void registerEffect(const std::string& effect);
  // The log lines since start-up containing `text`.
  int logged(const std::string& text) const;

 private:
  ScratchDir dir_;
  std::unique_ptr<engine::Harness> harness_;
  engine::FakeAudioBackend* audio_ = nullptr;
  game::Globals* globals_ = nullptr;
};

}  // namespace testsupport
