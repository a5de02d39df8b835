#pragma once
// The real mixer: SDL_mixer with 32 channels; streams play through its one music
// voice, which stands on whichever channel Audio asked for.
#include <mutex>
#include <vector>

#include "engine/audio/backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioBackend : public AudioBackend {
 public:
  // The device opens on the first decode; when it cannot, one line is logged and nothing plays.
  SdlAudioBackend();
  ~SdlAudioBackend() override;

  bool available() const override { return open_ || !tried_; }
  bool exists(const std::string& path, std::string& error) override;
  int loadSound(const std::string& path, std::string& error) override;
  int loadStream(const std::string& path, std::string& error) override;
  void release(int source) override;
  size_t decodedBytes(int source) const override;
  bool play(int channel, int source, int loops, std::string& error) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, double volume) override;
  std::vector<int> takeFinished() override;

 private:
  struct Source {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
  };
  static void channelDone(int mixChannel);  // mixer thread
  static void musicDone();                  // mixer thread
  void pushFinished(int channel);
  void forget(int channel);
  int keep(Source s);  // its id, in the first free place

  bool open();
  bool tried_ = false, open_ = false;
  std::vector<Source> sources_;  // id - 1; released entries stay empty
  int musicChannel_ = 0;          // where the stream voice stands, 0 when silent
  double volumes_[kChannels] = {};
  std::mutex mutex_;
  std::vector<int> finished_;     // guarded by mutex_
};

}  // namespace engine
