/*
 * Passes advert calls to the native library, with Ads adding a time gap between interstitials and
 * LibraryAds only a mark for the banner. AdPacing needs no library: it answers from its own turn
 * counter or from the times and version given to it.
 */
#include "game/services/ads.h"

#include <charconv>
#include <string>

#include "engine/platform/ads_library.h"

namespace game {

// lastShownTime_ calls clockMs_, so it must stay declared after it. Starting 65 s in the past
// clears the 60 s gap at once.
Ads::Ads(engine::AdsLibrary& library, std::function<double()> clockMs)
    : library_(library), clockMs_(std::move(clockMs)), lastShownTime_(clockMs_() - 65000) {}

void Ads::init() { library_.init(); }
void Ads::loadInterstitial() { library_.loadInterstitial(); }
bool Ads::hasInterstitial() { return library_.hasInterstitial(); }
// The comparison is strict: exactly 60 s after the last one is still too early.
bool Ads::canShowInterstitial() { return (clockMs_() - lastShownTime_) / 1000 > kSpacingMs / 1000; }

void Ads::showInterstitial() {
  if (!canShowInterstitial()) return;
  lastShownTime_ = clockMs_();
  library_.showInterstitial();
  ++shownCount_;
}

void Ads::resetTimer() { lastShownTime_ = clockMs_() - 65000; }
void Ads::doResetConsent() { library_.doResetConsent(); }
bool Ads::shouldLockContent() { return library_.shouldLockContentConsent(); }
bool Ads::canShowConsent() { return library_.canShowConsent(); }

bool AdPacing::can_show_interstitial() {
  // From −1 the turn goes to 0 (true), then 1 (false). C++ remainders keep the sign, so from −2 it
  // is −1 first, and adding 2 makes it 1.
  interstitialTurn_ = ((interstitialTurn_ + 1) % 2 + 2) % 2;  // 0 or 1, also from below -1
  return interstitialTurn_ == 0;
}

void LibraryAds::show() { library_.show(); }
void LibraryAds::hide() { library_.hide(); }
void LibraryAds::loadInterstitial() { library_.loadInterstitial(); }
void LibraryAds::showInterstitial() { library_.showInterstitial(); }

void LibraryAds::showAds() {
  if (bannerShown_) return;
  library_.show();
  bannerShown_ = true;
}

// Clearing the mark lets the next showAds show the banner again; plain show and hide leave the
// mark alone.
void LibraryAds::hideAd() {
  library_.hide();
  bannerShown_ = false;
}

bool AdPacing::can_show_house_ad(double installTime, double nowSeconds, double after) {
  return nowSeconds - installTime > after;
}

bool AdPacing::can_show_heart(std::string_view platformName, std::string_view platformVersion, double installTime,
                              double nowSeconds) {
  if (platformName != "iOS") return false;
  // "10.3.1" is read as 10.3 and passes. "9.3.5" is cut to "9.3.", whose last dot is left over, so
  // it is refused.
  std::string head(platformVersion.substr(0, 4));
  double version = 0;
  auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), version);
  if (ec != std::errc() || end != head.data() + head.size()) return false;
  return version >= 10.3 && nowSeconds - installTime > 2 * 86400;
}

}  // namespace game
