#pragma once
// The advert facade. Without the native library every operation does nothing and every
// query answers false; over the library, interstitials are kept more than a minute apart
// (the first one of a run is allowed at once) and banners and panels are never shown.
#include <functional>
#include <string_view>

namespace engine {
class AdsLibrary;
}

namespace game {

class AdsFacade {
 public:
  virtual ~AdsFacade() = default;
  virtual void show() {}
  virtual void hide() {}
  virtual void showAds() {}
  virtual void hideAd() {}
  virtual void loadInterstitial() {}
  virtual void showInterstitial() {}
  virtual void loadPanel() {}
  virtual void showPanel() {}
  virtual void hidePanel() {}
  virtual bool hasInterstitial() { return false; }
  virtual bool canShowInterstitial() { return false; }
  virtual void doResetConsent() {}
  virtual bool shouldLockContent() { return false; }
  virtual bool canShowConsent() { return false; }
};

// Over the native library; `clockMs` is the app's monotonic clock.
class Ads : public AdsFacade {
 public:
  static constexpr double kSpacingMs = 60000;

  Ads(engine::AdsLibrary& library, std::function<double()> clockMs);

  void init();
  void loadInterstitial() override;
  void showInterstitial() override;
  bool hasInterstitial() override;
  bool canShowInterstitial() override;
  void resetTimer();
  void doResetConsent() override;
  bool shouldLockContent() override;
  bool canShowConsent() override;

  int shownCount() const { return shownCount_; }

 private:
  engine::AdsLibrary& library_;
  std::function<double()> clockMs_;
  double lastShownTime_;
  int shownCount_ = 0;
};

// The adverts of the earlier start-up script: the native library itself for its six
// advert operations, interstitials without any spacing, and the banner shown by showAds
// only while it is not marked as shown. Every other operation does nothing and answers
// false, so every game still runs.
class LibraryAds : public AdsFacade {
 public:
  explicit LibraryAds(engine::AdsLibrary& library) : library_(library) {}
  void show() override;
  void hide() override;
  void showAds() override;
  void hideAd() override;
  void loadInterstitial() override;
  void showInterstitial() override;
  bool bannerShown() const { return bannerShown_; }

 private:
  engine::AdsLibrary& library_;
  bool bannerShown_ = false;
};

// The pacing helpers defined at start.
class AdPacing {
 public:
  // true, false, true, ... starting with true.
  bool can_show_interstitial();
  // Steps the alternation back by one call.
  void decrease_ad_count() { --interstitialTurn_; }
  static constexpr double kOneDay = 86400;
  // More than `after` seconds (a day) since the install time (seconds).
  static bool can_show_house_ad(double installTime, double nowSeconds, double after = kOneDay);
  // The same by the start-up script's wait (two days in the earlier script).
  bool houseAdDue(double installTime, double nowSeconds) const {
    return can_show_house_ad(installTime, nowSeconds, houseAdAfterSeconds);
  }
  double houseAdAfterSeconds = kOneDay;
  // iOS of version 10.3 or later (its first four characters read as a number), more than
  // two days after the install time.
  static bool can_show_heart(std::string_view platformName, std::string_view platformVersion, double installTime,
                             double nowSeconds);

 private:
  int interstitialTurn_ = -1;
};

}  // namespace game
