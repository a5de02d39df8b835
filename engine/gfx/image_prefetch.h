#pragma once
// The first frame's images, decoded ahead on a thread of their own while the window and
// its GL context are made (the slowest steps of a start). Each start notes which image
// files its first frame loaded, in the temporary folder; the next start at the same
// display scale decodes those first, and the first frame only has to upload them.
#include <SDL.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class App;

class ImagePrefetch {
 public:
  explicit ImagePrefetch(App& app);
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  // Reads the list noted at this display scale (resource paths) and starts decoding it.
  void start(double displayScale);
  // The pixels of a resource path decoded ahead (premultiplied RGBA; the caller frees
  // them), waiting while they are being decoded; null when it was not listed or failed.
  SDL_Surface* take(const std::string& resourcePath);
  // A file the first frame loads (noted until firstFrameDone).
  void note(const std::string& resourcePath);
  // The first frame is up: the list is written for the next start, and what it did not
  // use is let go.
  void firstFrameDone();

 private:
  void decodeAll();

  App& app_;
  double scale_ = 0;
  bool recording_ = false;
  std::vector<std::string> listed_, loaded_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::map<std::string, SDL_Surface*> decoded_;  // guarded by mutex_
  size_t finished_ = 0;                         // files the thread is done with, in list order
  std::thread worker_;
};

}  // namespace engine
