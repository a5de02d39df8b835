#pragma once
// The one GL header of the engine: GL ES 3.0 only, so the same calls run on phones.
#include <GLES3/gl3.h>
