#include "engine/core/deferred.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::shared_ptr<const void>>& graveyard() {
  static std::vector<std::shared_ptr<const void>> g;
  return g;
}
}  // namespace

void deferRelease(std::shared_ptr<const void> object) { graveyard().push_back(std::move(object)); }

void releaseDeferred() {
  // Releasing may remove more objects (destructors, hooks): loop until quiet.
  while (!graveyard().empty()) {
    auto batch = std::move(graveyard());
    graveyard().clear();
    batch.clear();
  }
}

}  // namespace engine
