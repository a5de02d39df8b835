#pragma once
// The actual content width and height: the whole window in content units, margins
// included (the configured content area when there is no screen).
#include "engine/core/geometry.h"

namespace game {
engine::Rect actualContent();
}
