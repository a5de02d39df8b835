#pragma once
// A readable text picture of a display tree, for test failure messages.
#include <string>

#include "engine/display/object.h"

namespace engine {

// One line per object, children indented under their group:
//   group "scenes" at (0, 0)
//     object "play" at (100, 200) hidden
std::string dumpTree(const DisplayObject& root);

}  // namespace engine
