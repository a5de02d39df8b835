#pragma once
// Build settings (content area, scale and layout flags, palette, theme word) and the
// settings read from the preferences store at start. Pure rules here; start-up applies
// them to the globals.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/store/json_value.h"

namespace engine {
class DisplayObject;
class Preferences;
}  // namespace engine

namespace game {

// The build settings fixed by the screen's shape. All tests run on the aspect ratio in
// whole tenths, so that "exactly 1.3" and the rounding up cannot drift.
struct BuildSettings {
  int aspectTenths = 13;      // floor(10 × long side / short side)
  double aspectRatio = 1.3;   // aspectTenths / 10
  double contentFactor = 1.85;
  double globalScale = 1.25;
  std::string aspect = "sq";
  // Portrait terms: the short side is the landscape app's height, the long side its width.
  double shortSide = 547, longSide = 710.4;
};

// From the screen's pixel size (either orientation); a size without area counts as 4:3
// (with one console line).
BuildSettings buildSettingsFor(int pixelWidth, int pixelHeight);

// The window size nearest the asked one that keeps 4:3 or wider (landscape): a narrower
// one gets wider.
struct WindowSize {
  int width, height;
};
WindowSize atLeastFourThree(int width, int height);

inline const std::vector<std::string>& paletteColors() {
  static const std::vector<std::string> colors = {"8229b0", "00d000", "d70000", "f13bd6", "05bdd8",
                                                  "1515e0", "e1e10f", "f56606", "5f3408", "040404"};
  return colors;
}
inline constexpr std::string_view kLanguagePackMarker = "pufferfish.mp3";

// One row of the device-locale table.
struct LocaleLanguage {
  std::string_view code, language, language_name;
};
std::span<const LocaleLanguage> languageByLocale();
// The row of a locale language code ("ru"), or nothing.
std::optional<LocaleLanguage> localeLanguageFor(std::string_view code);

// The jigsaw's options, each from the preference of the same name, on unless stored off.
struct Config {
  bool music = true, sound = true, overlay = true, border = true, autosnap = true, hint = true;
};
Config readConfig(const engine::Preferences& preference);

struct GridSize {
  std::string label;
  int x, y;
  double node, lscalex;
};
const std::vector<GridSize>& possibleSizes();
// The five grids of the earlier start-up script, "3x2" first (the jigsaw's size picker).
const std::vector<GridSize>& sizeConf();
// The grid of `grids` the stored label names; the first for an unset or unknown label
// ("3x3" of possible_sizes).
GridSize selectGridSize(const std::optional<engine::JsonValue>& storedLabel,
                        const std::vector<GridSize>& grids = possibleSizes());

// The stored text of a key, or nothing when unset; a value of another kind counts as
// unset, with one console line.
std::optional<std::string> storedText(const engine::Preferences& preference, std::string_view key);

// "hard" only for exactly "hard".
std::string difficultyFrom(const std::optional<std::string>& stored);

// The install time in seconds: the stored one, else `nowSeconds`, saved once.
double recordInstallTime(engine::Preferences& preference, double nowSeconds);

// A random item sound number, 1 to 18; the arguments callers pass play no part.
int get_dino_sound();

// Whether screens move edge controls 20 units inwards: iOS with a ratio above 1.5.
bool IsiPhone(std::string_view platformName, const BuildSettings& settings);

struct Rgb {
  double r = 1, g = 1, b = 1;  // fractions 0..1
};

// An object whose text has a colour of its own besides its fill (a styled label, whose
// shadow keeps its colour). A plain text's fill is its text colour.
class TextColored {
 public:
  virtual ~TextColored() = default;
  virtual void setTextColor(const engine::Color& color) = 0;
};

// Moves the object's text colour (its fill when it has none) from one colour to another:
// a progress value tweened from 0 to 1 after the delay, the colour from + progress ×
// (to − from) at each step. The progress lives on an object of its own, so cancelling the
// object's tweens leaves it running; it ends with the object and with `owner` when one is
// given. Answers the tween, or 0 for an object not held by a handle.
uint64_t fromtocolor(engine::DisplayObject& object, Rgb from = {1, 1, 1}, Rgb to = {0, 0, 0}, double time = 1000,
                     double delay = 0, std::string easing = "linear", engine::OwnerToken owner = {});

}  // namespace game
