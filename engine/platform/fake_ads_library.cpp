/*
 * Simulates the advert library by recording calls and keeping a few flags that later answers
 * depend on. An interstitial goes from loaded to shown to closed, the last by a timer hook on the
 * app's clock. Analytics events are appended to a file whose size is tracked in memory to decide
 * when to rotate it.
 */
#include "engine/platform/fake_ads_library.h"

#include <fstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/store/folders.h"
#include "engine/store/json_value.h"

namespace engine {

std::unique_ptr<AdsLibrary> openAdsLibrary(App& app, const AdsLibraryOptions& options) {
  if (!options.fake) return nullptr;
  return std::make_unique<FakeAdsLibrary>(app, options);
}

FakeAdsLibrary::FakeAdsLibrary(App& app, const AdsLibraryOptions& options)
    : app_(app),
      analyticsFile_(options.analyticsFile.empty() ? dataDir() / "analytics.jsonl" : options.analyticsFile),
      analyticsLimit_(options.analyticsLimit),
      consentAvailable_(options.consentAvailable) {
  std::error_code ec;
  // Text left by an earlier run counts towards the limit. A missing file sets ec, and the size is
  // then 0.
  analyticsBytes_ = std::filesystem::file_size(analyticsFile_, ec);
  if (ec) analyticsBytes_ = 0;
  app.addPhaseHook(Phase::Timers, [this] { tick(); }, token());
  // Requests a frame for the moment the card ends: one shown at 10000 ms is due at 13000.
  app.addDueQuery([this] { return cardShown_ ? cardSince_ + kCardMs : App::kNever; }, token());
}

void FakeAdsLibrary::tick() {
  if (!cardShown_ || app_.clock().now() - cardSince_ < kCardMs) return;
  // Cleared before the signal, so listeners already see the card as gone.
  cardShown_ = false;
  advertClosed.emit();
}

void FakeAdsLibrary::init() { calls_.push_back("init"); }

void FakeAdsLibrary::loadInterstitial() {
  calls_.push_back("loadInterstitial");
  loaded_ = true;
}

bool FakeAdsLibrary::hasInterstitial() {
  calls_.push_back("hasInterstitial");
  return loaded_;
}

void FakeAdsLibrary::showInterstitial() {
  calls_.push_back("showInterstitial");
  // Without a loaded advert, or with a card already up, the call is only recorded. Showing uses up
  // the load, so the next card needs another loadInterstitial().
  if (!loaded_ || cardShown_) return;
  loaded_ = false;
  cardShown_ = true;
  cardSince_ = app_.clock().now();
  advertOpened.emit();
}

bool FakeAdsLibrary::canShowConsent() {
  calls_.push_back("canShowConsent");
  return consentAvailable_;
}

void FakeAdsLibrary::doResetConsent() { calls_.push_back("doResetConsent"); }

bool FakeAdsLibrary::shouldLockContentConsent() {
  calls_.push_back("shouldLockContentConsent");
  return false;
}

void FakeAdsLibrary::ainit() {
  calls_.push_back("ainit");
  analyticsReady_ = true;
}

void FakeAdsLibrary::LogEvent(const std::string& name, const EventParams& params) {
  calls_.push_back("LogEvent");
  // An early event is only reported; it is still written below.
  if (!analyticsReady_) logLine("analytics: event \"" + name + "\" logged before ainit");
  JsonValue line = {{"event", name}, {"params", JsonValue::object()}, {"ms", app_.clock().now()}};
  for (const auto& [key, value] : params) line["params"][key] = value;
  // One compact line per event. Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace) + '\n';
  // With a limit of 100, a file of 80 bytes and a line of 30, the file is rotated first. An empty
  // file is not, so a line longer than the limit is still written.
  if (analyticsBytes_ > 0 && analyticsBytes_ + text.size() > analyticsLimit_) {
    std::filesystem::path older = analyticsFile_;
    older += ".1";
    std::error_code ec;
    std::filesystem::rename(analyticsFile_, older, ec);
    analyticsBytes_ = 0;
  }
  std::ofstream out(analyticsFile_, std::ios::app);
  out << text;
  if (out)
    analyticsBytes_ += text.size();
  else
    logLine("analytics: cannot append to " + analyticsFile_.string());
}

void FakeAdsLibrary::show() {
  calls_.push_back("show");
  bannerShown_ = true;
}

void FakeAdsLibrary::hide() {
  calls_.push_back("hide");
  bannerShown_ = false;
}

}  // namespace engine
