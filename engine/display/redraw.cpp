/*
 * Keeps one counter for the whole program, raised by each markRedraw call.
 */
#include "engine/display/redraw.h"

namespace engine {
namespace {
uint64_t gMarks = 0;
}

void markRedraw() { ++gMarks; }
uint64_t redrawMarks() { return gMarks; }

}  // namespace engine
