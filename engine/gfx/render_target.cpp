/*
 * Draws off screen into a texture and saves pixels as PNG files. The constructor wraps a
 * framebuffer around the texture, begin() hands it to the canvas, and readPixels() returns rows in
 * the form writePng() takes. Methods that bind the framebuffer themselves put the earlier binding
 * back, so they don't disturb whatever target was bound before.
 */
#include "engine/gfx/render_target.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/canvas.h"

namespace engine {

RenderTarget::RenderTarget(int pw, int ph, double ppu) : ppu_(ppu), context_(glContextGeneration()) {
  texture_ = Texture::blank(pw, ph, ppu);
  // Stopping here leaves ready_ false and both GL names 0, which the destructor skips.
  if (!texture_) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
  attachStencil();
  ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (!ready_) logLine("render target " + std::to_string(pw) + "x" + std::to_string(ph) + " is incomplete");
}

RenderTarget::~RenderTarget() {
  if (context_ != glContextGeneration()) return;  // its context has gone, and its names with it
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

// On the bound framebuffer.
void RenderTarget::attachStencil() const {
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, pixelWidth(), pixelHeight());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

void RenderTarget::begin(Canvas& canvas, bool clear) const {
  // After releaseStencil() the framebuffer has no stencil, so it is attached again before the
  // canvas draws clips.
  if (ready_ && !stencil_) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    attachStencil();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  }
  canvas.pushTarget(framebuffer_, pixelWidth(), pixelHeight(), ppu_, clear);
}

void RenderTarget::releaseStencil() {
  if (!stencil_ || context_ != glContextGeneration()) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Detached first, because a renderbuffer deleted while attached to an unbound framebuffer keeps
  // its storage.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  glDeleteRenderbuffers(1, &stencil_);
  stencil_ = 0;
}

std::vector<uint8_t> RenderTarget::readPixels() const {
  const int w = pixelWidth(), h = pixelHeight();
  std::vector<uint8_t> raw(size_t(w) * h * 4), out(raw.size());
  // A target that is not ready gives zeroed pixels, or an empty vector when it has no texture.
  if (!ready_) return out;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  // Bottom-up premultiplied rows to top-down straight ones.
  const size_t row = size_t(w) * 4;
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = &raw[size_t(h - 1 - y) * row];
    uint8_t* dst = &out[size_t(y) * row];
    for (int x = 0; x < w; ++x) {
      unsigned a = src[4 * x + 3];
      // Divides the alpha back out, rounded to nearest: colour 64 at alpha 128 gives (16320 + 64)
      // / 128 = 128. Alpha 0 gives 0 instead of a division by zero, and a colour above its alpha
      // is capped at 255.
      for (int c = 0; c < 3; ++c) dst[4 * x + c] = a ? uint8_t(std::min(255u, (src[4 * x + c] * 255u + a / 2) / a)) : 0;
      dst[4 * x + 3] = uint8_t(a);
    }
  }
  return out;
}

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  std::error_code ec;
  auto dir = std::filesystem::path(path).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  SDL_Surface* s = w > 0 && h > 0 && rgba.size() >= size_t(w) * h * 4
                       ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                            SDL_PIXELFORMAT_RGBA32)
                       : nullptr;
  // Written under a temporary name beside the target, synced and renamed over it: a reader
  // (the next visit loading a cached picture) finds the old file or the whole new one.
  std::string temp = path + ".part-XXXXXX";
  // mkstemp replaces the X's in place with a unique ending and creates the file, so two writers of
  // one path don't share a temporary.
  const int fd = s ? ::mkstemp(temp.data()) : -1;
  bool saved = fd >= 0 && IMG_SavePNG(s, temp.c_str()) == 0;
  if (fd >= 0) {
    // fsync and close stand left of "&& saved" so that they run even after a failed write. The
    // rename needs all of them to succeed; otherwise the temporary is removed and the old file
    // stays.
    saved = ::fsync(fd) == 0 && saved;
    saved = ::close(fd) == 0 && saved;
    saved = saved && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!saved) ::unlink(temp.c_str());
  }
  if (s) SDL_FreeSurface(s);
  if (!saved) logLine("image not written: " + path);
  return saved;
}

}  // namespace engine
