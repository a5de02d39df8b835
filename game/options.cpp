/*
 * Turns the command line into an Options value, reporting each unusable argument by a console line
 * instead of failing. parseOptions() walks the arguments once and checks the resource tree last,
 * clearing `usable` when there is none. firstScene() is a separate step because it needs the scene
 * list, so it must run after the scenes are registered.
 */
#include "game/options.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/locale.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

void say(const std::string& line) { engine::logLine("options: " + line); }

// The whole text must be one number: "720p", an empty text and a value too big for an int all give
// nothing. A minus sign does parse, and readWindow()'s lower limits then turn the number down.
std::optional<int> side(std::string_view text) {
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// "1280x720": both sides within the window limits.
bool readWindow(std::string_view text, Options& o) {
  // The first x splits the text, so in "1280x720x2" the height reads "720x2" and is refused.
  size_t x = text.find('x');
  if (x == std::string_view::npos) {
    say("--window wants WIDTHxHEIGHT (like 1280x720), not " + engine::quoted(text) + "; the default window is used");
    return false;
  }
  auto w = side(text.substr(0, x)), h = side(text.substr(x + 1));
  if (!w || !h || *w < kMinWindowWidth || *h < kMinWindowHeight || *w > kMaxWindowSide || *h > kMaxWindowSide) {
    say("--window " + engine::quoted(text) + " is no size from " + std::to_string(kMinWindowWidth) + "x" +
        std::to_string(kMinWindowHeight) + " to " + std::to_string(kMaxWindowSide) + "x" +
        std::to_string(kMaxWindowSide) + "; the default window is used");
    return false;
  }
  // Written only once both sides have passed, so "1280x100" sets neither of them.
  o.windowWidth = *w, o.windowHeight = *h;
  return true;
}

// A resource tree is a folder holding the game's assets.
bool isResourceTree(const std::string& dir) {
  // The error code form reports a path that can't be examined as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(dir) / "Assets", ec);
}

}  // namespace

Options parseOptions(std::span<const char* const> args, std::string resourceDir) {
  Options o;
  o.resourceDir = std::move(resourceDir);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view option = args[i];
    const bool takesValue = option == "--resources" || option == "--window" || option == "--locale" || option == "--scene";
    // Checked before any branch runs, so each ++i below has an argument to step to.
    if (takesValue && i + 1 >= args.size()) {
      say(std::string(option) + " wants a value; ignored");
      continue;
    }
    if (option == "--resources") {
      o.resourceDir = args[++i];
    } else if (option == "--window") {
      readWindow(args[++i], o);
    } else if (option == "--fullscreen") {
      o.fullscreen = true;
    } else if (option == "--locale") {
      const std::string_view value = args[++i];
      o.localeLanguage = engine::languageFromLocale(value);
      if (o.localeLanguage.empty())
        say("--locale " + engine::quoted(value) + " names no language (like en, ru_RU or pt-BR); the system's is used");
    } else if (option == "--scene") {
      o.scene = args[++i];
    } else if (option == "--fake-ads") {
      o.fakeAds = true;
    } else if (option == "--performance-overlay") {
      o.performanceOverlay = true;
    } else if (option == "--main-old") {
      o.earlierScript = true;
    } else {
      say("unknown option " + engine::quoted(option) + "; ignored");
    }
  }
  // Done after the loop, since --resources may stand anywhere among the arguments and replaces the
  // built-in folder.
  if (!isResourceTree(o.resourceDir)) {
    say("no game resources in " + engine::quoted(o.resourceDir, 200) + " (no Assets folder); nothing to start");
    o.usable = false;
  }
  return o;
}

std::string firstScene(const engine::SceneManager& scenes, const std::optional<std::string>& asked,
                       const std::string& home) {
  if (!asked) return home;
  // An empty name is refused like an unknown one. The home name itself is returned without a look
  // at the scene list.
  if (!asked->empty() && scenes.isRegistered(*asked)) return *asked;
  say("--scene " + engine::quoted(*asked) + " is no scene of the game; starting at " + home);
  return home;
}

}  // namespace game
