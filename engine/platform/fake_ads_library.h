#pragma once
// A stand-in for the native advert library: records every call, has an interstitial once
// one was loaded, "shows" it as a card for 3 s (the UI draws the card on advertOpened and
// takes it away on advertClosed) and appends analytics events as JSON lines to a file,
// rotated at a size limit.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/platform/ads_library.h"

namespace engine {

class FakeAdsLibrary : public AdsLibrary, public Owner {
 public:
  static constexpr double kCardMs = 3000;

  FakeAdsLibrary(App& app, const AdsLibraryOptions& options);

  void init() override;
  void loadInterstitial() override;
  bool hasInterstitial() override;
  void showInterstitial() override;
  bool canShowConsent() override;
  void doResetConsent() override;
  bool shouldLockContentConsent() override;
  void ainit() override;
  void LogEvent(const std::string& name, const EventParams& params) override;
  void show() override;
  void hide() override;

  Signal<> advertOpened, advertClosed;

  const std::vector<std::string>& calls() const { return calls_; }
  bool cardShown() const { return cardShown_; }
  bool bannerShown() const { return bannerShown_; }
  const std::filesystem::path& analyticsFile() const { return analyticsFile_; }

 private:
  void tick();

  App& app_;
  std::filesystem::path analyticsFile_;
  uintmax_t analyticsLimit_, analyticsBytes_ = 0;  // the file's size as last known
  bool consentAvailable_;
  std::vector<std::string> calls_;
  bool loaded_ = false, cardShown_ = false, bannerShown_ = false, analyticsReady_ = false;
  double cardSince_ = 0;
};

}  // namespace engine
