#pragma once
// The draw target of the display list: batches textured, tinted, alpha-blended quads
// and triangle meshes into as few GL ES 3.0 draw calls as the state allows. A batch
// breaks only when the texture, blend mode or clip changes.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/shader.h"

namespace engine {

class Texture;

enum class BlendMode { Normal, Add, Multiply, Screen, SrcIn, DstAtop };

// A mesh vertex in the object's local units with its texture coordinate (0..1).
struct MeshVertex {
  float x, y, u, v;
};

class Canvas {
 public:
  Canvas();  // needs a current GL context
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  bool ready() const { return program_.id() != 0; }

  // Starts drawing into the bound framebuffer of the given pixel size; content units
  // map to pixels by `pixelsPerUnit`, content (0, 0) at the top-left corner.
  void begin(int targetWidth, int targetHeight, double pixelsPerUnit);
  void end();
  double pixelsPerUnit() const { return ppu_; }

  void setBlendMode(BlendMode mode);
  BlendMode blendMode() const { return blend_; }

  // Draws what follows through another program (a fill effect); nullptr restores the
  // plain one. It takes the canvas's attributes aPos, aUv and aColor (premultiplied) and
  // uniforms uScale and uTexture; its own uniforms are the caller's to set while in use.
  void setEffect(const ShaderProgram* program);
  // The vertex shader every effect program may share.
  static const char* vertexShaderSource();

  // The local rectangle `r` under `world`, showing the texture region `uv`; a null
  // texture draws flat colour. The tint is straight (not premultiplied) RGBA.
  void drawQuad(const Texture* texture, const Affine& world, const Rect& r, const Rect& uv, Color tint);
  void drawRect(const Affine& world, const Rect& r, Color color) { drawQuad(nullptr, world, r, {0, 0, 1, 1}, color); }
  // Indexed triangles of local-unit vertices under `world`.
  void drawTriangles(const Texture* texture, const Affine& world, std::span<const MeshVertex> vertices,
                     std::span<const uint16_t> indices, Color tint);

  // Clips what follows to the local rectangle `r` under `world`; clips nest by
  // intersection. Upright clips use the scissor box; rotated or skewed ones also mark
  // their exact shape in the stencil buffer.
  void pushClip(const Affine& world, const Rect& r);
  void popClip();
  bool clippedAway() const { return !clips_.empty() && clips_.back().scissor.empty(); }

  // Counters of the current frame, for benchmarks and tests.
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }

 private:
  struct Vertex {
    float x, y, u, v;
    uint32_t rgba;  // premultiplied, bytes R G B A
  };
  void use(GLuint texture);
  void reserve(size_t vertexCount);
  void flush();
  void applyBlend();
  void applyClip();
  void applyStencilTest();
  // Draws the clip's quad into the stencil only, raising (+1) or lowering (-1) its level.
  void markStencil(const Affine& world, const Rect& r, int direction);
  static uint32_t pack(Color c);

  void useProgram(const ShaderProgram* program);

  ShaderProgram program_;
  const ShaderProgram* effect_ = nullptr;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  GLuint texture_ = 0;
  BlendMode blend_ = BlendMode::Normal;
  struct Clip {
    Rect scissor;  // in target pixels, y down
    bool stencil;  // whether this clip raised the stencil level
    Affine world;
    Rect local;
  };
  std::vector<Clip> clips_;
  int stencilLevel_ = 0;
  int targetWidth_ = 0, targetHeight_ = 0;
  double ppu_ = 1;
  int drawCalls_ = 0, triangles_ = 0;
};

}  // namespace engine
