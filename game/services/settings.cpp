/*
 * Derives the game's settings from the screen size and the stored preferences, and runs colour
 * changes on display objects. Screen proportions are reduced to whole tenths, and scale, content
 * size and the later device check all rest on that number. Preference readers accept the expected
 * type or fall back to a default, mostly with a console line, so a damaged value does not stop the
 * game. A colour change runs as a tween on a helper object that writes each blended colour to its
 * target.
 */
#include "game/services/settings.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/object.h"
#include "engine/store/preferences.h"

namespace game {
namespace {

// Whole-number ceiling of num / den for positive values.
long long ceilDiv(long long num, long long den) { return (num + den - 1) / den; }

}  // namespace

BuildSettings buildSettingsFor(int pixelWidth, int pixelHeight) {
  // Sorting the sides makes portrait and landscape give the same settings.
  long long shortPx = std::min(pixelWidth, pixelHeight), longPx = std::max(pixelWidth, pixelHeight);
  if (shortPx <= 0) {
    engine::logLine("settings: screen of " + std::to_string(pixelWidth) + " x " + std::to_string(pixelHeight) +
                    " pixels has no area; taking 4:3");
    shortPx = 3, longPx = 4;
  }
  BuildSettings s;
  // Integer division cuts the ratio down to tenths: 1920 x 1080 gives 19200 / 1080 = 17, and 1024
  // x 768 gives 10240 / 768 = 13.
  const int t = int(10 * longPx / shortPx);
  // The factor in hundredths: the default, then exactly 1.3, then the open range 1.3 to 1.5.
  int factor = 95;
  s.globalScale = 1.25;
  if (t == 13) factor = 185;
  // In whole tenths the open range holds only 14; a ratio of 15 keeps the defaults.
  if (t > 13 && t < 15) factor = 100, s.globalScale = 1.15;
  s.aspectTenths = t;
  s.aspectRatio = t / 10.0;
  s.contentFactor = factor / 100.0;
  s.aspect = t > 15 ? "wi" : "sq";
  // 1.35 falls between two tenths: "above 1.35" is t >= 14, "below 1.35" is t <= 13.
  s.shortSide = t >= 14 ? 512 * factor / 100.0 : double(ceilDiv(384LL * factor * 10, 100LL * t));
  // One side is fixed by the factor and the other follows from t, rounded up. For t = 17 and
  // factor 95 the short side is 486.4 and the long side 826.88, so 827; for t = 13 and factor 185
  // the long side is 710.4 and the short side 546.5, so 547.
  s.longSide = t <= 13 ? 384 * factor / 100.0 : double(ceilDiv(512LL * factor * t, 1000));
  return s;
}

WindowSize atLeastFourThree(int width, int height) {
  if (width <= 0 || height <= 0) return {1024, 768};
  if (3LL * width >= 4LL * height) return {width, height};
  // Rounding up keeps the result from falling below 4:3: a height of 1000 needs 1333.3, so the
  // width becomes 1334, where 1333 would fail the test above.
  return {int(ceilDiv(4LL * height, 3)), height};
}

std::span<const LocaleLanguage> languageByLocale() {
  // Static, because the returned span only points at the rows and would dangle if they were local.
  static const LocaleLanguage rows[] = {
      {"en", "English", "English"},       {"af", "Afrikaans", "Afrikaans"},
      {"ar", "Arabic", "العربية"},        {"zh", "Chinese", "中国的"},
      {"da", "Danish", "Dansk"},          {"nl", "Dutch", "Nederlands"},
      {"fil", "Filipino", "Filipino"},    {"fi", "Finnish", "Suomi"},
      {"fr", "French", "Français"},       {"de", "German", "Deutsch"},
      {"el", "Greek", "ελληνικά"},        {"hi", "Hindi", "हिन्दी"},
      {"id", "Indonesian", "Bahasa Indonesia"}, {"it", "Italian", "Italiano"},
      {"ja", "Japanese", "にほんご"},     {"ko", "Korean", "한국의"},
      {"mk", "Macedonian", "Македонски"}, {"ms", "Malay", "هاس ملايو"},
      {"no", "Norwegian", "Norsk"},       {"pl", "Polish", "Polski"},
      {"pt", "Portuguese", "Português"},  {"ru", "Russian", "Русский"},
      {"sr", "Serbian", "Српски"},        {"es", "Spanish", "Español"},
      {"th", "Thai", "ไทย"},              {"tr", "Turkish", "Türk"},
      {"uk", "Ukrainian", "Український"}, {"vi", "Vietnamese", "Việtnam"},
  };
  return rows;
}

std::optional<LocaleLanguage> localeLanguageFor(std::string_view code) {
  // The code must match a row exactly, so one with a region such as "en-US" finds nothing and has
  // to be shortened by the caller.
  for (const auto& row : languageByLocale())
    if (row.code == code) return row;
  return std::nullopt;
}

std::optional<std::string> storedText(const engine::Preferences& preference, std::string_view key) {
  auto v = preference.getValue(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    engine::logLine("settings: preference " + engine::quoted(key) + " holds " + engine::clipped(v->dump()) + ", not a text; ignored");
    return std::nullopt;
  }
  return v->get<std::string>();
}

Config readConfig(const engine::Preferences& preference) {
  // "off" and false switch an option off; unset, "on" and true leave it on.
  auto on = [&](std::string_view key) {
    auto v = preference.getValue(key);
    if (!v) return true;
    if (v->is_boolean()) return v->get<bool>();
    // The comparison is exact: "Off" or the number 0 is logged below and leaves the option on.
    if (v->is_string() && (*v == "on" || *v == "off")) return *v == "on";
    engine::logLine("settings: preference " + engine::quoted(key) + " holds " + engine::clipped(v->dump()) + "; taken as on");
    return true;
  };
  // The values are positional, so their order has to follow the fields of Config.
  return {on("music"), on("sound"), on("overlay"), on("border"), on("autosnap"), on("hint")};
}

const std::vector<GridSize>& possibleSizes() {
  // The first entry is the fallback of selectGridSize. A label can carry other numbers in
  // sizeConf(), such as 3x3 with 0.35 here and 0.45 there, so the two lists are not
  // interchangeable.
  static const std::vector<GridSize> sizes = {
      {"3x3", 3, 3, 30, 0.35}, {"4x3", 4, 3, 30, 0.45}, {"4x4", 4, 4, 25, 0.45}, {"5x4", 5, 4, 25, 0.5}};
  return sizes;
}

const std::vector<GridSize>& sizeConf() {
  static const std::vector<GridSize> sizes = {{"3x2", 3, 2, 35, 0.35},
                                              {"3x3", 3, 3, 30, 0.45},
                                              {"4x3", 4, 3, 27.5, 0.55},
                                              {"4x4", 4, 4, 25, 0.65},
                                              {"5x4", 5, 4, 22.5, 0.7}};
  return sizes;
}

GridSize selectGridSize(const std::optional<engine::JsonValue>& storedLabel, const std::vector<GridSize>& sizes) {
  if (storedLabel && storedLabel->is_string())
    for (const auto& g : sizes)
      if (g.label == storedLabel->get<std::string>()) return g;
  // A missing, non-text or unknown label ends here. The list must not be empty, since front() on
  // an empty vector is undefined.
  return sizes.front();
}

std::string difficultyFrom(const std::optional<std::string>& stored) {
  return stored && *stored == "hard" ? "hard" : "easy";
}

double recordInstallTime(engine::Preferences& preference, double nowSeconds) {
  auto stored = preference.getValue("day_of_install");
  // A stored number wins, so later calls return the first recorded time and ignore nowSeconds.
  if (stored && stored->is_number()) return stored->get<double>();
  if (stored) engine::logLine("settings: preference \"day_of_install\" holds " + engine::clipped(stored->dump()) + "; recorded anew");
  preference.save({{"day_of_install", nowSeconds}});
  return nowSeconds;
}

int get_dino_sound() { return engine::rng().randint(1, 18); }

bool IsiPhone(std::string_view platformName, const BuildSettings& settings) {
  // Above 15 means a ratio of at least 1.6: a 16:9 screen has 17 and passes, a 4:3 screen has 13
  // and does not.
  return platformName == "iOS" && settings.aspectTenths > 15;
}

namespace {

// The progress of one colour change, kept apart from the coloured object's own tweens.
// Each step writes the colour it stands for; once the object is gone the change ends.
class ColorProgress : public engine::DisplayObject {
 public:
  // text is a plain pointer into the same object as target, so it may be used only while target_
  // can be locked.
  ColorProgress(engine::Handle<> target, TextColored* text, Rgb from, Rgb to)
      : target_(std::move(target)), text_(text), from_(from), to_(to) {}

  void set(engine::Prop p, double v) override {
    engine::DisplayObject::set(p, v);
    auto object = target_.lock();
    if (!object) {
      retireOwnership();  // the tween goes with it
      return;
    }
    // v is the share of the way from one colour to the other: from 0.2 to 1.0 at v = 0.25 gives
    // 0.4. Alpha is taken from the object, so a fade running beside the change is not overwritten.
    const engine::Color c{float(from_.r + v * (to_.r - from_.r)), float(from_.g + v * (to_.g - from_.g)),
                          float(from_.b + v * (to_.b - from_.b)), object->fill.a};
    if (text_)
      text_->setTextColor(c);
    else
      object->fill.r = c.r, object->fill.g = c.g, object->fill.b = c.b;
  }

 private:
  engine::Handle<> target_;
  TextColored* text_;  // the object itself, seen as a text, when it is one
  Rgb from_, to_;
};

}  // namespace

uint64_t fromtocolor(engine::DisplayObject& object, Rgb from, Rgb to, double time, double delay, std::string easing,
                     engine::OwnerToken owner) {
  // shared_from_this() below throws for an object that no shared pointer holds, so that case is
  // turned away here with 0 in place of a tween id.
  if (object.weak_from_this().expired() || object.removed()) {
    engine::logLine("settings: fromtocolor on \"" + object.name +
                    "\", which is not held by a handle or already removed; ignored");
    return 0;
  }
  // Decided once, here: a text colour when the object offers one, else the fill.
  auto progress = std::make_shared<ColorProgress>(engine::Handle<>(object.shared_from_this()),
                                                  dynamic_cast<TextColored*>(&object), from, to);
  progress->name = "colour of " + object.name;
  // Assigned directly and not through set(), so this writes no colour yet; the tween then takes X
  // from 0 to 1.
  progress->x = 0;
  // The tween receives the helper by reference, and progress is a local, so without the capture in
  // onComplete the helper would be destroyed on return. When no owner is given, the change is tied
  // to the object's own token.
  return engine::tweens().to(*progress, {.props = {{engine::Prop::X, 1}},
                                         .time = time,
                                         .delay = delay,
                                         .transition = engine::Easing(easing),
                                         // Holds the progress for as long as the tween runs.
                                         .onComplete = [progress](engine::DisplayObject&) {},
                                         .owner = owner.owned() ? owner : object.token()});
}

}  // namespace game
