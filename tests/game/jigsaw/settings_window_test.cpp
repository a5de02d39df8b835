// The switch window and the corner button: what each switch calls and stores, where the
// switches start, the ways it closes and the back key's stack around it.
#include "game/jigsaw/settings_window.h"

#include <gtest/gtest.h>

#include "engine/audio/fake_backend.h"
#include "engine/input/input.h"
#include "engine/store/preferences.h"
#include "engine/widget/switch.h"
#include "game/jigsaw/settings_menu.h"
#include "support/game_app.h"

namespace {

using testsupport::GameApp;

// The centre of a switch on screen.
engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// A plain struct and not a fixture, so a test can build a new one for each case with its own
// launch options. The app stands before g because g is bound to what launching it returns.
struct Window {
  GameApp app;
  game::Globals& g;
  std::shared_ptr<game::SettingsWindow> window;
  int closes = 0;
  // Passing false for openNow leaves the window unbuilt, so that a test can put its own back key
  // handler in place before calling open().
  explicit Window(GameApp::Launch launch = {.bare = true}, bool openNow = true) : g(app.launch(launch)) {
    if (openNow) open();
  }
  void open() {
    window = game::SettingsWindow::construct(&app.stage());
    // The listener does the closing itself: it counts the signal, then calls close(). It captures
    // this, so the struct must stay where it was built for as long as the window can signal.
    window->onClose.connect(*window, [this] {
      ++closes;
      window->close();
    });
  }
  // Goes through a tap at the switch's centre instead of setting its state, so the touch path is
  // tested too. A missing switch fails here but ends this helper alone.
  void flip(const std::string& action) {
    auto s = app.h().find("switch " + action);
    ASSERT_TRUE(s) << action;
    const engine::Point c = centreOf(*s);
    app.h().tap(c.x, c.y);
  }
  bool on(const std::string& action) { return app.h().findAs<engine::Switch>("switch " + action)->isOn(); }
  // An empty optional equals no value, so comparing it with an expected setting fails when nothing
  // is stored.
  std::optional<engine::JsonValue> stored(const char* key) { return g.preference->getValue(key); }
};

TEST(SettingsWindow, EachSwitchCallsAndStoresWhatItControls) {
  struct Case {
    const char* action;
    const char* key;
    engine::JsonValue off, on;
    // Points to the Config flag that the switch controls, so one loop can check all six through
    // config.*option.
    bool game::Config::*option;
  };
  // The first four store booleans, while sound and music store the words "off" and "on"; their
  // Config flags are booleans all the same.
  const Case cases[] = {
      {"overlay", "overlay", false, true, &game::Config::overlay},
      {"border", "border", false, true, &game::Config::border},
      {"autosnap", "autosnap", false, true, &game::Config::autosnap},
      {"hint", "hint", false, true, &game::Config::hint},
      {"sound", "sound", "off", "on", &game::Config::sound},
      {"music", "music", "off", "on", &game::Config::music},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Window w;
    w.app.registerEffect("buttons-click");
    // Taken before the first flip, so the check below sees just the plays that this tap adds.
    const int clicks = w.app.plays("buttons-click");
    EXPECT_TRUE(w.on(c.action));
    w.flip(c.action);
    EXPECT_FALSE(w.on(c.action));
    EXPECT_EQ(w.stored(c.key), c.off);
    EXPECT_FALSE(w.g.config.*c.option);
    // Holds for the sound switch as well, whose tap has just turned sounds off: its click is still
    // counted.
    EXPECT_EQ(w.app.plays("buttons-click"), clicks + 1);
    // The std::string makes this compare text; two char pointers would be compared by address.
    if (c.action == std::string("sound")) {
      EXPECT_FALSE(w.g.sound_controls->soundsEnabled());
      EXPECT_EQ(w.g.sound, "off");
    }
    w.app.h().advance(400);
    w.flip(c.action);
    EXPECT_TRUE(w.on(c.action));
    EXPECT_EQ(w.stored(c.key), c.on);
    EXPECT_TRUE(w.g.config.*c.option);
    if (c.action == std::string("sound")) {
      EXPECT_TRUE(w.g.sound_controls->soundsEnabled());
    }
  }
}

TEST(SettingsWindow, MusicOffThenOnRestartsItWithItsFadeIn) {
  Window w({.fakeAds = true});  // the whole game: the music started at launch
  w.app.h().advance(100);
  const auto music = w.g.sound_controls->currentMusicPath();
  ASSERT_TRUE(music);
  ASSERT_TRUE(w.app.audio()->playing(game::SoundControls::kMusicChannel));
  w.flip("music");
  EXPECT_TRUE(w.app.audio()->channel(game::SoundControls::kMusicChannel).paused);
  EXPECT_EQ(w.stored("music"), "off");
  // Marks where the record of calls stands after switching off, so the play made at launch is not
  // taken for a restart.
  const size_t before = w.app.audio()->calls.size();
  w.app.h().advance(400);
  w.flip("music");
  EXPECT_EQ(w.stored("music"), "on");
  bool restarted = false;
  for (size_t i = before; i < w.app.audio()->calls.size(); ++i)
    restarted |= w.app.audio()->calls[i].starts_with("play 1 ") && w.app.audio()->calls[i].find(*music) != std::string::npos;
  EXPECT_TRUE(restarted);
  // Read straight after the tap, with no further advance, while the volume is still below its full
  // level.
  const auto& channel = w.app.audio()->channel(game::SoundControls::kMusicChannel);
  EXPECT_FALSE(channel.paused);
  EXPECT_LT(channel.volume, game::SoundControls::kMusicVolume);  // fading in again
}

TEST(SettingsWindow, SwitchesStartFromTheLiveSettings) {
  GameApp app;
  auto& g = app.launch({.bare = true});
  g.config.border = false;
  g.config.hint = false;
  // The words in g.music and g.sound decide these two switches: the matching Config flags are not
  // touched here, yet both must start off. Everything is set before the window is built.
  g.music = "off";
  g.sound = "off";
  auto window = game::SettingsWindow::construct(&app.stage());
  for (auto [action, on] : {std::pair{"music", false}, {"sound", false}, {"overlay", true}, {"border", false},
                            {"autosnap", true}, {"hint", false}})
    EXPECT_EQ(app.h().findAs<engine::Switch>(std::string("switch ") + action)->isOn(), on) << action;
}

TEST(SettingsWindow, TheLayerTheButtonAndTheBackKeyCloseIt) {
  enum class By { Layer, Button, Back };
  for (By by : {By::Layer, By::Button, By::Back}) {
    SCOPED_TRACE(int(by));
    Window w({.bare = true}, false);
    int beneath = 0;
    // Stands for the screen beneath. It is pushed before the window opens, so the window's own
    // entry lies on top and the size becomes 2.
    w.g.backbutton->push([&] { ++beneath; });
    w.open();
    EXPECT_EQ(w.g.backbutton->size(), 2u);  // pushed at once
    // A point well to the left of the panel, whose x is 388.25, or about 336.3 when wide.
    if (by == By::Layer) w.app.h().tap(20, 20);
    if (by == By::Button) {
      const engine::Point c = centreOf(*w.window->close_btn);
      w.app.h().tap(c.x, c.y);
    }
    if (by == By::Back) w.app.h().pressKey("back");
    EXPECT_EQ(w.closes, 1);
    EXPECT_FALSE(w.app.h().find("settings window"));
    // The window's entry is gone whichever way it closed, and the handler beneath neither ran nor
    // was removed.
    EXPECT_EQ(w.g.backbutton->size(), 1u);
    EXPECT_EQ(beneath, 0);
    w.app.h().advance(600);
    w.app.h().pressKey("back");
    EXPECT_EQ(beneath, 1);  // the next press reaches the screen beneath
  }
}

TEST(SettingsWindow, APanelTapDoesNotClose) {
  Window w;
  const engine::Rect panel = w.window->panel->contentBounds();
  // Ten units inside the panel's lower left corner; y grows downwards, so yMax is the bottom edge.
  w.app.h().tap(panel.xMin + 10, panel.yMax - 10);
  EXPECT_EQ(w.closes, 0);
}

TEST(SettingsWindow, TheWidePanelIsScaledAndMovedLeft) {
  // Centred by its scaled width: (1024 - 247.5) / 2 = 388.25 for "sq". For "wi" the width is
  // 309.375, which gives 357.3125, and moving it 21 left gives 336.3125.
  for (auto [aspect, scale, x] : {std::tuple{"sq", 1.0, (1024 - 247.5) / 2}, {"wi", 1.25, (1024 - 247.5 * 1.25) / 2 - 21}}) {
    SCOPED_TRACE(aspect);
    GameApp app;
    auto& g = app.launch({.bare = true});
    // Set after the launch and before the window is built, since the layout is checked right after
    // construction.
    g.aspect = aspect;
    auto window = game::SettingsWindow::construct(&app.stage());
    EXPECT_DOUBLE_EQ(window->panel->xScale, scale);
    EXPECT_DOUBLE_EQ(window->panel->x, x);
  }
}

TEST(SettingsMenu, ATapRaisesSettingsAndNoTouchGoesThrough) {
  GameApp app;
  app.launch({.bare = true});
  int under = 0;
  // The comma expression counts the touch and then returns false. Any touch event that gets past
  // the button to the stage raises under, so 0 at the end covers the whole tap.
  app.h().input().addStageTouchListener([&](engine::TouchEvent&) { return ++under, false; });
  auto menu = game::SettingsMenu::construct(&app.stage());
  std::vector<std::string> actions;
  menu->onSettingSelected.connect(*menu, [&](const std::string& a) { actions.push_back(a); });
  const engine::Rect b = menu->settingsMenuButton->contentBounds();
  // The button keeps 8 units from the right and bottom edges of the 1024 by 768 content.
  EXPECT_DOUBLE_EQ(b.xMax, 1024 - 8);
  EXPECT_DOUBLE_EQ(b.yMax, 768 - 8);
  app.h().tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  EXPECT_EQ(actions, std::vector<std::string>{"settings"});
  EXPECT_EQ(under, 0);
}

}  // namespace
