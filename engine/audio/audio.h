#pragma once
// Sounds on 32 numbered channels (1 to 32). Sounds are decoded whole when they first
// play, streams (music) while they play; each path loads once. A long sound lets go of its
// samples when it ends and decodes again when played again; short ones stay decoded. A channel keeps its volume from play to play;
// what it plays is heard at master × channel volume × its fade-in. Completion callbacks
// run on the main thread in the Timers phase of the frame after the sound ended,
// and never once their owner is gone.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/backend.h"
#include "engine/core/app.h"

namespace engine {

class Audio;

// A loaded (or failed) file. Plays nothing once released or when it failed to load.
class Sound {
 public:
  const std::string& path() const { return path_; }
  bool isStream() const { return stream_; }
  // Whether it plays: found, not failed to decode, not released.
  bool loaded() const { return !gone_; }
  // Whether its samples are in memory now.
  bool decoded() const { return id_ != 0; }

 private:
  friend class Audio;
  std::string path_;
  bool stream_ = false;
  bool gone_ = false;
  int id_ = 0;  // the mixer's source while decoded
};
using SoundPtr = std::shared_ptr<Sound>;

struct SoundEnded {
  int channel;
  bool completed;  // played to its end; false when stopped or cut by another play
  SoundPtr sound;
};

struct PlayOptions {
  int channel = 0;        // 0: the lowest free channel above the reserved ones
  int loops = 0;          // extra repeats; -1 forever
  double fadeInMs = 0;
  std::function<void(const SoundEnded&)> onComplete;
  OwnerToken owner;       // onComplete is dropped when it dies
};

class Audio {
 public:
  static constexpr int kChannels = AudioBackend::kChannels;
  static constexpr int kNoChannel = 0;
  // Samples of more than a second (44.1 kHz stereo, 16 bits) are let go after each play.
  static constexpr size_t kKeepDecodedBytes = 44100 * 4;

  explicit Audio(App& app);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Replaces the mixer (before anything is loaded; tests install a fake). Without one,
  // SDL_mixer opens on first use.
  void useBackend(std::unique_ptr<AudioBackend> backend);

  // Relative paths are under the resource directory. A file that cannot be read logs
  // one line naming it; its Sound plays nothing.
  SoundPtr loadSound(const std::string& path);
  SoundPtr loadStream(const std::string& path);
  // Stops what plays it and frees it; the path loads anew next time.
  void release(const SoundPtr& sound);

  // The channel it plays on, or kNoChannel (not loaded, no free channel, bad channel).
  int play(const SoundPtr& sound, PlayOptions options = {});
  void stop(int channel);
  void stopAll();
  // A paused channel's fades wait for it too.
  void pause(int channel);
  void pauseAll();
  void resume(int channel);
  void resumeAll();
  bool isPlaying(int channel) const;  // busy, paused or not
  bool isPaused(int channel) const;
  // Channels 1 to n are only used when asked for by number.
  void reserveChannels(int n);
  int freeChannel() const;

  // 0 to 1. Setting a volume ends a running fade of that channel.
  void setVolume(int channel, double volume);
  double volume(int channel) const;
  void setMasterVolume(double volume);
  double masterVolume() const { return master_; }
  // The channel's volume moves linearly to `target` over `ms`.
  void fadeVolume(int channel, double target, double ms);
  // Fades to silence, stops, and puts the channel's volume back for its next sound.
  void fadeOut(int channel, double ms);

 private:
  struct Ramp {
    bool active = false;
    double from = 0, to = 0, startMs = 0, lengthMs = 0;
    double at(double now) const;
    bool done(double now) const { return now - startMs >= lengthMs; }
  };
  struct Channel {
    SoundPtr sound;  // null when free
    bool paused = false;
    double pausedAtMs = 0;  // a paused channel holds its fades
    double volume = 1;
    Ramp fade, fadeIn;
    bool stopAfterFade = false;
    double volumeAfterFade = 1;
    std::function<void(const SoundEnded&)> onComplete;
    OwnerToken owner;
    double sent = -1;  // the mixer volume last sent
  };
  struct Ending {
    std::function<void(const SoundEnded&)> fn;
    OwnerToken owner;
    SoundEnded event;
  };

  AudioBackend& backend();
  bool busy() const;  // a fade runs or a completion waits
  std::string fullPath(const std::string& path) const;
  bool decode(Sound& sound);  // false (logged, the sound gone) when it cannot
  SoundPtr load(const std::string& path, bool stream);
  Channel* channelAt(int channel, const char* what);
  void end(int channel, bool completed);
  void applyVolume(int channel, bool force = false);
  void onFrame();

  App& app_;
  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, SoundPtr> sounds_[2];  // sounds, streams
  Channel channels_[kChannels];
  std::vector<Ending> endings_;
  double master_ = 1;
  int reserved_ = 0;
  Owner life_;
};

}  // namespace engine
