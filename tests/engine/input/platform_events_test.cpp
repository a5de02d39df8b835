/*
 * Puts hand-made SDL events into SDL's queue, runs one frame, and compares the touches, keys and
 * system events that come out with an expected string. Heard writes all three kinds into one log,
 * so their order is checked too. Positions are expected in content units, not window pixels, and
 * the mouse and a finger must have different touch ids.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "support/test_box.h"

using namespace engine;

namespace {

// Platform events pushed into SDL's queue come out of the Input phase as ours.
struct Heard {
  std::string log;
  // The pad is larger than the content, so a touch anywhere on it is logged. The listeners keep a
  // bare pointer to this Heard, which must stay in place while frames run.
  void attach(Harness& h) {
    auto pad = testing_support::box(h.stage(), "pad", 0, 0, 2000, 2000);
    pad->addTouchListener([this](TouchEvent& e) {
      // Positions are cut to whole numbers, which keeps the expected strings short.
      log += std::string(toString(e.phase)) + "@" + std::to_string(int(e.x)) + "," + std::to_string(int(e.y)) + "#" +
             std::to_string(e.id) + " ";
      return true;
    });
    h.input().addKeyListener([this](KeyEvent& e) {
      log += e.keyName + (e.phase == KeyPhase::Down ? "-down " : "-up ");
      return true;
    });
    h.input().addSystemListener([this](const SystemEvent& e) { log += std::string(toString(e.type)) + " "; });
  }
};

// SDL sets `which` to SDL_TOUCH_MOUSEID on mouse events it makes up from a finger; letting those
// through would report one finger twice.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5 of 2048 is 1024, or 512
// units at scale 2. The SDL id 77 is expected to come out as touch id 1.
SDL_Event finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 77;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(InputPlatform, SdlEventsBecomeTouchesKeysAndLifeEvents) {
  struct Case {
    const char* label;
    std::vector<SDL_Event> events;
    std::string expected;
  };
  // A move counts as a drag only while the button mask in `state` is set; the hover copy below
  // differs in nothing else.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.state = SDL_BUTTON_LMASK;
  motion.motion.x = 300;
  motion.motion.y = 100;
  SDL_Event hover = motion;
  hover.motion.state = 0;
  const Case cases[] = {
      // The 2048x1536 window shows the 1024x768 content at scale 2.
      {"mouse press, drag, release in content units",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), motion, mouseButton(SDL_MOUSEBUTTONUP, 300, 100)},
       "began@100,50#0 moved@150,50#0 ended@150,50#0 "},
      {"hovering without a button is no touch", {hover}, ""},
      {"mouse events SDL makes from fingers are dropped",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_TOUCH_MOUSEID)}, ""},
      {"a finger gets its own id", {finger(SDL_FINGERDOWN, 0.5f, 0.5f), finger(SDL_FINGERUP, 0.5f, 0.5f)},
       "began@512,384#1 ended@512,384#1 "},
      {"escape and Android back are both back",
       {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYDOWN, SDLK_VOLUMEUP)},
       "back-down back-up volumeUp-down "},
      {"minimise and restore suspend and resume; focus loss is no life event",
       {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
        windowEvent(SDL_WINDOWEVENT_RESTORED)},
       "suspend resume "},
      {"focus loss cancels the drag in progress, and the rest of it reaches nobody",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), motion, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), motion,
        mouseButton(SDL_MOUSEBUTTONUP, 300, 100), mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100)},
       "began@100,50#0 moved@150,50#0 cancelled@150,50#0 began@100,50#0 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Harness h({.windowWidth = 2048, .windowHeight = 1536});
    Heard heard;
    heard.attach(h);
    h.frames(1);  // whatever the new window queued
    // SDL_PushEvent copies the event into the queue, so the loop's own copy may end before the
    // frame reads it.
    for (SDL_Event e : c.events) SDL_PushEvent(&e);
    h.frames(1);
    EXPECT_EQ(heard.log, c.expected);
  }
}

// Closing reaches the listeners as an exit event and also sets the app's quit request; the test
// reads both after the same frame.
TEST(InputPlatform, ClosingTheWindowSaysExitAndQuits) {
  Harness h;
  Heard heard;
  heard.attach(h);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  h.frames(1);
  EXPECT_EQ(heard.log, "exit ");
  EXPECT_TRUE(h.app().quitRequested());
}

}  // namespace
