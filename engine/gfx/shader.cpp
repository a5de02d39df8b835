/*
 * Builds a GL program from two shader sources: each stage is compiled on its own, then both are
 * attached, given their attribute slots and linked. Both stages are compiled even if the first
 * fails, so one construction can log errors for each. A failure at either step leaves the program
 * name at 0, which the destructor checks before deleting.
 */
#include "engine/gfx/shader.h"

#include "engine/core/log.h"

namespace engine {
namespace {

GLuint compile(GLenum kind, const char* source, const std::string& label) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[512] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    logLine("shader " + label + " does not compile: " + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource, const std::string& label) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, label);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, label);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Fixed attribute slots, shared by every program of the canvas.
    glBindAttribLocation(program_, 0, "aPos");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColor");
    // Slot bindings take effect at link time, so they have to be made before this call.
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char info[512] = {};
      glGetProgramInfoLog(program_, sizeof info, nullptr, info);
      logLine("shader " + label + " does not link: " + info);
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A stage still attached to a linked program is only marked here; GL frees it when the program
  // goes.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

}  // namespace engine
