/*
 * Builds a skeleton and its animation state from atlas and skeleton text, given by the caller in
 * makeRig or read from disk in loadRig. Both pass the text through parseRig, then go to finish on
 * success or emptyRig on failure. Either way skeleton and state are set, and `loaded` tells the
 * two outcomes apart.
 */
#include "engine/skeleton/rig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/textures.h"

namespace engine {
namespace {

// A file that cannot be opened gives nullopt, while an empty one gives an empty string and fails
// later, in parsing.
std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Skeleton and state get the same data, as the indices in its animations must fit the skeleton's
// bones and slots.
Rig emptyRig(const RigFiles& files, std::shared_ptr<SkeletonData> data = nullptr) {
  if (!data) {
    data = std::make_shared<SkeletonData>();
    data->name = files.skeleton;
  }
  Rig rig;
  rig.data = data;
  rig.skeleton = std::make_shared<Skeleton>(data);
  rig.skeleton->flipY = files.flipY;
  rig.skeleton->group()->name = files.skeleton;
  rig.state = std::make_shared<AnimationState>(data, files.defaultMix);
  return rig;
}

std::shared_ptr<SkeletonData> parseRig(std::string_view atlasText, std::string_view skeletonText,
                                       const RigFiles& files, std::string* error,
                                       const std::function<void(Atlas&)>& loadPages) {
  auto atlas = parseAtlas(atlasText, error);
  if (!atlas) return nullptr;
  // Textures must be set before the skeleton is parsed, because parseSkeletonJson copies the atlas
  // pages into the data.
  if (loadPages) loadPages(*atlas);
  auto data = parseSkeletonJson(skeletonText, *atlas, files.scale, error);
  if (data && data->name.empty()) data->name = files.skeleton;
  return data;
}

Rig finish(const RigFiles& files, std::shared_ptr<SkeletonData> data) {
  Rig rig = emptyRig(files, data);
  rig.loaded = true;
  // The Skeleton constructor composed its transforms before flipY was set, so they are composed
  // again here.
  rig.skeleton->updateWorldTransform();
  return rig;
}

}  // namespace

void Rig::step(double seconds) {
  // Callbacks run inside update, so a track they change already shows in this step's pose.
  state->update(seconds);
  state->apply(*skeleton);
  skeleton->updateWorldTransform();
}

Rig makeRig(std::string_view atlasText, std::string_view skeletonText, const RigFiles& files, std::string* error) {
  std::string why;
  auto data = parseRig(atlasText, skeletonText, files, &why, nullptr);
  // Also clears the caller's string on success, when `why` is empty.
  if (error) *error = why;
  return data ? finish(files, data) : emptyRig(files);
}

Rig loadRig(const RigFiles& files) {
  App& app = App::current();
  std::filesystem::path root = app.config().resourceDir, folder = root / files.folder;
  std::string where = files.folder + "/" + files.skeleton;
  auto atlasText = readFile(folder / files.atlas), skeletonText = readFile(folder / files.skeleton);
  if (!atlasText || !skeletonText) {
    // If neither file can be read, the atlas is the one named.
    logLine("skeleton " + where + ": cannot read " + (atlasText ? files.skeleton : files.atlas));
    return emptyRig(files);
  }
  std::string why;
  auto data = parseRig(*atlasText, *skeletonText, files, &why, [&](Atlas& atlas) {
    for (auto& page : atlas.pages) page.texture = app.service<Textures>().image(files.folder + "/" + page.file);
  });
  if (!data) {
    logLine("skeleton " + where + ": " + why);
    return emptyRig(files);
  }
  return finish(files, data);
}

}  // namespace engine
