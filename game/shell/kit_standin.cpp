/*
 * Draws named frames of the interface sheet and builds buttons, coloured labels and the footer row
 * from them. Frame names are turned into sheet numbers through the sheet's JSON, which
 * interfaceFrame loads on each call. The footer stacks these helpers: its buttons are
 * sheetButtons, its language label a styledText. Sound, music and the saved music setting are
 * reached through globals(), which must be set up before a footer is built or touched.
 */
#include "game/shell/kit_standin.h"

#include <cstdlib>
#include <map>

#include "engine/core/log.h"
#include "engine/gfx/image_sheet.h"
#include "engine/input/events.h"
#include "engine/store/data_units.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/preferences.h"
#include "game/shell/globals.h"

namespace game::standin {
namespace {

constexpr const char* kSheet = "Assets/Interface/ui";

struct NamedSheet {
  engine::ImageSheetPtr sheet;
  std::map<std::string, int> numbers;
};

// When the JSON cannot be read, the result has a null sheet and no numbers, and interfaceFrame
// takes that as the sign to draw an empty image.
NamedSheet loadInterfaceSheet() {
  NamedSheet out;
  std::string origin = std::string(kSheet) + ".json";
  auto text = engine::readTextFile(engine::resourceDir() / origin);
  auto json = text ? engine::parseDataUnit(*text, origin) : std::nullopt;
  if (!json) {
    engine::logLine("kit: cannot read " + origin + "; interface frames draw nothing");
    return out;
  }
  if (json->contains("frames") && (*json)["frames"].is_array()) {
    int n = 1;
    for (const auto& f : (*json)["frames"]) {
      if (f.contains("name") && f["name"].is_string()) out.numbers[f["name"].get<std::string>()] = n;
      // Counts unnamed frames too, so numbers match positions in the list: a named, an unnamed and
      // a named frame give 1 and 3. If a name occurs twice, the later number wins.
      ++n;
    }
  }
  out.sheet = engine::ImageSheet::load(std::string(kSheet) + ".png", engine::sheetLayoutFromJson(*json, origin));
  return out;
}

}  // namespace

std::shared_ptr<engine::Image> interfaceFrame(engine::Group* parent, const std::string& frameName) {
  NamedSheet named = loadInterfaceSheet();
  auto it = named.numbers.find(frameName);
  if (!named.sheet || it == named.numbers.end()) {
    // Logged only when there is a sheet, because unreadable JSON has already had its own line from
    // the loader.
    if (named.sheet) engine::logLine("kit: the interface sheet has no frame \"" + frameName + "\"");
    return engine::Image::construct(parent, "", 1, 1);
  }
  return engine::Image::construct(parent, named.sheet, it->second);
}

std::shared_ptr<engine::Group> sheetButton(engine::Group* parent, const std::string& frameName, bool scaled,
                                           std::function<void()> onRelease) {
  auto button = engine::Group::construct(parent);
  auto image = interfaceFrame(button.get(), frameName);
  if (scaled) image->xScale = image->yScale = 1.35;
  button->name = frameName;
  if (onRelease)
    button->addTouchListener([onRelease](engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Ended) onRelease();
      return false;
    });
  return button;
}

std::shared_ptr<engine::Text> styledText(engine::Group* parent, const std::string& text, const std::string& font,
                                         double fontSize, const std::string& colorHex) {
  auto label = engine::Text::construct(parent, {.text = text, .font = font, .fontSize = fontSize});
  // "fe0030" splits into 254, 0 and 48. strtoul stops at the first character that is not hex, so a
  // leading "#" would give 0, which is black.
  unsigned long rgb = std::strtoul(colorHex.c_str(), nullptr, 16);
  label->fill = {float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f, 1};
  return label;
}

std::shared_ptr<engine::Group> footer(engine::Group* parent, FooterEvents events) {
  auto row = engine::Group::construct(parent);
  row->name = "footer";
  double x = 0;
  auto add = [&](const std::string& frame, std::function<void()> action) {
    auto b = sheetButton(row.get(), frame, false, std::move(action));
    b->anchorX = b->anchorY = 0;
    auto bounds = b->localBounds();
    // Subtracting xMin puts the button's left edge at x wherever its image lies inside the group.
    // Widths of 60 and 40 give left edges at 0 and 70.
    b->x = x - bounds.xMin;
    b->y = -bounds.yMax;  // the row's origin is its bottom edge
    x += bounds.width() + 10;
    return b;
  };
  // Adds the click sound in front of a callback; an empty callback still clicks.
  auto relay = [](std::function<void()> fn) {
    return [fn] {
      globals().sound_controls->play_effect("button");
      if (fn) fn();
    };
  };
  auto language = add("button-language", relay(events.onLanguageSelected));
  engine::Rect box = language->localBounds();
  auto name = styledText(language.get(), globals().language_name, "Roboto-Bold.ttf", 20, "ffffff");
  name->x = (box.xMin + box.xMax) / 2;
  name->y = (box.yMin + box.yMax) / 2;
  add("button-info", relay(events.onInfoSelected));
  add("button-more-apps", relay(events.onMoreAppsSelected));
  auto& g = globals();
  bool musicOn = g.music != "off";
  // The empty action keeps sheetButton from adding a listener, since the one below does the work.
  // Any setting other than "off" counts as on.
  auto music = add(musicOn ? "button-music-on" : "button-music-off", {});
  music->name = "button-music";
  // g is itself a reference, so this capture refers to the globals object and stays valid after
  // the footer function returns.
  music->addTouchListener([&g](engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Ended) return false;
    // Decided before the setting is overwritten, because the choice between stopping and playing
    // below depends on the old value.
    bool turnOff = g.music != "off";
    g.music = turnOff ? "off" : "on";
    g.preference->save({{"music", *g.music}});
    if (turnOff)
      g.sound_controls->stop_music();
    else
      g.sound_controls->play_music(themeMusicPath());
    return false;
  });
  return row;
}

}  // namespace game::standin
