#pragma once
// The closed native advert, consent and analytics library of the phones, as an interface
// with exactly its operations. There is none on the desktop (the simulator), so by
// default the game runs without it; a fake stands in with --fake-ads. Ids and keys the
// library would need are settings, never code.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class App;

using EventParams = std::vector<std::pair<std::string, std::string>>;

class AdsLibrary {
 public:
  virtual ~AdsLibrary() = default;
  virtual void init() = 0;
  virtual void loadInterstitial() = 0;
  virtual bool hasInterstitial() = 0;
  // Covers the app until the user closes the advert.
  virtual void showInterstitial() = 0;
  virtual bool canShowConsent() = 0;
  virtual void doResetConsent() = 0;
  virtual bool shouldLockContentConsent() = 0;
  virtual void ainit() = 0;
  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
  // The banner.
  virtual void show() = 0;
  virtual void hide() = 0;
};

struct AdsLibraryOptions {
  bool fake = false;                    // the program's --fake-ads
  std::filesystem::path analyticsFile;  // empty: analytics.jsonl in the data folder
  // When the file reaches this size it becomes "<file>.1" (replacing an older one) and a
  // new file starts: the fake's log never holds more than about twice this.
  uintmax_t analyticsLimit = 1 << 20;
  bool consentAvailable = true;         // the fake's answer to canShowConsent
};

// The library for this run: nothing unless the fake is asked for.
std::unique_ptr<AdsLibrary> openAdsLibrary(App& app, const AdsLibraryOptions& options);

}  // namespace engine
