/*
 * Builds the global state of one launch in a fixed order: engine services, then the globals, then
 * the objects and settings stored in them, and last the first scene. Later steps read what earlier
 * ones stored, for instance the preferences before any setting and the language before its
 * download, so moving a step means checking what it reads. The helpers above startup settle screen
 * shape, language and speech folder, each with a fallback for a missing or unusable value.
 */
#include "game/services/startup.h"

#include <chrono>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/ads_library.h"
#include "engine/platform/native_dialogs.h"
#include "engine/platform/system_facts.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/folders.h"
#include "engine/store/preferences.h"
#include "game/services/globals.h"
#include "game/services/performance_watch.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

double calendarSecondsNow() {
  using namespace std::chrono;
  // The cast to seconds drops the fraction, so the result is a whole number held in a double.
  return double(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

void applyBuildSettings(Globals& g, const StartupOptions& o) {
  auto& facts = g.app.service<engine::SystemFacts>();
  // Width and height fall back one by one from the option to the system's value. If either is
  // still 0, both come from the content size, so the ratio never mixes a content side with a
  // screen side.
  int w = o.pixelWidth ? o.pixelWidth : facts.pixelWidth();
  int h = o.pixelHeight ? o.pixelHeight : facts.pixelHeight();
  if (!w || !h) w = int(g.app.config().contentWidth), h = int(g.app.config().contentHeight);
  BuildSettings b = buildSettingsFor(w, h);
  g.aspectRatio = b.aspectRatio;
  g.globalScale = b.globalScale;
  g.aspect = b.aspect;
}

// The stored language when it is one of the list; one console line when it is not.
std::optional<LanguageEntry> storedLanguage(Globals& g) {
  auto stored = storedText(*g.preference, "language");
  if (!stored) return std::nullopt;
  auto entry = g.localization->entryFor(*stored);
  if (!entry) {
    engine::logLine("settings: stored language " + engine::quoted(*stored) + " is not in the language list; using the device locale");
    return std::nullopt;
  }
  // The stored display name replaces the list's own, but only once the language itself has been
  // found in the list.
  if (auto name = storedText(*g.preference, "language_name")) entry->value = *name;
  return entry;
}

// The device locale's language; "English" when the locale has no row or its language no
// speech folder, so no game shows an empty alphabet. Never saved.
LanguageEntry localeLanguage(Globals& g) {
  std::string code = g.app.service<engine::SystemFacts>().localeLanguage();
  auto row = localeLanguageFor(code);
  // A row alone is not enough: the language must also be in the localization's list. Only a row
  // that fails this is logged; a locale without a row goes to English silently.
  if (row && g.localization->entryFor(row->language)) return {std::string(row->language), std::string(row->language_name)};
  if (row) engine::logLine("settings: no speech for " + std::string(row->language) + "; using English");
  return {"English", "English"};
}

// A relative folder path ending in "/" that never climbs out of its base.
bool isFolderPath(const std::string& path) {
  // The required final slash also makes the loop work: each find succeeds, so end is never npos.
  if (path.empty() || path.front() == '/' || path.back() != '/') return false;
  // Takes one part between slashes at a time. "ab/c/" gives "ab" (start 0, end 2) and "c" (start
  // 3, end 4), then start is 5, the size, and the loop ends. "ab//" fails on its empty part.
  for (size_t start = 0; start < path.size();) {
    size_t end = path.find('/', start);
    std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

void readLangPath(Globals& g) {
  // Anything but exactly "temp", an unset key included, means the resource folder.
  g.lang_dir = storedText(*g.preference, "lang_dir") == "temp" ? engine::temporaryDir() : engine::resourceDir();
  auto stored = storedText(*g.preference, "lang_path");
  // An unset or refused path leaves g.lang_path as it was.
  if (!stored) return;
  if (!isFolderPath(*stored)) {
    engine::logLine("settings: stored lang_path " + engine::quoted(*stored) + " is no folder inside the speech data; ignored");
    return;
  }
  g.lang_path = *stored;
}

}  // namespace

Globals& startup(engine::App& app, const StartupOptions& o) {
  // The engine's services first, so that they outlive the globals.
  auto& dialogs = app.service<engine::NativeDialogs>();
  auto& facts = app.service<engine::SystemFacts>();
  auto& input = app.service<engine::Input>();
  auto& scenes = app.service<engine::SceneManager>();
  // This and the next two are asked for only so that they exist before the globals do.
  app.service<engine::Timers>();
  app.service<engine::Audio>();
  app.service<engine::Tweens>();
  Globals& g = app.service<Globals>();
  if (g.started) {
    engine::logLine("startup: already started");
    return g;
  }
  // Set before the work begins, so a call made while start-up is still running also returns at the
  // test above.
  g.started = true;
  g.script = o.earlierScript ? kEarlierScript : kStartupSequence;
  // A given time of 0 is used as it stands; only a negative one asks the clock. The same value
  // serves the seed and the install time.
  const double now = o.calendarSeconds >= 0 ? o.calendarSeconds : calendarSecondsNow();
  // Every launch draws anew; a test has seeded the generator already and keeps its seed.
  if (!engine::rng().seeded()) engine::rng().seed(uint32_t(now));
  applyBuildSettings(g, o);

  dialogs.setStatusBarHidden(true);
  // Must exist before the settings are read, and before the sound switch's callback, which saves
  // through it.
  g.preference = std::make_unique<engine::Preferences>(app);
  g.letters_to_code = latinLetters();

  g.localization = std::make_unique<Localization>();
  // The callback keeps the global and the stored preference in step whenever the switch is used.
  // It holds g by reference.
  g.sound_controls = std::make_unique<SoundControls>(app.service<engine::Audio>(), [&g](const std::string& state) {
    g.sound = state;
    g.preference->save({{"sound", state}});
  });
  g.download_manager = std::make_unique<DownloadManager>();
  g.Director = std::make_unique<Navigator>(scenes, dialogs);
  g.backbutton = std::make_unique<BackKeyStack>(app);
  g.device = deviceFactsFor(facts);
  g.Overlay = std::make_unique<TimedWaits>(app);
  g.backbutton->initlistener();

  g.config = readConfig(*g.preference);
  // Only the list the script names is filled; the size picked below comes from that same list.
  auto& grids = g.script.gridsFromSizeConf ? g.size_conf : g.possible_sizes;
  grids = g.script.gridsFromSizeConf ? sizeConf() : possibleSizes();
  g.selected_size = selectGridSize(g.preference->getValue("selected_size"), grids);
  app.setDefaultAnchor(0.5, 0.5);

  // Immersive mode after every system event and volume key; neither listener claims.
  input.addSystemListener([&dialogs](const engine::SystemEvent&) { dialogs.applyImmersiveMode(); }, g.life.token());
  input.addKeyListener(
      [&dialogs](engine::KeyEvent& e) {
        if (e.keyName == "volumeUp" || e.keyName == "volumeDown") dialogs.applyImmersiveMode();
        return false;
      },
      g.life.token());

  // Plain objects first, so g.ads and g.analytics are never null when no advert library opens. The
  // branches below replace them.
  g.ads = std::make_unique<AdsFacade>();
  g.analytics = std::make_unique<Analytics>();
  g.adsLibrary = engine::openAdsLibrary(app, {.fake = o.fakeAds});
  if (g.adsLibrary && g.script.adsAreTheLibrary) {
    g.adsLibrary->init();
    g.ads = std::make_unique<LibraryAds>(*g.adsLibrary);
    g.analytics = std::make_unique<Analytics>(g.adsLibrary.get());
  } else if (g.adsLibrary) {
    // Ads gets a function that reads the app's clock at each call, not a fixed time and not the
    // calendar time used above.
    auto ads = std::make_unique<Ads>(*g.adsLibrary, [&app] { return app.clock().now(); });
    ads->init();
    g.ads = std::move(ads);
    g.analytics = std::make_unique<Analytics>(g.adsLibrary.get());
  }

  g.sound_controls->construct();
  // Registration has to follow construct, which would empty the registry again.
  g.sound_controls->prepare_effect(g.script.sharedEffectsOnly ? sharedEffects() : commonEffects());

  g.music = storedText(*g.preference, "music");
  g.dificulty = difficultyFrom(storedText(*g.preference, "dificulty"));
  auto chosen = storedLanguage(g);

  // The music (and with it the audio device) starts once the first picture is up.
  if (g.music == "off")
    g.sound_controls->stop_music();
  else
    app.afterFrame([&g] { g.sound_controls->play_music(themeMusicPath()); }, g.life.token());

  // Agrees with the sound controls, whose switch starts on.
  g.sound = "on";
  // Not saved, so a language taken from the locale does not become a stored choice, and the next
  // launch looks at the device again.
  setLanguage(g, chosen ? *chosen : localeLanguage(g), SaveChoice::DontSave);
  // Has to follow setLanguage, so that the Latin table is the one that remains for this script.
  if (!g.script.letterTableFromLanguage) g.letters_to_code = latinLetters();
  readLangPath(g);
  g.download_manager->download_language(g.language);
  g.analytics->selectContent("app_level", "start");
  g.installTime = recordInstallTime(*g.preference, now);
  g.adPacing.houseAdAfterSeconds = g.script.houseAdAfterSeconds;
  if (o.performanceOverlay) PerformanceWatch::construct(app);

  // Comes last, so the scene finds every global in place. An empty name opens none.
  if (!o.firstScene.empty()) scenes.gotoScene(o.firstScene);
  return g;
}

}  // namespace game
