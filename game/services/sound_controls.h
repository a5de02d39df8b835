#pragma once
// The one front end to audio: named effects on rotating channels, two-part sequences,
// loops handed to the caller, and the background music with its volume steps. One switch
// turns every effect off. Channel plan: 1 music, 2 to 6 loops, 7 sequences, 8 to 32
// one-shot effects taken in turn (after 32 the turn goes back to 12).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"

namespace game {

// Effect name to sound file (resource path), in registration order.
using EffectMap = std::vector<std::pair<std::string, std::string>>;

// The 43 effects every scene may play, registered once at start.
const EffectMap& commonEffects();
// "Assets/Quorvel/sounds/music.mp3"

class SoundControls {
 public:
  static constexpr int kMusicChannel = 1, kSequenceChannel = 7;
  static constexpr int kFirstEffectChannel = 8, kLastEffectChannel = 32, kEffectTurnBack = 12;
  static constexpr double kEffectVolume = 0.9, kMusicVolume = 0.3, kMusicFadeInMs = 5000;
  static constexpr double kLowMusic = 0.15, kHighMusic = 0.4, kMusicStepMs = 500;

  // `onSwitch` hears enable_sounds and disable_sounds ("on", "off"): start-up saves the
  // preference and sets the global.
  SoundControls(engine::Audio& audio, std::function<void(const std::string&)> onSwitch = {});

  void construct();
  void prepare_effect(const EffectMap& effects);
  void play_effect(const std::string& name);
  void play_effect_single(const std::string& name);
  void play_effect_with_volume(const std::string& name, double volume);
  void play_effectseq(const std::pair<std::string, std::string>& names);
  // The loop's channel, or nothing when sounds are off.
  std::optional<int> play_loop(const std::string& name);
  void stop_loop(std::optional<int> channel);
  std::optional<int> play_loop2(const std::string& name);
  void stop_loop2(std::optional<int> channel) { stop_loop(channel); }
  int get_channel() const { return loopChannel_; }

  void play_music(std::optional<std::string> path = std::nullopt);
  void set_stream(std::optional<std::string> path) { currentMusicPath_ = std::move(path); }
  void stop_music();
  void decrease_music();
  void increase_music();
  void enable_sounds();
  void disable_sounds();

  void dispose_sounds(const std::vector<std::string>& names);
  void dispose_added_sounds();
  void dispose();

  bool soundsEnabled() const { return soundsEnabled_; }
  int effectChannel() const { return effectChannel_; }
  const std::optional<std::string>& playingSingleEffect() const { return playingSingle_; }
  const std::optional<std::string>& currentMusicPath() const { return currentMusicPath_; }
  bool isRegistered(const std::string& name) const { return effectRegistry_.count(name) != 0; }

  // A one-shot effect or the second part of a sequence ended.
  engine::Signal<> onSoundComplete;

 private:
  void playOneShot(const std::string& name, double volume, bool single);
  std::optional<int> playLoopOn(const std::string& name, int lowest);
  void stepMusicTo(double volume);

  engine::Audio& audio_;
  std::function<void(const std::string&)> onSwitch_;
  engine::Owner life_;
  std::map<std::string, engine::SoundPtr> effectRegistry_;
  bool soundsEnabled_ = true;
  int effectChannel_ = kFirstEffectChannel;
  int loopChannel_ = 2;
  std::optional<std::string> playingSingle_;
  std::optional<std::string> currentMusicPath_;
  engine::SoundPtr music_;
  int sequence_ = 0;  // the current generation of channel 7; an older one's second part never starts
};

}  // namespace game
