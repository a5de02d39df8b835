#pragma once
// The draw target of the display list: batches textured, tinted, alpha-blended quads
// and triangle meshes into as few GL ES 3.0 draw calls as the state allows. A batch
// breaks only when the texture, blend mode or clip changes.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/blend_mode.h"
#include "engine/gfx/fill_effect.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"

namespace engine {

class CanvasPrograms;
struct CanvasProgram;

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
  // Indexed triangles of local-unit vertices under `world`; `coverage`, when given, scales
  // the tint's alpha at each vertex (feathered edges).
  void drawTriangles(const Texture* texture, const Affine& world, std::span<const MeshVertex> vertices,
                     std::span<const uint16_t> indices, Color tint, std::span<const float> coverage = {});

  // Clips what follows to the local rectangle `r` under `world`; clips nest by
  // intersection. Upright clips use the scissor box; rotated or skewed ones also mark
  // their exact shape in the stencil buffer.
  void pushClip(const Affine& world, const Rect& r);
  void popClip();
  bool clippedAway() const { return !clips_.empty() && clips_.back().scissor.empty(); }

  // What follows shows only where the mask image is light (luminance: white shows, black
  // hides) and nothing outside it; `drawingToMaskUv` maps drawing units to 0..1 over the
  // mask. Masks nest: the inner two apply together.
  void pushMask(const Texture& mask, const Affine& drawingToMaskUv);
  void popMask();
  // A fill effect for what follows; nullptr ends it.
  void setFillEffect(const EffectUniforms* effect);
  const EffectUniforms* fillEffect() const { return hasFillEffect_ ? &fillEffect_ : nullptr; }
  // Wrap of the textures drawn from now on (a sampler: the textures keep their own setting).
  void setTextureWrap(TextureWrap wrap);
  TextureWrap textureWrap() const { return wrap_; }

  // Draws into another framebuffer, cleared to transparent, until popTarget(); then goes on
  // with the previous target as it was. Works inside and outside begin()/end().
  // `clear`: false draws over what the target holds (its stencil is cleared all the same).
  void pushTarget(GLuint framebuffer, int width, int height, double pixelsPerUnit, bool clear = true);
  void popTarget();

  // Counters of the current frame, for benchmarks and tests.
  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }

 private:
  struct Vertex {
    float x, y, u, v;
    uint32_t rgba;  // premultiplied, bytes R G B A
  };
  void use(const Texture* texture);
  void bindProgram();
  void reserve(size_t vertexCount);
  void flush();
  void syncBlend();
  void applyBlend();
  void applyClip();
  void applyStencilTest();
  // Draws the clip's quad into the stencil only, raising (+1) or lowering (-1) its level.
  void markStencil(const Affine& world, const Rect& r, int direction);
  static uint32_t pack(Color c);

  void useProgram(const ShaderProgram* program);

  ShaderProgram program_;
  const ShaderProgram* effect_ = nullptr;
  GLint plainScale_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  GLuint texture_ = 0;
  BlendMode blend_ = BlendMode::Normal;       // asked for
  BlendMode drawnBlend_ = BlendMode::Normal;  // of the pending batch and the GL state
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
  bool active_ = false;  // between begin() and end()

  // Masks, effects, wrap and render targets.
  std::unique_ptr<CanvasPrograms> programs_;
  struct MaskState {
    GLuint texture;
    Affine toUv;
  };
  std::vector<MaskState> masks_;
  bool warnedDeepMasks_ = false;
  bool hasFillEffect_ = false;
  EffectUniforms fillEffect_;
  TextureWrap wrap_ = TextureWrap::ClampToEdge;
  GLuint repeatSampler_ = 0;
  double texelsPerUnit_ = 1;  // of the bound texture
  struct SavedTarget {
    GLint framebuffer;
    GLint viewport[4];
    int width, height;
    double ppu;
    std::vector<Clip> clips;
    int stencilLevel;
    BlendMode blend;
    std::vector<MaskState> masks;
    const ShaderProgram* program;
    bool hasFillEffect;
    EffectUniforms fillEffect;
    TextureWrap wrap;
    bool active;
    int drawCalls, triangles;
  };
  std::vector<SavedTarget> targets_;
};

}  // namespace engine
