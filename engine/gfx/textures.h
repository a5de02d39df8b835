#pragma once
// The texture cache (an App service): image files by resource path, in the resolution
// variant the screen asks for. Entries nobody holds any more go on purgeUnused().
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/core/owner.h"
#include "engine/gfx/texture.h"

namespace engine {

class App;

class Textures : public Owner {
 public:
  explicit Textures(App& app);
  ~Textures();

  // `path` is relative to the resource directory. A missing or unreadable file logs
  // one line naming it and gives nullptr.
  TexturePtr image(const std::string& path);
  // Drops every cached texture that only the cache still holds (a scene has gone).
  void purgeUnused();
  // The same once objects removed by now are surely freed: at the start of the frame
  // after next (what a scene manager calls when it destroys a scene).
  void purgeUnusedSoon();
  size_t cachedCount() const { return cache_.size(); }
  // Bytes of pixels the cached textures hold.
  size_t textureBytes() const;

 private:
  TexturePtr prefetched(const std::string& file, double pixelsPerUnit);

  App& app_;
  std::unordered_map<std::string, TexturePtr> cache_;
  uint64_t purgeAfterFrame_ = 0;  // 0: none asked
};

}  // namespace engine
