#pragma once
// Which objects lie under a content point, in the order touches visit them.
#include <vector>

#include "engine/display/object.h"

namespace engine {

// Front to back; a group comes right after the hit children it holds, so a listener on
// the group hears what its children let through. Hidden objects (isVisible false or
// alpha 0, themselves or through a parent) count only when hit-testable; clipping
// containers hide their children outside their area.
std::vector<ObjectPtr> objectsAt(const Group& root, Point content);

}  // namespace engine
