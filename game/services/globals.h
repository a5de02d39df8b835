#pragma once
// The game's globals: every service and setting the scenes read directly, under their
// documented names, created in start-up order (see startup.h). One per app, held as an
// app service, so a test's fresh app starts from fresh globals.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "game/letters/letter_table.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "game/services/back_button.h"
#include "game/services/device.h"
#include "game/services/director.h"
#include "game/services/download_manager.h"
#include "game/services/localization.h"
#include "game/services/overlay.h"
#include "game/services/settings.h"
#include "game/services/sound_controls.h"
#include "game/services/startup_script.h"
#include "game/services/theme_paths.h"

namespace engine {
class App;
class AdsLibrary;
class Preferences;
}  // namespace engine

namespace game {

struct Globals {
  explicit Globals(engine::App& app);
  ~Globals();
  Globals(const Globals&) = delete;
  Globals& operator=(const Globals&) = delete;

  engine::App& app;
  bool started = false;
  StartupScript script;  // the start-up sequence, or the earlier script's differences
  engine::Owner life;    // owns the globals' own listeners

  // Build settings.
  double aspectRatio = 1.3;
  double globalScale = 1.25;  // the privacy page sets 1 for the rest of the run
  std::string aspect = "sq";
  std::vector<std::string> colors = paletteColors();
  std::string current_teheme{kThemeWord};
  std::string first_file{kLanguagePackMarker};

  // Services, in the order start-up makes them.
  std::unique_ptr<engine::Preferences> preference;
  std::unique_ptr<Localization> localization;
  std::unique_ptr<SoundControls> sound_controls;
  std::unique_ptr<DownloadManager> download_manager;
  std::unique_ptr<Navigator> Director;
  std::unique_ptr<BackKeyStack> backbutton;
  DeviceFacts device;
  std::unique_ptr<TimedWaits> Overlay;
  std::unique_ptr<engine::AdsLibrary> adsLibrary;  // the native library, when there is one
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<AdsFacade> ads;
  AdPacing adPacing;

  // Settings.
  Config config;
  double loffsetx = 0, roffsetx = 0, yoffset = 10, lscalex = 0.65;  // the jigsaw rewrites three
  std::vector<GridSize> possible_sizes;
  std::vector<GridSize> size_conf;  // the earlier script's grids instead
  GridSize selected_size;
  std::optional<std::string> music;  // "on", "off" or unset
  std::string sound = "on";
  std::string dificulty = "easy";
  std::string language = "English";
  std::string language_name = "English";
  std::filesystem::path lang_dir;
  std::string lang_path;
  std::span<const LetterRow> letters_to_code = latinLetters();
  double installTime = 0;

  // The page of the letter last tapped in the letter picker: unset at start, kept for the
  // run (the documented name without the leading underscore that C++ reserves).
  std::optional<int> G_SLIDE_INDEX;
};

// The running app's globals.
Globals& globals();

// Picks a language everywhere at once: language, language_name, lang_path (the earlier
// script keeps the start language's), letters_to_code and the alphabet; saved in the
// preferences when asked.
enum class SaveChoice { Save, DontSave };
void setLanguage(Globals& g, const LanguageEntry& entry, SaveChoice save);

// IsiPhone for the running device: iOS with an aspect ratio above 1.5.
bool IsiPhone(const Globals& g);

// The current language's cheer names, or nothing without a cheer list. Resets lang_path
// to the current language's speech folder first (the earlier script reads it as it is).
std::optional<std::vector<std::string>> get_random_cheer();

}  // namespace game
