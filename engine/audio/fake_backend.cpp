/*
 * Mimics a mixer in memory: calls change the channel records and most are logged as text, while no
 * sound is made. finish() clears a channel and queues its number, which takeFinished() hands over
 * and empties. play() and stop() take their channel's number back out of that queue, so a sound
 * cut before the hand-over is not reported as finished.
 */
#include "engine/audio/fake_backend.h"

#include <memory>
#include <utility>

#include "engine/audio/audio.h"

namespace engine {

// The attempt is logged even when it fails. Ids are positions plus one, so the first source is 1
// and 0 can mean failure; release() leaves the entry, so ids are not reused.
int FakeAudioBackend::load(const std::string& path, bool stream, std::string& error) {
  calls.push_back("load " + path);
  if (missing.count(path)) {
    error = "no such file";
    return 0;
  }
  sources_.push_back({path, stream});
  return int(sources_.size());
}

bool FakeAudioBackend::exists(const std::string& path, std::string& error) {
  if (!missing.count(path)) return true;
  error = "no such file";
  return false;
}

void FakeAudioBackend::release(int source) { calls.push_back("release " + this->source(source)); }

// A long sound holds a few seconds of samples, a short one a fraction of a second.
size_t FakeAudioBackend::decodedBytes(int source) const { return longSounds.count(this->source(source)) ? 1 << 20 : 1 << 14; }

bool FakeAudioBackend::play(int c, int source, int loops, std::string& error) {
  if (source <= 0 || source > int(sources_.size())) {
    error = "unknown source";
    return false;
  }
  const Source& s = sources_[source - 1];
  calls.push_back("play " + std::to_string(c) + " " + s.path + " loops " + std::to_string(loops));
  // One stream at a time, as in the real mixer; the cleared channel keeps its volume.
  if (s.stream)
    for (auto& ch : channels_)
      if (ch.stream) ch = Channel{.volume = ch.volume};
  auto& ch = channels_.at(c - 1);
  ch = Channel{s.path, loops, s.stream, false, ch.volume};
  std::erase(finished_, c);
  return true;
}

void FakeAudioBackend::stop(int c) {
  calls.push_back("stop " + std::to_string(c));
  auto& ch = channels_.at(c - 1);
  ch = Channel{.volume = ch.volume};
  std::erase(finished_, c);
}

void FakeAudioBackend::pause(int c) {
  calls.push_back("pause " + std::to_string(c));
  channels_.at(c - 1).paused = true;
}

void FakeAudioBackend::resume(int c) {
  calls.push_back("resume " + std::to_string(c));
  channels_.at(c - 1).paused = false;
}

void FakeAudioBackend::finish(int c) {
  auto& ch = channels_.at(c - 1);
  // An idle channel has nothing to end, so no finish is queued.
  if (ch.path.empty()) return;
  ch = Channel{.volume = ch.volume};
  finished_.push_back(c);
}

std::vector<int> FakeAudioBackend::takeFinished() { return std::exchange(finished_, {}); }

FakeAudioBackend& installFakeAudio(Audio& audio) {
  auto fake = std::make_unique<FakeAudioBackend>();
  // Taken before the move; it is valid only while Audio keeps this backend.
  auto& ref = *fake;
  audio.useBackend(std::move(fake));
  return ref;
}

}  // namespace engine
