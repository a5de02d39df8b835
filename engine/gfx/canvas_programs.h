#pragma once
// The canvas's shader programs: the plain textured one and its variants with a fill effect
// and/or one or two image masks. Each is built the first time it is needed.
#include <map>
#include <memory>
#include <optional>

#include "engine/gfx/fill_effect.h"
#include "engine/gfx/shader.h"

namespace engine {

struct CanvasProgram {
  ShaderProgram program;
  GLint scale = -1, maskMatrix = -1, maskMatrix2 = -1, boxMatrix = -1, values = -1, texelsPerUnit = -1;
  CanvasProgram(const char* vertex, const char* fragment, const std::string& label);
};

class CanvasPrograms {
 public:
  // With 0, 1 or 2 masks; nothing (logged once by the compiler) when the variant does not build.
  CanvasProgram* get(std::optional<EffectKind> effect, int masks);

 private:
  std::map<std::pair<int, int>, std::unique_ptr<CanvasProgram>> programs_;
};

}  // namespace engine
