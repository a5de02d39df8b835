/*
 * Turns play, fade and stop requests into calls on one AudioBackend and keeps the channel state
 * that decides what is heard. Playing picks a channel, cuts what holds it, decodes the sound if
 * needed, sends the starting volume and only then starts the mixer. A cut and a natural finish
 * both go through end(), which frees the channel and queues the completion callback. Each frame
 * onFrame() collects finishes, moves fades, sends changed volumes and lastly runs the queued
 * callbacks. For a cut, the backend must stop the channel before end(), because end() may release
 * the samples.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include "engine/audio/sdl_backend.h"
#include "engine/core/log.h"

namespace engine {

double Audio::Ramp::at(double now) const {
  // A zero length would divide by zero below, so it counts as already arrived. Otherwise a ramp
  // from 1 to 0 begun at 1000 over 500 ms gives 0.5 at 1250.
  if (lengthMs <= 0) return to;
  double t = std::clamp((now - startMs) / lengthMs, 0.0, 1.0);
  return from + (to - from) * t;
}

Audio::Audio(App& app) : app_(app) {
  app.addPhaseHook(Phase::Timers, [this] { onFrame(); }, life_.token());
  // Fades move every frame; a sound that ended is reported in the next one (the mixer
  // wakes the loop when it ends one).
  app.addDueQuery([this] { return busy() ? app_.clock().now() : App::kNever; }, life_.token());
}

// Paused channels don't count: their fades stand still, so they need not keep the loop awake.
bool Audio::busy() const {
  if (!endings_.empty()) return true;
  for (const Channel& ch : channels_)
    if (!ch.paused && (ch.fade.active || ch.fadeIn.active)) return true;
  return false;
}

// Uses backend_ directly, since backend() would create a mixer just to shut it down. Completions
// still queued are dropped without running.
Audio::~Audio() {
  if (!backend_) return;
  for (int c = 1; c <= kChannels; ++c)
    if (channels_[c - 1].sound) backend_->stop(c);
  for (auto& cache : sounds_)
    for (auto& [path, sound] : cache)
      if (sound->decoded()) backend_->release(std::exchange(sound->id_, 0));
}

// Source ids mean something only to the mixer that gave them, so they are released and zeroed
// before the swap. Channels return to volume 1 and pending callbacks are dropped; the master
// volume and the reserved count stay.
void Audio::useBackend(std::unique_ptr<AudioBackend> backend) {
  if (backend_) {
    for (int c = 1; c <= kChannels; ++c)
      if (channels_[c - 1].sound) backend_->stop(c);
    for (auto& cache : sounds_)
      for (auto& [path, sound] : cache)
        if (sound->decoded()) backend_->release(std::exchange(sound->id_, 0));
  }
  for (auto& cache : sounds_) cache.clear();
  for (auto& ch : channels_) ch = Channel{};
  endings_.clear();
  backend_ = std::move(backend);
}

AudioBackend& Audio::backend() {
  if (!backend_) backend_ = std::make_unique<SdlAudioBackend>();
  return *backend_;
}

SoundPtr Audio::loadSound(const std::string& path) { return load(path, false); }
SoundPtr Audio::loadStream(const std::string& path) { return load(path, true); }

SoundPtr Audio::load(const std::string& path, bool stream) {
  auto& cache = sounds_[stream ? 1 : 0];
  // Failed loads are cached too, so asking again returns the same silent Sound without a second
  // log line until it is released.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto sound = std::make_shared<Sound>();
  sound->path_ = path;
  sound->stream_ = stream;
  // A missing device was reported once when it failed to open.
  if (!backend().available()) {
    sound->gone_ = true;
  } else {
    // A stream only opens its file; a sound waits to be decoded until it first plays.
    std::string error;
    const std::string full = fullPath(path);
    bool found = stream ? (sound->id_ = backend().loadStream(full, error)) != 0 : backend().exists(full, error);
    if (!found) {
      // Opening a stream may be what reveals that there is no device; available() has then turned
      // false and the backend has already logged it.
      if (backend().available()) logLine("audio: cannot load " + path + ": " + error);
      sound->gone_ = true;
    }
  }
  cache.emplace(path, sound);
  return sound;
}

std::string Audio::fullPath(const std::string& path) const {
  const std::string& root = app_.config().resourceDir;
  return !path.empty() && path.front() != '/' && !root.empty() ? root + "/" + path : path;
}

bool Audio::decode(Sound& sound) {
  if (sound.decoded()) return true;
  std::string error;
  sound.id_ = backend().loadSound(fullPath(sound.path_), error);
  if (sound.decoded()) return true;
  if (backend().available()) logLine("audio: cannot load " + sound.path_ + ": " + error);  // else said once
  sound.gone_ = true;
  return false;
}

void Audio::release(const SoundPtr& sound) {
  if (!sound) return;
  for (int c = 1; c <= kChannels; ++c)
    if (channels_[c - 1].sound == sound) stop(c);
  // Checked after the stops, because end() may already have released a long sound's samples.
  if (sound->decoded()) backend().release(std::exchange(sound->id_, 0));
  sound->gone_ = true;
  auto& cache = sounds_[sound->stream_ ? 1 : 0];
  // The path may have been loaded anew since this Sound was released; comparing pointers keeps an
  // old handle from evicting the newer entry.
  if (auto it = cache.find(sound->path_); it != cache.end() && it->second == sound) cache.erase(it);
}

Audio::Channel* Audio::channelAt(int channel, const char* what) {
  if (channel >= 1 && channel <= kChannels) return &channels_[channel - 1];
  logLine("audio: no channel " + std::to_string(channel) + " to " + what + " (channels are 1 to 32)");
  return nullptr;
}

// The cuts come before decoding and starting, so a play that fails at either step has still ended
// the earlier sound. Its own onComplete then never runs, as the channel takes it over only after a
// successful start.
int Audio::play(const SoundPtr& sound, PlayOptions options) {
  if (!sound || !sound->loaded()) return kNoChannel;
  int c = options.channel == 0 ? freeChannel() : options.channel;
  if (c == kNoChannel) return kNoChannel;
  Channel* ch = channelAt(c, "play on");
  if (!ch) return kNoChannel;
  if (ch->sound) {
    backend().stop(c);
    end(c, false);
  }
  // The mixer has one stream voice: a new stream cuts the old one.
  if (sound->isStream())
    for (int o = 1; o <= kChannels; ++o)
      if (channels_[o - 1].sound && channels_[o - 1].sound->isStream()) stop(o);
  // After the cuts above, which may have let go of this very sound's samples.
  if (!decode(*sound)) return kNoChannel;
  double now = app_.clock().now();
  ch->fadeIn = options.fadeInMs > 0 ? Ramp{true, 0, 1, now, options.fadeInMs} : Ramp{};
  applyVolume(c, true);  // before it starts, so a fade-in begins silent
  std::string error;
  if (!backend().play(c, sound->id_, options.loops, error)) {
    logLine("audio: cannot play " + sound->path() + ": " + error);
    // Otherwise the idle channel's fade-in would keep busy() true until it ran out.
    ch->fadeIn = {};
    return kNoChannel;
  }
  ch->sound = sound;
  ch->paused = false;
  ch->onComplete = std::move(options.onComplete);
  ch->owner = std::move(options.owner);
  return c;
}

// Frees the channel's state; the mixer's side must already be silent. The callback is queued
// rather than called, so it cannot change channels while they are being worked on.
void Audio::end(int channel, bool completed) {
  Channel& ch = channels_[channel - 1];
  if (!ch.sound) return;
  if (ch.onComplete) endings_.push_back({std::move(ch.onComplete), ch.owner, {channel, completed, ch.sound}});
  SoundPtr ended = std::move(ch.sound);
  // The channel must let go first, or the search below would find the sound still in use. The same
  // sound on another channel keeps its samples.
  ch.sound = nullptr;
  // A long sound lets go of its samples once nothing plays it; it decodes again when asked.
  if (!ended->isStream() && ended->decoded() && backend().decodedBytes(ended->id_) > kKeepDecodedBytes &&
      std::none_of(std::begin(channels_), std::end(channels_), [&](const Channel& c) { return c.sound == ended; }))
    backend().release(std::exchange(ended->id_, 0));
  ch.paused = false;
  ch.fadeIn = {};
  ch.onComplete = nullptr;
  ch.owner = {};
  // Only a fade-out is undone here. A fade from fadeVolume() belongs to the channel and runs on
  // after the sound ends.
  if (ch.stopAfterFade) {
    ch.stopAfterFade = false;
    ch.fade = {};
    ch.volume = ch.volumeAfterFade;
  }
}

void Audio::stop(int channel) {
  Channel* ch = channelAt(channel, "stop");
  if (!ch || !ch->sound) return;
  backend().stop(channel);
  end(channel, false);
}

void Audio::stopAll() {
  for (int c = 1; c <= kChannels; ++c) stop(c);
}

void Audio::pause(int channel) {
  Channel* ch = channelAt(channel, "pause");
  if (!ch || !ch->sound || ch->paused) return;
  backend().pause(channel);
  ch->paused = true;
  ch->pausedAtMs = app_.clock().now();
}

void Audio::pauseAll() {
  for (int c = 1; c <= kChannels; ++c) pause(c);
}

void Audio::resume(int channel) {
  Channel* ch = channelAt(channel, "resume");
  if (!ch || !ch->sound || !ch->paused) return;
  backend().resume(channel);
  ch->paused = false;
  // Moves the fades' start by the time held: begun at 1000, paused at 1200 and resumed at 1700, a
  // fade now starts at 1500 and is still 200 ms in.
  double held = app_.clock().now() - ch->pausedAtMs;
  ch->fade.startMs += held;
  ch->fadeIn.startMs += held;
}

void Audio::resumeAll() {
  for (int c = 1; c <= kChannels; ++c) resume(c);
}

bool Audio::isPlaying(int channel) const {
  return channel >= 1 && channel <= kChannels && channels_[channel - 1].sound != nullptr;
}
bool Audio::isPaused(int channel) const { return isPlaying(channel) && channels_[channel - 1].paused; }

void Audio::reserveChannels(int n) { reserved_ = std::clamp(n, 0, kChannels); }

int Audio::freeChannel() const {
  // With 3 reserved the search begins at channel 4; with all 32 reserved it finds none.
  for (int c = reserved_ + 1; c <= kChannels; ++c)
    if (!channels_[c - 1].sound) return c;
  return kNoChannel;
}

void Audio::setVolume(int channel, double volume) {
  Channel* ch = channelAt(channel, "set the volume of");
  if (!ch) return;
  ch->volume = std::clamp(volume, 0.0, 1.0);
  // This also calls off a running fade-out, so its sound plays on.
  ch->fade = {};
  ch->stopAfterFade = false;
  applyVolume(channel);
}

double Audio::volume(int channel) const {
  return channel >= 1 && channel <= kChannels ? channels_[channel - 1].volume : 0;
}

void Audio::setMasterVolume(double volume) {
  master_ = std::clamp(volume, 0.0, 1.0);
  for (int c = 1; c <= kChannels; ++c) applyVolume(c);
}

void Audio::fadeVolume(int channel, double target, double ms) {
  Channel* ch = channelAt(channel, "fade");
  if (!ch) return;
  if (ms <= 0) return setVolume(channel, target);
  ch->fade = {true, ch->volume, std::clamp(target, 0.0, 1.0), app_.clock().now(), ms};
  ch->stopAfterFade = false;
}

void Audio::fadeOut(int channel, double ms) {
  Channel* ch = channelAt(channel, "fade out");
  if (!ch || !ch->sound) return;
  if (ms <= 0) return stop(channel);
  // A second fade-out during the first must not save the half-faded volume: begun at 0.8 and
  // repeated at 0.3, it still puts back 0.8.
  if (!ch->stopAfterFade) ch->volumeAfterFade = ch->volume;
  ch->fade = {true, ch->volume, 0, app_.clock().now(), ms};
  ch->stopAfterFade = true;
}

void Audio::applyVolume(int channel, bool force) {
  if (!backend_) return;
  Channel& ch = channels_[channel - 1];
  double gain = ch.fadeIn.active ? ch.fadeIn.at(app_.clock().now()) : 1;
  double effective = master_ * ch.volume * gain;
  // Unchanged values are not sent again; `sent` starts at -1, which no volume equals, so the first
  // one goes out.
  if (!force && effective == ch.sent) return;
  backend_->setVolume(channel, effective);
  ch.sent = effective;
}

void Audio::onFrame() {
  if (!backend_) return;  // nothing was ever loaded
  double now = app_.clock().now();
  for (int c : backend_->takeFinished())
    if (c >= 1 && c <= kChannels) end(c, true);
  for (int c = 1; c <= kChannels; ++c) {
    Channel& ch = channels_[c - 1];
    if (ch.paused) continue;
    if (ch.fade.active) {
      ch.volume = ch.fade.at(now);
      if (ch.fade.done(now)) {
        ch.fade.active = false;
        if (ch.stopAfterFade) stop(c);  // also puts the volume back
      }
    }
    applyVolume(c);
    // Cleared after the volume is sent; a finished ramp gives 1, the same gain as no fade-in.
    if (ch.fadeIn.active && ch.fadeIn.done(now)) ch.fadeIn.active = false;
  }
  // Callbacks may play or stop sounds and so queue new endings; taking the list first leaves those
  // for the next frame.
  auto due = std::exchange(endings_, {});
  for (auto& e : due)
    if (e.owner.alive()) e.fn(e.event);
}

}  // namespace engine
