#include "engine/gfx/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/image_header.h"
#include "engine/gfx/image_prefetch.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/variants.h"

namespace engine {

Textures::Textures(App& app) : app_(app) {
  app_.service<Screen>();  // textures need its GL context
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  app_.addPhaseHook(Phase::Input, [this] {
    if (purgeAfterFrame_ == 0 || app_.clock().frameCount() <= purgeAfterFrame_) return;
    purgeAfterFrame_ = 0;
    purgeUnused();
  }, token());
  app_.addDueQuery([this] { return purgeAfterFrame_ ? app_.clock().now() : App::kNever; }, token());
}

Textures::~Textures() { IMG_Quit(); }

TexturePtr Textures::image(const std::string& path, double drawnScale) {
  // A file missing once is missing again: the resource tree does not change while the game runs.
  if (missing_.count(path)) return nullptr;
  const std::string root = app_.config().resourceDir.empty() ? "" : app_.config().resourceDir + "/";
  double scale = app_.service<Screen>().displayScale() * std::min(drawnScale, 1.0);
  VariantChoice choice = chooseVariant(path, scale, [&](const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(root + p, ec);
  });
  if (choice.path.empty()) {
    logLine("image not found: " + path);
    missing_.insert(path);
    return nullptr;
  }
  auto it = cache_.find(choice.path);
  if (it != cache_.end()) return it->second;
  // A file that failed once fails again: it is neither decoded nor reported twice.
  if (failed_.count(choice.path)) return nullptr;
  if (TexturePtr ready = prefetched(choice.path, choice.pixelsPerUnit)) return cache_[choice.path] = ready;
  TexturePtr tex = decode(root + choice.path, choice);
  if (tex)
    cache_[choice.path] = tex;
  else
    failed_.insert(choice.path);
  return tex;
}

TexturePtr Textures::decode(const std::string& file, const VariantChoice& choice) {
  // The size its header claims, before anything is unpacked.
  if (auto size = imageSizeFromHeader(file)) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (size->width > maxSize || size->height > maxSize)) {
      logLine("image too large for a texture: " + choice.path + " (" + std::to_string(size->width) + "x" +
              std::to_string(size->height) + " by its header, at most " + std::to_string(maxSize) + "); not decoded");
      return nullptr;
    }
  }
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    logLine("image cannot be read: " + choice.path + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  TexturePtr tex = Texture::fromSurface(surface, choice.pixelsPerUnit, choice.path.c_str());
  SDL_FreeSurface(surface);
  return tex;
}

// Decoded ahead while the window was made (gfx/image_prefetch.h); noted for the next start.
TexturePtr Textures::prefetched(const std::string& file, double pixelsPerUnit) {
  if (!app_.hasService<ImagePrefetch>()) return nullptr;
  ImagePrefetch& prefetch = app_.service<ImagePrefetch>();
  prefetch.note(file);
  SDL_Surface* ready = prefetch.take(file);
  if (!ready) return nullptr;
  TexturePtr tex = Texture::fromPremultiplied(ready, pixelsPerUnit, file.c_str());
  SDL_FreeSurface(ready);
  return tex;
}

TexturePtr Textures::file(const std::filesystem::path& path, double pixelsPerUnit) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    logLine("image cannot be read: " + path.string() + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  TexturePtr tex = Texture::fromSurface(surface, pixelsPerUnit, path.c_str());
  SDL_FreeSurface(surface);
  return tex;
}

// Removed objects are freed at the end of the frame that runs (or the next one, when
// asked between frames); a frame later they surely are.
void Textures::purgeUnusedSoon() { purgeAfterFrame_ = app_.clock().frameCount() + 1; }

size_t Textures::textureBytes() const {
  size_t total = 0;
  for (const auto& [path, tex] : cache_) total += size_t(tex->pixelWidth()) * tex->pixelHeight() * 4;
  return total;
}

void Textures::purgeUnused() {
  std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
