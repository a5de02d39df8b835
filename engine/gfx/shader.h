#pragma once
// A linked GL ES program. A failed compile or link logs one line and leaves id() == 0.
#include <string>

#include "engine/gfx/gl.h"

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& label);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  GLuint id() const { return program_; }
  GLint uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
