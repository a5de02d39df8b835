#pragma once
// What the input service hands to listeners: touches, taps, keys and app life events.
#include <string>

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;            // content units
  double xStart = 0, yStart = 0;  // where this touch began
  int id = 0;                     // one per finger; the mouse is 0
  DisplayObject* target = nullptr;  // the object whose listener runs (null for stage listeners)
  double time = 0;                // frame clock, ms
};

struct TapEvent {
  double x = 0, y = 0;
  int numTaps = 1;  // quick taps at one place count up
  DisplayObject* target = nullptr;
  double time = 0;
};

enum class KeyPhase { Down, Up };

// "back" (Escape, Android back), "volumeUp", "volumeDown"; other keys by their lower-case name.
struct KeyEvent {
  std::string keyName;
  KeyPhase phase = KeyPhase::Down;
};

enum class SystemEventType { Suspend, Resume, Exit };

struct SystemEvent {
  SystemEventType type = SystemEventType::Suspend;
};

const char* toString(TouchPhase phase);
const char* toString(SystemEventType type);

}  // namespace engine
