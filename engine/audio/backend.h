#pragma once
// What Audio needs of a mixer: load, play on a numbered channel, stop, pause, volume,
// and which channels ended by themselves. SdlAudioBackend plays for real;
// FakeAudioBackend records and ends sounds on demand, for deterministic tests.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
 public:
  static constexpr int kChannels = 32;  // numbered 1 to 32

  virtual ~AudioBackend() = default;
  // False when no audio device could be opened (everything then plays nothing).
  virtual bool available() const { return true; }
  // Whether the file is there to load; `error` says why not.
  virtual bool exists(const std::string& path, std::string& error) = 0;
  // A whole decoded sound, or a stream decoded while it plays (music). 0 when the file
  // cannot be read or decoded; `error` then says why.
  virtual int loadSound(const std::string& path, std::string& error) = 0;
  virtual int loadStream(const std::string& path, std::string& error) = 0;
  virtual void release(int source) = 0;
  // Bytes of samples a decoded sound holds.
  virtual size_t decodedBytes(int source) const = 0;
  // Plays on the channel, cutting what played there; `loops` extra repeats, -1 forever.
  // A stream cuts the stream playing on any other channel.
  virtual bool play(int channel, int source, int loops, std::string& error) = 0;
  // Cut short: the channel is not reported as finished.
  virtual void stop(int channel) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;  // 0 to 1
  // Channels whose sound ended by itself since the last call; called on the main thread.
  virtual std::vector<int> takeFinished() = 0;
};

}  // namespace engine
