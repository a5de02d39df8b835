/*
 * Forwards each event to the native library as a content type and an item id, and drops it when
 * there is none.
 */
#include "game/services/analytics.h"

#include "engine/platform/ads_library.h"

namespace game {

Analytics::Analytics(engine::AdsLibrary* library) : library_(library) {
  if (library_) library_->ainit();
}

void Analytics::logEvent(const std::string& name, const AnalyticsParams& params) {
  if (library_) library_->LogEvent(name, {{"content_type", params.content_type}, {"item_id", params.item_id}});
}

}  // namespace game
