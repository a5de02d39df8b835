#pragma once
// The developer options of the game's command line: --window WxH, --fullscreen,
// --locale xx, --scene NAME, --fake-ads, --resources DIR, --performance-overlay (the frame
// rate and memory overlay for the run), --main-old (the earlier start-up script). A value
// that cannot be used gets one clear console line and the default; only a missing resource
// tree stops the start, as nothing could be shown without it.
#include <optional>
#include <span>
#include <string>

namespace engine {
class SceneManager;
}

namespace game {

struct Options {
  std::string resourceDir;
  std::optional<int> windowWidth, windowHeight;  // unset: the app's default window
  bool fullscreen = false;
  std::string localeLanguage;  // "" : the system's locale
  std::optional<std::string> scene;
  bool fakeAds = false;
  bool performanceOverlay = false;
  bool earlierScript = false;  // --main-old
  bool usable = true;  // false: the start cannot go on (the line said why)
};

// Window sides the game can lay itself out in, and that any screen can show.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 240, kMaxWindowSide = 16384;

// The options after the program's name; `resourceDir` is the built-in resource tree.
Options parseOptions(std::span<const char* const> args, std::string resourceDir);

// The scene to start with: the one asked for when the scene list holds it, else (with
// one line) the home scene.
std::string firstScene(const engine::SceneManager& scenes, const std::optional<std::string>& asked,
                       const std::string& home);

}  // namespace game
