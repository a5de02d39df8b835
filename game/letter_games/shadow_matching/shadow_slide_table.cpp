/*
 * Turns the "shadow_slides" table of a theme's configuration into slide records, checking each
 * entry as it goes. shadowSlideCount() and readShadowSlide() both reach the table through
 * slidesOf() and recognise a slide by shadowSlideNumber(), so they agree on what counts as one. A
 * bad item costs just itself: readItem() logs the reason and gives nothing, and the rest of the
 * slide is still read. No state is kept between calls.
 */
#include "game/letter_games/shadow_matching/shadow_slide_table.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/store/files.h"
#include "engine/store/number_text.h"

namespace game {
namespace {

constexpr std::string_view kSlidePrefix = "slide";

// The pointer leads into themeConf itself, so it lasts no longer than that value; a missing or
// non-object table gives null.
const engine::JsonValue* slidesOf(const engine::JsonValue& themeConf) {
  if (!themeConf.is_object()) return nullptr;
  auto it = themeConf.find("shadow_slides");
  return it != themeConf.end() && it->is_object() ? &*it : nullptr;
}

// "1.png": a plain stem and a plain extension, so that it stays inside the slide's folder.
bool plainPictureName(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot != std::string_view::npos && engine::isPlainFileName(name.substr(0, dot)) &&
         engine::isPlainFileName(name.substr(dot + 1));
}

// With the replace handler dump() substitutes invalid UTF-8; the default handler would throw in
// the middle of logging.
std::string what(const engine::JsonValue& v) {
  return engine::clipped(v.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace));
}

std::optional<ShadowSlideItem> readItem(const std::string& slide, const std::string& key, const engine::JsonValue& v) {
  const std::string origin = "shadow matching: " + slide + " item " + engine::quoted(key);
  if (!v.is_object()) {
    engine::logLine(origin + " is not a table; left out");
    return std::nullopt;
  }
  ShadowSlideItem item{.key = key};
  auto name = v.find("name");
  if (name == v.end() || !name->is_string() || !plainPictureName(name->get<std::string>())) {
    engine::logLine(origin + " names no picture file; left out");
    return std::nullopt;
  }
  item.name = name->get<std::string>();
  // Sizes must be above zero, while x, y and layer may be zero or negative. The item stays local
  // until all five are read, so a half-filled one never gets out.
  const struct {
    const char* field;
    double* into;
    bool positive;
  } numbers[] = {{"x", &item.x, false}, {"y", &item.y, false}, {"w", &item.w, true},
                 {"h", &item.h, true},  {"layer", &item.layer, false}};
  for (const auto& n : numbers) {
    auto f = v.find(n.field);
    auto number = f == v.end() ? std::nullopt : engine::numberText(*f);
    if (!number || (n.positive && number->value <= 0)) {
      engine::logLine(origin + ": " + n.field + " is " + (f == v.end() ? std::string("missing") : what(*f)) +
                      ", not a" + (n.positive ? " size" : " number") + "; left out");
      return std::nullopt;
    }
    *n.into = number->value;
  }
  return item;
}

}  // namespace

// The pointer leads into items and is good until that vector changes; an unknown key gives null.
const ShadowSlideItem* ShadowSlideConfig::find(std::string_view key) const {
  for (const auto& item : items)
    if (item.key == key) return &item;
  return nullptr;
}

std::string shadowSlideName(int number) { return std::string(kSlidePrefix) + std::to_string(number); }

std::optional<int> shadowSlideNumber(std::string_view slideName) {
  if (slideName.substr(0, kSlidePrefix.size()) != kSlidePrefix) return std::nullopt;
  const std::string_view digits = slideName.substr(kSlidePrefix.size());
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest of the name has to be one number: "slide12b" stops short of the end, "slide0"
  // and "slide-3" fall below 1, and a number too large for int comes back as an error.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || n < 1) return std::nullopt;
  return n;
}

// Counts names without looking at which numbers they carry. The chooser makes pages 1 to this
// count, so the numbering has to run without gaps.
int shadowSlideCount(const engine::JsonValue& themeConf) {
  const auto* slides = slidesOf(themeConf);
  int count = 0;
  if (slides)
    for (const auto& [name, slide] : slides->items())
      if (shadowSlideNumber(name)) ++count;
  return count;
}

std::optional<ShadowSlideConfig> readShadowSlide(const engine::JsonValue& themeConf, int number) {
  const auto* slides = slidesOf(themeConf);
  if (!slides) return std::nullopt;
  for (const auto& [name, slide] : slides->items()) {
    if (shadowSlideNumber(name) != number) continue;
    ShadowSlideConfig config{.slideName = shadowSlideName(number)};
    // A slide that exists but is malformed comes back as an empty config, which keeps it apart
    // from the nothing returned for a number no slide carries.
    if (!slide.is_object()) {
      engine::logLine("shadow matching: " + name + " is not a table of items; it shows nothing");
      return config;
    }
    for (const auto& [key, entry] : slide.items()) {
      // A bad background costs just the picture: the items are still read, and the continue keeps
      // this entry out of them.
      if (key == kBackgroundEntry) {
        auto file = entry.is_object() ? entry.find("name") : entry.end();
        if (entry.is_object() && file != entry.end() && file->is_string() && plainPictureName(file->get<std::string>()))
          config.background = file->get<std::string>();
        else
          engine::logLine("shadow matching: " + name + " names no background picture; it shows none");
        continue;
      }
      if (auto item = readItem(name, key, entry)) config.items.push_back(std::move(*item));
    }
    return config;
  }
  return std::nullopt;
}

}  // namespace game
