#pragma once
// The texture cache (an App service): image files by resource path, in the resolution
// variant the screen asks for. Entries nobody holds any more go on purgeUnused().
#include <SDL.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/owner.h"
#include "engine/gfx/texture.h"

namespace engine {

class App;
struct VariantChoice;

class Textures : public Owner {
 public:
  explicit Textures(App& app);
  ~Textures();

  // `path` is relative to the resource directory. A missing or unreadable file logs
  // one line naming it and gives nullptr; a file whose header claims more pixels than a
  // texture holds is refused before it is decoded. A file that failed to load, or was
  // missing, is not tried again nor reported twice. `drawnScale` is the largest scale the image will be drawn at: one drawn
  // small takes the lighter variant that still has a pixel for each screen pixel.
  TexturePtr image(const std::string& path, double drawnScale = 1);
  // A file outside the resource tree (a picture the game cached in its temporary folder),
  // read as it is and not cached; pixelsPerUnit of its pixels make one base unit. A
  // missing or undecodable file logs one line naming it and gives nullptr.
  TexturePtr file(const std::filesystem::path& path, double pixelsPerUnit = 1);
  // Drops every cached texture that only the cache still holds (a scene has gone).
  void purgeUnused();
  // The same once objects removed by now are surely freed: at the start of the frame
  // after next (what a scene manager calls when it destroys a scene).
  void purgeUnusedSoon();
  size_t cachedCount() const { return cache_.size(); }
  // Bytes of pixels the cached textures hold.
  size_t textureBytes() const;

 private:
  TexturePtr decode(const std::string& file, const VariantChoice& choice);
  TexturePtr prefetched(const std::string& file, double pixelsPerUnit);

  App& app_;
  std::unordered_map<std::string, TexturePtr> cache_;
  std::unordered_set<std::string> failed_;   // files that could not be loaded
  std::unordered_set<std::string> missing_;  // paths with no file in any variant
  uint64_t purgeAfterFrame_ = 0;  // 0: none asked
};

}  // namespace engine
