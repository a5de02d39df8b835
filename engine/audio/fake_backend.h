#pragma once
// A mixer that plays nothing: it records every call, keeps what each channel holds,
// and ends a sound only when a test says so.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/backend.h"

namespace engine {

class Audio;

class FakeAudioBackend : public AudioBackend {
 public:
  struct Channel {
    std::string path;  // empty when idle
    int loops = 0;
    bool stream = false, paused = false;
    double volume = 1;
  };

  // Every load, release, play, stop, pause and resume as "op channel path" lines,
  // e.g. "play 3 a.mp3 loops -1", "stop 3", "load a.mp3".
  std::vector<std::string> calls;
  std::set<std::string> missing;      // paths that fail to load
  std::set<std::string> longSounds;   // paths whose decoded samples are large
  bool deviceOpen = true;

  const Channel& channel(int c) const { return channels_.at(c - 1); }
  bool playing(int c) const { return !channel(c).path.empty(); }
  // The sound on the channel ends by itself (all its loops done); Audio hears it
  // on its next frame.
  void finish(int c);
  std::string source(int id) const { return id > 0 && id <= int(sources_.size()) ? sources_[id - 1].path : ""; }

  bool available() const override { return deviceOpen; }
  bool exists(const std::string& path, std::string& error) override;
  int loadSound(const std::string& path, std::string& error) override { return load(path, false, error); }
  int loadStream(const std::string& path, std::string& error) override { return load(path, true, error); }
  void release(int source) override;
  size_t decodedBytes(int source) const override;
  bool play(int channel, int source, int loops, std::string& error) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, double volume) override { channels_.at(channel - 1).volume = volume; }
  std::vector<int> takeFinished() override;

 private:
  struct Source {
    std::string path;
    bool stream;
  };
  int load(const std::string& path, bool stream, std::string& error);
  std::vector<Source> sources_;
  std::array<Channel, kChannels> channels_;
  std::vector<int> finished_;
};

// Puts a fresh fake under the app's Audio and answers it.
FakeAudioBackend& installFakeAudio(Audio& audio);

}  // namespace engine
