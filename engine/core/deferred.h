#pragma once
// Objects removed during a frame stay allocated until the frame ends, so a callback
// of the object itself (or of a parent) can safely finish running.
#include <memory>

namespace engine {

void deferRelease(std::shared_ptr<const void> object);
// Frees everything deferred so far; the app calls it at the end of each frame.
void releaseDeferred();

}  // namespace engine
