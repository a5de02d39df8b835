/*
 * Converts SDL surfaces to premultiplied RGBA and uploads them, or raw rows, as GL textures
 * measured in base units. The surface path goes through conversion and then upload, and the two
 * halves can also be called separately. Creation depends on a file-wide context counter: without a
 * live context the factories return null without logging, and each texture remembers the count it
 * was made under so its destructor knows whether its GL name still applies.
 */
#include "engine/gfx/texture.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
int gGeneration = 0;
bool gAlive = false;
}  // namespace

int glContextGeneration() { return gAlive ? gGeneration : -1; }
// Counts both making and losing a context, so numbers are not reused: the first context is 1, its
// loss makes the count 2 but reports -1, and the next context is 3.
void setGlContextAlive(bool alive) {
  ++gGeneration;
  gAlive = alive;
}

SDL_Surface* premultiplied(SDL_Surface* surface, std::string& error) {
  // Bytes R, G, B, A in memory whatever the host's endianness.
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!rgba) {
    error = SDL_GetError();
    return nullptr;
  }
  // Premultiplied alpha: linear filtering then never bleeds the colour of clear pixels.
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      uint8_t* p = row + 4 * x;
      unsigned a = p[3];
      // Opaque pixels would come out unchanged.
      if (a == 255) continue;
      // Adding 127 rounds to nearest instead of down: 200 at alpha 128 becomes 25727 / 255 = 100.
      p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
      p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
      p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
    }
  }
  return rgba;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, double pixelsPerUnit, const char* label) {
  if (!surface || glContextGeneration() < 0) return nullptr;
  std::string error;
  SDL_Surface* rgba = premultiplied(surface, error);
  if (!rgba) {
    logLine(std::string("cannot convert image ") + label + ": " + error);
    return nullptr;
  }
  auto tex = fromPremultiplied(rgba, pixelsPerUnit, label);
  // glTexImage2D has copied the pixels by the time it returns, so the converted surface can go.
  // Only this temporary is freed; the caller's surface is left alone.
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture> Texture::fromPremultiplied(SDL_Surface* rgba, double pixelsPerUnit, const char* label) {
  if (!rgba || glContextGeneration() < 0) return nullptr;
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (rgba->w > maxSize || rgba->h > maxSize) {
    logLine(std::string("image too large for a texture: ") + label + " (" + std::to_string(rgba->w) + "x" +
            std::to_string(rgba->h) + ", at most " + std::to_string(maxSize) + ")");
    return nullptr;
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad rows, so GL is told the real row length, in pixels of 4 bytes, rather than the
  // visible width.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  // This setting is context-wide. Left in place it would skew later uploads, such as the one from
  // a vector, which expects tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // The default minifying filter needs mipmaps; with just level 0 uploaded, the texture would be
  // incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return std::shared_ptr<Texture>(new Texture(id, rgba->w, rgba->h, pixelsPerUnit));
}

std::shared_ptr<Texture> Texture::fromPremultiplied(int pw, int ph, double pixelsPerUnit,
                                                    const std::vector<uint8_t>& rgba, const char* label) {
  if (glContextGeneration() < 0) return nullptr;
  // Widening to size_t before multiplying keeps large sizes from overflowing int. Surplus bytes
  // are accepted and ignored.
  if (pw <= 0 || ph <= 0 || rgba.size() < size_t(pw) * size_t(ph) * 4) {
    logLine(std::string("texture not made, its pixels do not fill it: ") + label);
    return nullptr;
  }
  auto tex = blank(pw, ph, pixelsPerUnit);
  if (!tex) return nullptr;
  glBindTexture(GL_TEXTURE_2D, tex->id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return tex;
}

std::shared_ptr<Texture> Texture::blank(int pw, int ph, double pixelsPerUnit) {
  if (glContextGeneration() < 0 || pw <= 0 || ph <= 0) return nullptr;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pw, ph, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return std::shared_ptr<Texture>(new Texture(id, pw, ph, pixelsPerUnit));
}

// Base size is pixels over density: 256 pixels at 2 per unit measure 128 units.
Texture::Texture(GLuint id, int pw, int ph, double ppu)
    : id_(id), pixelWidth_(pw), pixelHeight_(ph), width_(pw / ppu), height_(ph / ppu),
      context_(glContextGeneration()) {}

Texture::~Texture() {
  // Once the context is gone its names went with it, and the same number may name another texture
  // in a newer context.
  if (id_ && context_ == glContextGeneration()) glDeleteTextures(1, &id_);
}

void Texture::setWrap(TextureWrap wrap) {
  GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // The wrap mode is stored in the texture object, so it lasts until changed; the call leaves this
  // texture bound.
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace engine
