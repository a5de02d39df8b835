#pragma once
// Hand-placed cuts for letters whose automatic cut would not read as strokes,
// bowls and accents to a child.
#include <string>
#include <vector>

#include "tools/letters/label_map.h"

namespace letters {

std::vector<CutSegment> handCuts(const std::string& id);

}  // namespace letters
