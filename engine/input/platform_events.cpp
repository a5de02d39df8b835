/*
 * Drains SDL's event queue and turns each event of interest into an immediate deliver call on the
 * input service. Mouse and finger positions are first converted to content units, finger ids are
 * swapped for small numbers and key codes become names. Mouse and fingers share one touch path,
 * with the mouse as id 0.
 */
#include "engine/input/platform_events.h"

#include <SDL.h>

#include <cctype>
#include <map>
#include <string>

#include "engine/core/app.h"
#include "engine/input/input.h"

namespace engine {
namespace {

std::string keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_VOLUMEUP: return "volumeUp";
    case SDLK_VOLUMEDOWN: return "volumeDown";
    default: break;
  }
  std::string name = SDL_GetKeyName(key);
  for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// SDL gives finger positions as fractions of the window, so 0.25 across an 800 wide window is 200.
// The configured size stands in when the event names no window.
Point fingerToContent(const App& app, const Input& input, const SDL_TouchFingerEvent& f) {
  int w = app.config().windowWidth, h = app.config().windowHeight;
  if (SDL_Window* win = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(win, &w, &h);
  return input.windowToContent(f.x * w, f.y * h);
}

// Finger ids are large and arbitrary; listeners get small ones (the mouse is 0).
int touchIdOf(SDL_FingerID finger, bool release) {
  // Kept between calls, so a finger has the same id from down to up.
  static std::map<SDL_FingerID, int> ids;
  auto it = ids.find(finger);
  int id;
  if (it != ids.end()) {
    id = it->second;
  } else {
    id = 1;
    // Looks for the lowest free id. The map is ordered by finger, not by id, so each bump needs
    // another pass: if it lists 2 then 1, the first pass moves id from 1 to 2 and the next moves
    // it on to 3.
    for (bool taken = true; taken;) {
      taken = false;
      for (auto& [f, used] : ids)
        if (used == id) {
          taken = true;
          ++id;
        }
    }
    ids[finger] = id;
  }
  // Freed after the id is read, so the ended event still carries it and a later finger can reuse
  // it.
  if (release) ids.erase(finger);
  return id;
}

}  // namespace

void pumpPlatformEvents(App& app, Input& input) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        // Exit listeners run before the quit is requested.
        input.deliverSystem(SystemEventType::Exit);
        app.requestQuit(0);
        break;
      case SDL_APP_WILLENTERBACKGROUND: input.deliverSystem(SystemEventType::Suspend); break;
      case SDL_APP_DIDENTERFOREGROUND: input.deliverSystem(SystemEventType::Resume); break;
      case SDL_WINDOWEVENT:
        // Focus loss is no suspend (a dialog over the window must not pause the game), but
        // the touches in progress end there: the release will come to another window.
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouches();
        if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) input.deliverSystem(SystemEventType::Suspend);
        if (ev.window.event == SDL_WINDOWEVENT_RESTORED) input.deliverSystem(SystemEventType::Resume);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events; taking those too would deliver each finger
        // twice.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        {
          Point p = input.windowToContent(ev.button.x, ev.button.y);
          input.deliverTouch(ev.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, p.x, p.y, 0);
        }
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, so hovering makes no touch.
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK)) break;
        {
          Point p = input.windowToContent(ev.motion.x, ev.motion.y);
          input.deliverTouch(TouchPhase::Moved, p.x, p.y, 0);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Point p = fingerToContent(app, input, ev.tfinger);
        TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                     : TouchPhase::Moved;
        input.deliverTouch(phase, p.x, p.y, touchIdOf(ev.tfinger.fingerId, phase == TouchPhase::Ended));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one Down.
        if (ev.key.repeat) break;
        input.deliverKey({keyName(ev.key.keysym.sym), ev.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up});
        break;
      default: break;
    }
  }
}

}  // namespace engine
