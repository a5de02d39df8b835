#pragma once
// The press feedback of the image buttons, tabs and arrows of the side pages: the press
// tints the control's images (0.5, 1, 1) and the control keeps the touch; while the finger
// moves the tint shows only while it lies inside the control's bounds shrunk by an inset;
// the end or the cancel of the touch clears it. A release less than `tapSlop` across from
// the press is a tap. Every phase is consumed.
//
//   attachPressFeedback(*back, {.inset = kBackButtonInset, .onPress = click, .onTap = leave}, token());
#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game {

inline constexpr engine::Color kPressTint{0.5f, 1, 1, 1};

// How far inside the control's screen bounds the finger must stay to keep the tint.
struct PressInset {
  double left = 1, right = 1, top = 1, bottom = 1;
};
inline constexpr PressInset kTabInset{1, 1, 1, 1};
inline constexpr PressInset kBackButtonInset{5, 5, 2, 5};

struct PressFeedback {
  // What the tint goes on; none: the control itself (an image). Empty with `tint` false.
  std::vector<engine::ObjectPtr> tinted;
  bool tint = true;
  PressInset inset;
  double tapSlop = 15;            // horizontal units between press and release
  std::function<void()> onPress;  // at the press
  std::function<void()> onTap;    // at a release that counts as a tap
};

// Adds the listener to `control`, owned by `owner` (the control itself when none); returns
// its id, so that the owner can take it off again.
int attachPressFeedback(engine::DisplayObject& control, PressFeedback feedback, engine::OwnerToken owner = {});

// Whether a screen point lies inside the control's screen bounds shrunk by the inset.
bool insideShrunk(const engine::DisplayObject& control, const PressInset& inset, double x, double y);

}  // namespace game
