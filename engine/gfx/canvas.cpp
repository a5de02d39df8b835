/*
 * Gathers quads and triangles as vertices already transformed on the CPU and sends them to OpenGL
 * ES in batches. Draw methods append to vertices_ and indices_; flush() uploads both, picks a
 * program and issues one draw call. Because flush() reads the texture, masks, fill effect, wrap
 * and scale at that moment, whatever changes one of them flushes the pending batch first. Drawing
 * belongs between begin() and end(); pushTarget() and popTarget() nest one such pass inside
 * another by saving and restoring the canvas state.
 */
#include "engine/gfx/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/canvas_programs.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

const char* kVertexShader = R"(#version 300 es
uniform vec2 uScale;
in vec2 aPos;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos * uScale + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Indices are 16-bit, so a batch stays below this many vertices.
constexpr size_t kMaxVertices = 65535;

}  // namespace

Canvas::Canvas() : program_(kVertexShader, kFragmentShader, "canvas") {
  if (!ready()) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array records the index buffer binding and the attribute pointers, so they are set
  // while it is bound, and begin() only has to bind it again.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glBindVertexArray(0);
  // Flat colour is drawn with this single white texel: multiplying by 1 leaves the tint, so
  // rectangles and images share a program.
  uint32_t whitePixel = 0xffffffff;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  vertices_.reserve(4096);
  indices_.reserve(6144);
  programs_ = std::make_unique<CanvasPrograms>();
  plainScale_ = program_.uniform("uScale");
  glGenSamplers(1, &repeatSampler_);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(repeatSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

Canvas::~Canvas() {
  if (repeatSampler_) glDeleteSamplers(1, &repeatSampler_);
  if (white_) glDeleteTextures(1, &white_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Resets clips, blend mode, effect program and counters, and drops vertices not yet flushed.
// Masks, fill effect and wrap stay as they were, so pushTarget() has to reset those itself. A size
// below 1 becomes 1, as the scale to clip space divides by it.
void Canvas::begin(int targetWidth, int targetHeight, double pixelsPerUnit) {
  targetWidth_ = std::max(1, targetWidth);
  targetHeight_ = std::max(1, targetHeight);
  ppu_ = pixelsPerUnit;
  drawCalls_ = triangles_ = 0;
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  stencilLevel_ = 0;
  texture_ = white_;
  texelsPerUnit_ = 1;
  blend_ = drawnBlend_ = BlendMode::Normal;
  if (!ready()) return;
  active_ = true;
  glViewport(0, 0, targetWidth_, targetHeight_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  applyBlend();
  applyClip();
  applyStencilTest();
  effect_ = nullptr;
  useProgram(&program_);
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
}

// The flush comes first, while the vertex array, scissor and stencil test are still in force.
// Unbinding the sampler keeps a repeat wrap from affecting other GL code that uses unit 0.
void Canvas::end() {
  flush();
  active_ = false;
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

// Premultiplies and rounds to bytes, red lowest, which a little-endian machine stores as R, G, B,
// A. For example {1, 0.5, 0, 0.5} gives red 128, green 64, blue 0 and alpha 128, so 0x80004080.
uint32_t Canvas::pack(Color c) {
  float a = std::clamp(c.a, 0.f, 1.f);
  auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

// The pending batch belongs to the old texture, so it is flushed before texture_ and
// texelsPerUnit_ change; the blur shader needs the two to match.
void Canvas::use(const Texture* t) {
  GLuint texture = t ? t->id() : white_;
  if (texture != texture_) {
    flush();
    texture_ = texture;
    texelsPerUnit_ = t && t->width() > 0 ? t->pixelWidth() / t->width() : 1;
  }
}

void Canvas::reserve(size_t vertexCount) {
  if (vertices_.size() + vertexCount > kMaxVertices) flush();
}

void Canvas::drawQuad(const Texture* texture, const Affine& m, const Rect& r, const Rect& uv, Color tint) {
  if (tint.a <= 0 || clippedAway()) return;
  // These three calls may flush and empty the vectors, so they come before base is read; otherwise
  // the new indices would point past the vertices.
  syncBlend();
  use(texture);
  reserve(4);
  const size_t base = vertices_.size();
  const uint32_t rgba = pack(tint);
  vertices_.resize(base + 4);
  Vertex* v = &vertices_[base];
  auto corner = [&](Vertex& out, double lx, double ly, double u, double tv) {
    out = {float(m.a * lx + m.c * ly + m.tx), float(m.b * lx + m.d * ly + m.ty), float(u), float(tv), rgba};
  };
  corner(v[0], r.xMin, r.yMin, uv.xMin, uv.yMin);
  corner(v[1], r.xMax, r.yMin, uv.xMax, uv.yMin);
  corner(v[2], r.xMax, r.yMax, uv.xMax, uv.yMax);
  corner(v[3], r.xMin, r.yMax, uv.xMin, uv.yMax);
  const size_t at = indices_.size();
  indices_.resize(at + 6);
  const auto b = static_cast<uint16_t>(base);
  uint16_t* ix = &indices_[at];
  ix[0] = b, ix[1] = uint16_t(b + 1), ix[2] = uint16_t(b + 2), ix[3] = b, ix[4] = uint16_t(b + 2), ix[5] = uint16_t(b + 3);
}

// Coverage counts only when it has one value per vertex; another length is ignored. A mesh of more
// than 65535 vertices draws nothing, since 16-bit indices could not address it in one batch.
void Canvas::drawTriangles(const Texture* texture, const Affine& m, std::span<const MeshVertex> vertices,
                           std::span<const uint16_t> indices, Color tint, std::span<const float> coverage) {
  if (tint.a <= 0 || vertices.empty() || indices.empty() || clippedAway()) return;
  if (vertices.size() > kMaxVertices) return;
  syncBlend();
  use(texture);
  reserve(vertices.size());
  auto base = static_cast<uint16_t>(vertices_.size());
  const uint32_t rgba = pack(tint);
  const bool covered = coverage.size() == vertices.size();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& v = vertices[i];
    uint32_t c = rgba;
    // Scaling alpha before pack() scales the premultiplied colour with it. Values of 1 or more
    // keep the plain tint, and negative ones count as 0.
    if (covered && coverage[i] < 1) {
      Color t = tint;
      t.a *= std::max(coverage[i], 0.f);
      c = pack(t);
    }
    vertices_.push_back({float(m.a * v.x + m.c * v.y + m.tx), float(m.b * v.x + m.d * v.y + m.ty), v.u, v.v, c});
  }
  for (uint16_t i : indices)
    if (i < vertices.size()) indices_.push_back(base + i);
  // A stray index would leave a partial triangle: trim to whole ones.
  indices_.resize(indices_.size() - (indices_.size() % 3));
}

// Draws the pending batch as one call and empties it. It expects the canvas's vertex array bound
// and texture unit 0 active, as begin() leaves them.
void Canvas::flush() {
  if (indices_.empty() || !ready()) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  bindProgram();
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The array buffer binding is not part of the vertex array: other GL code may have moved it.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphan and refill: the driver need not wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(uint16_t), indices_.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
  triangles_ += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

const char* Canvas::vertexShaderSource() { return kVertexShader; }

// At 2 pixels per unit and 800 pixels wide, uScale.x is 0.005, so x = 400 gives 2 and, after the
// shader's -1, the right edge at 1. The y scale is negative because content runs downwards and
// clip space upwards.
void Canvas::useProgram(const ShaderProgram* program) {
  glUseProgram(program->id());
  glUniform2f(program->uniform("uScale"), float(2.0 * ppu_ / targetWidth_), float(-2.0 * ppu_ / targetHeight_));
  glUniform1i(program->uniform("uTexture"), 0);
}

// Only the pointer is kept, also in a saved target, so the program must outlive its use here.
void Canvas::setEffect(const ShaderProgram* program) {
  if (program && !program->id()) program = nullptr;  // failed to build: draw plainly
  if (program == effect_) return;
  flush();
  effect_ = program;
  if (ready()) useProgram(effect_ ? effect_ : &program_);
}

// Only recorded: the mode changes when something is drawn in it, so that objects of one mode
// drawn one after the other (each setting it and setting back the one before) stay one batch.
void Canvas::setBlendMode(BlendMode mode) { blend_ = mode; }

void Canvas::syncBlend() {
  if (blend_ == drawnBlend_) return;
  flush();
  drawnBlend_ = blend_;
  if (ready()) applyBlend();
}

void Canvas::applyBlend() {
  // Colours are premultiplied, so "normal" is ONE, ONE_MINUS_SRC_ALPHA.
  GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
  // Multiply gives src * dst + dst * (1 - srcAlpha), so a transparent source leaves the target's
  // colour alone; Screen gives src + dst * (1 - src).
  switch (drawnBlend_) {
    case BlendMode::Normal: break;
    case BlendMode::Add: dst = GL_ONE; break;
    case BlendMode::Multiply: src = GL_DST_COLOR; break;
    case BlendMode::Screen: dst = GL_ONE_MINUS_SRC_COLOR; break;
    case BlendMode::SrcIn: src = GL_DST_ALPHA; dst = GL_ZERO; break;
    case BlendMode::DstAtop: src = GL_ONE_MINUS_DST_ALPHA; dst = GL_SRC_ALPHA; break;
  }
  // The two Porter-Duff modes shape the target's alpha too (it is what they read later).
  bool porterDuff = drawnBlend_ == BlendMode::SrcIn || drawnBlend_ == BlendMode::DstAtop;
  glBlendFuncSeparate(src, dst, porterDuff ? src : GL_ONE, porterDuff ? dst : GL_ONE_MINUS_SRC_ALPHA);
}

// Flushes first, since pending vertices belong to the outer clip. The scissor is the rectangle's
// bounding box in target pixels, cut to the outer one: with x 0..100 outside and 150..200 inside
// it would run from 150 to 100, which is empty and stored as Rect::none().
void Canvas::pushClip(const Affine& world, const Rect& r) {
  flush();
  Rect px = (Affine::scale(ppu_, ppu_) * world).applyBounds(r);
  if (!clips_.empty()) {
    const Rect& outer = clips_.back().scissor;
    px = {std::max(px.xMin, outer.xMin), std::max(px.yMin, outer.yMin), std::min(px.xMax, outer.xMax),
          std::min(px.yMax, outer.yMax)};
    if (px.empty()) px = Rect::none();
  }
  // An upright box is exactly its scissor; anything turned needs its shape.
  bool upright = std::abs(world.b) < 1e-9 && std::abs(world.c) < 1e-9;
  bool stencil = !upright && !px.empty();
  clips_.push_back({px, stencil, world, r});
  applyClip();
  if (stencil) markStencil(world, r, +1);
}

void Canvas::popClip() {
  if (clips_.empty()) return;
  flush();
  Clip c = clips_.back();
  // The mark is lowered before the entry is popped, so that the scissor is the one under which it
  // was raised and the same pixels are restored.
  if (c.stencil) markStencil(c.world, c.local, -1);
  clips_.pop_back();
  applyClip();
}

// Needs an empty batch, as its flush would send anything pending to the stencil alone. Raising
// from level 1 turns 1 into 2 under the quad, and later draws test for 2, so they show where both
// clips cover. Lowering tests for 2 and puts 1 back.
void Canvas::markStencil(const Affine& world, const Rect& r, int direction) {
  if (!ready()) return;
  // Only pixels at the current level change, so a nested clip stays inside its parents.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, stencilLevel_, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, direction > 0 ? GL_INCR : GL_DECR);
  drawQuad(nullptr, world, r, {0, 0, 1, 1}, {1, 1, 1, 1});
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  // Changed after the flush, because the quad itself is tested against the old level.
  stencilLevel_ += direction;
  applyStencilTest();
}

void Canvas::applyStencilTest() {
  if (stencilLevel_ <= 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, stencilLevel_, 0xff);
}

void Canvas::applyClip() {
  if (!ready()) return;
  if (clips_.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect& c = clips_.back().scissor;
  glEnable(GL_SCISSOR_TEST);
  if (c.empty()) {
    glScissor(0, 0, 0, 0);
    return;
  }
  // Both edges are rounded, not position and size, so clips sharing an edge meet without gap or
  // overlap. In a target 100 high, rows 10 to 30 from the top become y = 70 and height 20.
  int x0 = static_cast<int>(std::lround(c.xMin)), x1 = static_cast<int>(std::lround(c.xMax));
  int y0 = static_cast<int>(std::lround(c.yMin)), y1 = static_cast<int>(std::lround(c.yMax));
  // GL's scissor counts rows from the bottom.
  glScissor(x0, targetHeight_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

namespace {

// Column-major 3x3 of an affine map, as GLSL's mat3 takes it.
void setAffine(GLint location, const Affine& m) {
  if (location < 0) return;
  const float v[9] = {float(m.a), float(m.b), 0, float(m.c), float(m.d), 0, float(m.tx), float(m.ty), 1};
  glUniformMatrix3fv(location, 1, GL_FALSE, v);
}

}  // namespace

// Chooses the program when a batch is drawn. One given to setEffect() wins and ignores masks and
// fill effect; otherwise a variant serves the fill effect and up to two masks, and the plain
// program the rest.
void Canvas::bindProgram() {
  const float sx = float(2.0 * ppu_ / targetWidth_), sy = float(-2.0 * ppu_ / targetHeight_);
  if (effect_) {  // a caller's own program takes what it is given
    useProgram(effect_);
    glBindSampler(0, wrap_ == TextureWrap::Repeat ? repeatSampler_ : 0);
    return;
  }
  CanvasProgram* p = nullptr;
  if (hasFillEffect_ || !masks_.empty())
    p = programs_->get(hasFillEffect_ ? std::optional<EffectKind>(fillEffect_.kind) : std::nullopt,
                       int(std::min<size_t>(masks_.size(), 2)));
  if (!p) {  // plain, or a variant that did not build (logged when compiled)
    glUseProgram(program_.id());
    glUniform2f(plainScale_, sx, sy);
  } else {
    glUseProgram(p->program.id());
    glUniform2f(p->scale, sx, sy);
    // The innermost mask and the one round it.
    const size_t n = masks_.size();
    setAffine(p->maskMatrix, n ? masks_[n - 1].toUv : Affine{});
    setAffine(p->maskMatrix2, n > 1 ? masks_[n - 2].toUv : Affine{});
    setAffine(p->boxMatrix, fillEffect_.contentToBox);
    if (p->values >= 0) glUniform4fv(p->values, 4, &fillEffect_.values[0][0]);
    if (p->texelsPerUnit >= 0) glUniform1f(p->texelsPerUnit, float(texelsPerUnit_));
    for (size_t i = 0; i < n && i < 2; ++i) {
      glActiveTexture(GLenum(GL_TEXTURE1 + i));
      glBindTexture(GL_TEXTURE_2D, masks_[n - 1 - i].texture);
    }
    // flush() binds the batch's texture next, and it must land on unit 0.
    glActiveTexture(GL_TEXTURE0);
  }
  glBindSampler(0, wrap_ == TextureWrap::Repeat ? repeatSampler_ : 0);
}

// Stores the texture's GL name, not the object, so the mask must stay alive until popped. A third
// mask still goes on the stack, so that pops stay paired and the outer masks come back into use.
void Canvas::pushMask(const Texture& mask, const Affine& toUv) {
  flush();
  if (masks_.size() == 2 && !warnedDeepMasks_) {
    warnedDeepMasks_ = true;
    logLine("a mask inside two other masks: only the inner two apply");
  }
  masks_.push_back({mask.id(), toUv});
}

void Canvas::popMask() {
  if (masks_.empty()) return;
  flush();
  masks_.pop_back();
}

// Copies the values, so the caller's struct need not outlive the call. They are not compared with
// the current ones, so setting the same effect again still ends the batch.
void Canvas::setFillEffect(const EffectUniforms* effect) {
  if (!effect && !hasFillEffect_) return;
  flush();
  hasFillEffect_ = effect != nullptr;
  if (effect) fillEffect_ = *effect;
}

void Canvas::setTextureWrap(TextureWrap wrap) {
  if (wrap == wrap_) return;
  flush();
  wrap_ = wrap;
}

// The flush must reach the old framebuffer, so it comes before the binding changes. The state that
// begin() leaves alone is reset here, after it has been saved.
void Canvas::pushTarget(GLuint framebuffer, int width, int height, double pixelsPerUnit, bool clear) {
  flush();
  SavedTarget s{0, {0, 0, 0, 0}, targetWidth_, targetHeight_, ppu_, clips_, stencilLevel_, blend_, masks_,
                effect_, hasFillEffect_, fillEffect_, wrap_, active_, drawCalls_, triangles_};
  if (ready()) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
  }
  targets_.push_back(std::move(s));
  masks_.clear();
  hasFillEffect_ = false;
  wrap_ = TextureWrap::ClampToEdge;
  if (ready()) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  begin(width, height, pixelsPerUnit);
  // begin() zeroed the counters; they continue from the outer pass, so a frame's totals include
  // its nested targets.
  drawCalls_ = targets_.back().drawCalls;
  triangles_ = targets_.back().triangles;
  if (!ready()) return;
  glClearColor(0, 0, 0, 0);
  glClearStencil(0);
  // glClear obeys the scissor box, which begin() has switched off by now. The stencil is cleared
  // in either case because the new pass counts its levels from 0.
  glClear(clear ? GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_STENCIL_BUFFER_BIT);
}

// end() draws the rest of the inner batch while its framebuffer is still bound, and clears active_
// before the saved value returns. The counters are left alone, so inner draws stay counted.
void Canvas::popTarget() {
  if (targets_.empty()) return;
  end();
  SavedTarget s = std::move(targets_.back());
  targets_.pop_back();
  targetWidth_ = s.width;
  targetHeight_ = s.height;
  ppu_ = s.ppu;
  clips_ = std::move(s.clips);
  stencilLevel_ = s.stencilLevel;
  blend_ = drawnBlend_ = s.blend;
  masks_ = std::move(s.masks);
  hasFillEffect_ = s.hasFillEffect;
  fillEffect_ = s.fillEffect;
  effect_ = s.program;
  wrap_ = s.wrap;
  active_ = s.active;
  if (!ready()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(s.framebuffer));
  glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
  // Outside begin() and end() there is no pass to resume, so GL keeps the state end() left.
  if (!active_) return;
  glEnable(GL_BLEND);
  applyBlend();
  applyClip();
  applyStencilTest();
  glBindVertexArray(vao_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
