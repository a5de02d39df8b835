/*
 * Passes the platform's name and the screen's aspect ratio, also rounded to tenths (1.78 gives
 * 18), to IsiPhone.
 */
#include "game/pony/iphone.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/platform/system_facts.h"
#include "game/services/globals.h"

namespace game {

bool onIPhone() {
  auto& g = globals();
  return IsiPhone(g.app.service<engine::SystemFacts>().platformName(),
                  BuildSettings{.aspectTenths = int(std::lround(g.aspectRatio * 10)), .aspectRatio = g.aspectRatio});
}

}  // namespace game
