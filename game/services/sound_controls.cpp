/*
 * Turns effect names into sounds on fixed channel numbers. prepare_effect has to register a name
 * before the play methods can find it; an unknown name stays silent. Single shots share
 * playOneShot and its channel turn, loops share playLoopOn and a turn of their own, and sequences
 * use one channel guarded by a generation number that play_music raises too. The switch is tested
 * when an effect starts, so it holds back new effects and leaves running ones alone.
 */
#include "game/services/sound_controls.h"
#include "game/services/theme_paths.h"

namespace game {

const EffectMap& commonEffects() {
  // Built on the first call and kept, so the returned reference stays valid for the rest of the
  // run.
  static const EffectMap effects = [] {
    EffectMap m;
    auto group = [&m](const std::string& folder, std::initializer_list<const char*> names) {
      for (const char* n : names) m.emplace_back(n, folder + n + ".mp3");
    };
    const std::string effects = "Assets/sounds/effects/";
    group(effects, {"baloon_pop", "slide", "swipe", "wrong", "button", "coverbox-open", "bubble-pop", "circle-come",
                    "buttons-click"});
    // Names whose file is not the name itself.
    m.emplace_back("break", effects + "elements-break.mp3");
    m.emplace_back("click", effects + "wood-click.mp3");
    m.emplace_back("aplause", effects + "applause/aplauz-2sec.mp3");
    m.emplace_back("piece_place", effects + "piece-put-right.mp3");
    m.emplace_back("piece_missplace", effects + "piece-back.mp3");
    group(themePath("sounds/Animations/"), {"appear1", "appear2", "appear3", "dance", "hello", "spin", "squeeze1",
                                                "squeeze2", "squeeze3", "move", "jump", "boink", "Show", "Hide"});
    group(themePath("sounds/"), {"pop", "piece-put-right", "piece-back"});
    group(themePath("Soup/Sounds/"), {"sip1", "sip2", "sip3", "spoon"});
    group("Assets/sounds/effects/memory/", {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"});
    return m;
  }();
  return effects;
}


SoundControls::SoundControls(engine::Audio& audio, std::function<void(const std::string&)> onSwitch)
    : audio_(audio), onSwitch_(std::move(onSwitch)) {
  // Every channel up to the first effect one is only ever asked for by number.
  audio_.reserveChannels(kFirstEffectChannel - 1);
}

// Empties the registry, so it belongs before prepare_effect; called later, it leaves every name
// unknown until it is registered again.
void SoundControls::construct() { effectRegistry_.clear(); }

void SoundControls::prepare_effect(const EffectMap& effects) {
  // Adds to what is registered; a name already present gets the newly loaded sound in place of its
  // old one.
  for (const auto& [name, path] : effects) effectRegistry_[name] = audio_.loadSound(path);
}

void SoundControls::playOneShot(const std::string& name, double volume, bool single) {
  if (!soundsEnabled_) return;
  // The guard compares names, so a single effect is held back only by itself. A different single
  // effect plays and takes over the guard.
  if (single && playingSingle_ == name) return;
  const int channel = effectChannel_;
  audio_.setVolume(channel, volume);
  auto it = effectRegistry_.find(name);
  // The guard is set only after play has answered a channel. Set earlier, it would stay on after a
  // failed start, with no sound whose end could clear it.
  if (it != effectRegistry_.end() &&
      audio_.play(it->second, {.channel = channel,
                               .onComplete =
                                   [this, single](const engine::SoundEnded&) {
                                     // Any single effect's end clears the guard, also an older one's.
                                     if (single) playingSingle_.reset();
                                     onSoundComplete.emit();
                                   },
                               .owner = life_.token()}) != engine::Audio::kNoChannel &&
      single)
    playingSingle_ = name;
  // The turn advances also for a name never registered.
  effectChannel_ = effectChannel_ >= kLastEffectChannel ? kEffectTurnBack : effectChannel_ + 1;
}

void SoundControls::play_effect(const std::string& name) { playOneShot(name, kEffectVolume, false); }
void SoundControls::play_effect_single(const std::string& name) { playOneShot(name, kEffectVolume, true); }
void SoundControls::play_effect_with_volume(const std::string& name, double volume) {
  playOneShot(name, volume, false);
}

void SoundControls::play_effectseq(const std::pair<std::string, std::string>& names) {
  if (!soundsEnabled_) return;
  // The number goes up before the stop, so a callback of the sequence being cut off already counts
  // as outdated.
  const int sequence = ++sequence_;
  audio_.stop(kSequenceChannel);  // a sequence still playing is cut off
  auto find = [this](const std::string& name) {
    auto it = effectRegistry_.find(name);
    return it == effectRegistry_.end() ? nullptr : it->second;
  };
  // Looked up now and carried by the callback. With an unknown second name the sequence ends after
  // its first part, and onSoundComplete stays silent.
  auto second = find(names.second);
  // Only a first part that played to its end goes on, and only while no stop-all, dispose
  // or newer sequence has come since.
  auto playSecond = [this, sequence, second](const engine::SoundEnded& ended) {
    if (!ended.completed || sequence != sequence_ || !second) return;
    audio_.play(second, {.channel = kSequenceChannel,
                         .onComplete = [this](const engine::SoundEnded&) { onSoundComplete.emit(); },
                         .owner = life_.token()});
  };
  // An unknown first name plays nothing, not even the second part, though the previous sequence
  // has been cut off by then.
  if (auto first = find(names.first))
    audio_.play(first, {.channel = kSequenceChannel, .onComplete = playSecond, .owner = life_.token()});
}

std::optional<int> SoundControls::playLoopOn(const std::string& name, int lowest) {
  if (!soundsEnabled_) return std::nullopt;
  // The counter starts at 2, so the first loop gets channel 3. After 6, play_loop goes on at 2 and
  // play_loop2 at 3. Both move the same counter, and it moves for an unregistered name too.
  loopChannel_ = loopChannel_ + 1 > 6 ? lowest : loopChannel_ + 1;
  auto it = effectRegistry_.find(name);
  if (it == effectRegistry_.end()) return std::nullopt;
  // The loop has no owner and no callback: it runs until stop_loop gets the channel answered here
  // or something else stops that channel, such as the stopAll in play_music.
  int channel = audio_.play(it->second, {.channel = loopChannel_, .loops = -1});
  if (channel == engine::Audio::kNoChannel) return std::nullopt;
  return channel;
}

std::optional<int> SoundControls::play_loop(const std::string& name) { return playLoopOn(name, 2); }
std::optional<int> SoundControls::play_loop2(const std::string& name) { return playLoopOn(name, 3); }

void SoundControls::stop_loop(std::optional<int> channel) {
  if (channel) audio_.stop(*channel);
}

void SoundControls::play_music(std::optional<std::string> path) {
  if (path == currentMusicPath_) return;  // also while paused; both absent count as equal
  // With no path given, the test above has shown that a remembered one exists, so reading
  // currentMusicPath_ below is valid in both cases.
  if (path) currentMusicPath_ = path;
  ++sequence_;  // a sequence is stopped with the rest
  audio_.stopAll();
  music_ = audio_.loadStream(*currentMusicPath_);
  // Brings the level back to 0.3, whatever step decrease_music or increase_music left on the
  // channel.
  audio_.setVolume(kMusicChannel, kMusicVolume);
  audio_.play(music_, {.channel = kMusicChannel, .loops = -1, .fadeInMs = kMusicFadeInMs});
}

// Pauses and keeps the remembered path, so play_music with that same path does not resume it;
// enable_sounds starts it anew.
void SoundControls::stop_music() { audio_.pause(kMusicChannel); }

// A paused channel holds its fades, and nobody hears a paused one's level change: it takes
// the new level at once.
void SoundControls::stepMusicTo(double volume) {
  if (audio_.isPaused(kMusicChannel))
    audio_.setVolume(kMusicChannel, volume);
  else
    audio_.fadeVolume(kMusicChannel, volume, kMusicStepMs);
}

void SoundControls::decrease_music() {
  if (soundsEnabled_) stepMusicTo(kLowMusic);
}

void SoundControls::increase_music() { stepMusicTo(kHighMusic); }

void SoundControls::enable_sounds() {
  soundsEnabled_ = true;
  // Without a path the remembered music is loaded again and starts from its beginning. When none
  // is remembered, nothing plays.
  play_music();
  if (onSwitch_) onSwitch_("on");
}

void SoundControls::disable_sounds() {
  soundsEnabled_ = false;
  stop_music();
  if (onSwitch_) onSwitch_("off");
}

void SoundControls::dispose_sounds(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    auto it = effectRegistry_.find(name);
    if (it == effectRegistry_.end()) continue;
    // Released through the iterator before the erase, which makes the iterator invalid.
    audio_.release(it->second);
    effectRegistry_.erase(it);
  }
}

void SoundControls::dispose_added_sounds() {
  for (auto& [name, sound] : effectRegistry_) audio_.release(sound);
  effectRegistry_.clear();
}

void SoundControls::dispose() {
  // The channel is stopped before its stream is released. The remembered path stays, so play_music
  // without a path can load the stream again.
  audio_.stop(kMusicChannel);
  if (music_) audio_.release(music_);
  music_.reset();
  dispose_added_sounds();
}

}  // namespace game
