/*
 * Carries a list of image paths from one start to the next and decodes them on a worker thread.
 * start() reads the list and launches the worker, take() hands over finished surfaces, and note()
 * gathers the paths that firstFrameDone() writes back. The mutex covers what both threads touch:
 * the list once the worker runs, the decoded surfaces and the finished count.
 */
#include "engine/gfx/image_prefetch.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"

namespace engine {
namespace {

constexpr const char* kListName = "first-frame-images.txt";

// "scale 1.333" on the first line, then one resource path a line.
std::string scaleLine(double scale) { return "scale " + std::to_string(std::lround(scale * 1000)); }

}  // namespace

ImagePrefetch::ImagePrefetch(App& app) : app_(app) {}

ImagePrefetch::~ImagePrefetch() {
  {
    std::lock_guard lock(mutex_);
    listed_.clear();  // the thread stops after the file at hand
  }
  // Joined outside the lock, which the worker needs in order to finish; after that the surfaces
  // can be freed without it.
  if (worker_.joinable()) worker_.join();
  for (auto& [path, surface] : decoded_) SDL_FreeSurface(surface);
}

void ImagePrefetch::start(double displayScale) {
  scale_ = displayScale;
  recording_ = true;
  const auto list = temporaryDir() / kListName;
  if (!fileExists(list)) return;
  auto text = readTextFile(list);
  if (!text) return;
  std::istringstream in(*text);
  std::string line;
  // A scale of 1.333 is written as "scale 1333", so scales that round to the same thousandth share
  // a list.
  if (!std::getline(in, line) || line != scaleLine(scale_)) return;  // noted at another size
  std::vector<std::string> paths;
  while (std::getline(in, line))
    if (!line.empty() && safeJoin(app_.config().resourceDir, line)) paths.push_back(line);
  if (paths.empty()) return;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // here, before the thread decodes
  // Set before the thread exists, so no lock is needed here.
  listed_ = std::move(paths);
  worker_ = std::thread([this] { decodeAll(); });
}

void ImagePrefetch::decodeAll() {
  const std::string root = app_.config().resourceDir.empty() ? "" : app_.config().resourceDir + "/";
  for (size_t i = 0;; ++i) {
    std::string path;
    {
      std::lock_guard lock(mutex_);
      if (i >= listed_.size()) break;
      path = listed_[i];
    }
    SDL_Surface* ready = nullptr;
    if (SDL_Surface* raw = IMG_Load((root + path).c_str())) {
      std::string error;
      ready = premultiplied(raw, error);
      SDL_FreeSurface(raw);
    }
    std::lock_guard lock(mutex_);
    if (ready) decoded_[path] = ready;
    // A file that failed counts as finished too; otherwise take() would wait for it forever.
    finished_ = i + 1;
    ready_.notify_all();
  }
  std::lock_guard lock(mutex_);
  finished_ = listed_.size();
  ready_.notify_all();
}

SDL_Surface* ImagePrefetch::take(const std::string& resourcePath) {
  std::unique_lock lock(mutex_);
  auto at = std::find(listed_.begin(), listed_.end(), resourcePath);
  if (at == listed_.end()) return nullptr;
  const size_t index = size_t(at - listed_.begin());
  // The file at index 2 is done once finished_ reaches 3.
  ready_.wait(lock, [&] { return finished_ > index; });
  auto it = decoded_.find(resourcePath);
  if (it == decoded_.end()) return nullptr;  // unreadable now: the caller says so
  SDL_Surface* surface = it->second;
  // Leaving the map passes ownership to the caller, so a second take() of the path gives null.
  decoded_.erase(it);
  return surface;
}

void ImagePrefetch::note(const std::string& resourcePath) {
  if (recording_ && std::find(loaded_.begin(), loaded_.end(), resourcePath) == loaded_.end())
    loaded_.push_back(resourcePath);
}

void ImagePrefetch::firstFrameDone() {
  if (!recording_) return;
  recording_ = false;
  if (loaded_ != listed_) {
    std::string text = scaleLine(scale_) + "\n";
    for (const auto& path : loaded_) text += path + "\n";
    writeTextAtomically(temporaryDir() / kListName, text);
  }
  // The thread stops after the file at hand; whatever the first frame did not ask for goes.
  {
    std::lock_guard lock(mutex_);
    // With 3 of 10 files finished, 4 entries stay: the one being decoded completes and the worker
    // then runs off the end.
    listed_.resize(std::min(listed_.size(), finished_ + 1));
  }
  if (worker_.joinable()) worker_.join();
  for (auto& [path, surface] : decoded_) SDL_FreeSurface(surface);
  decoded_.clear();
}

}  // namespace engine
