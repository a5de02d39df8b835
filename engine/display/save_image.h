#pragma once
// Saves what a display object draws (with its children) as a PNG: its content bounds at the
// screen's pixel density, transparent where it draws nothing. An existing file is replaced
// whole: readers find the old picture or the new one, never a part.
#include <string>

#include "engine/store/folders.h"

namespace engine {

class DisplayObject;

// `fileName` inside the base folder (the temporary directory unless told otherwise);
// false, with one console line, when nothing could be drawn or written.
bool saveImage(const DisplayObject& object, const std::string& fileName, BaseDir base = BaseDir::Temporary);

}  // namespace engine
