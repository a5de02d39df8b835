#pragma once
// A GL texture with its size in base units (a "-hd" file has twice the pixels of its base size).
#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "engine/gfx/gl.h"

struct SDL_Surface;

namespace engine {

enum class TextureWrap { ClampToEdge, Repeat };

class Texture {
 public:
  // Uploads the surface with premultiplied alpha; pixelsPerUnit says how many of its
  // pixels make one base unit. Logs and returns nullptr when the upload fails.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, double pixelsPerUnit, const char* label);
  // Premultiplied RGBA rows from the top, taken as they are: a pixel may add light at alpha
  // 0. Logs and returns nullptr when the upload fails or the rows are short.
  static std::shared_ptr<Texture> fromPremultiplied(int pixelWidth, int pixelHeight, double pixelsPerUnit,
                                                    const std::vector<uint8_t>& rgba, const char* label);
  // The same from pixels made ready by premultiplied() (on any thread): only the upload is left.
  static std::shared_ptr<Texture> fromPremultiplied(SDL_Surface* rgba, double pixelsPerUnit, const char* label);
  // An empty (transparent) texture to render into.
  static std::shared_ptr<Texture> blank(int pixelWidth, int pixelHeight, double pixelsPerUnit);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  GLuint id() const { return id_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  double width() const { return width_; }  // base units
  double height() const { return height_; }
  void setWrap(TextureWrap wrap);

 private:
  Texture(GLuint id, int pw, int ph, double ppu);
  GLuint id_;
  int pixelWidth_, pixelHeight_;
  double width_, height_;
  int context_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A copy of the surface as RGBA bytes with premultiplied alpha, what textures upload; null
// (with `error` set) when it cannot be converted. Needs no GL context.
SDL_Surface* premultiplied(SDL_Surface* surface, std::string& error);

// Bumped each time a GL context is made or goes, so a texture outliving its context
// does not delete a name in a newer one.
int glContextGeneration();
void setGlContextAlive(bool alive);

}  // namespace engine
