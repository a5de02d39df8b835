#pragma once
// The widgets' look: soft rounded shapes in a few friendly colours, drawn by code.
#include <memory>

#include "engine/core/geometry.h"

namespace engine::widget_style {

inline constexpr Color kAccent{0.20f, 0.56f, 0.96f, 1};    // buttons, stepper signs, radio dots
inline constexpr Color kOn{0.30f, 0.80f, 0.42f, 1};        // a switch that is on
inline constexpr Color kOff{0.86f, 0.87f, 0.89f, 1};       // a switch that is off, outlines
inline constexpr Color kFace{1, 1, 1, 1};                  // knobs, button labels
inline constexpr Color kShadow{0, 0, 0, 0.18f};
inline constexpr float kPressedDarken = 0.8f;              // multiplies colours while pressed
inline constexpr double kDisabledAlpha = 0.35;

}  // namespace engine::widget_style

namespace engine {

// Widgets place their parts by centre, whatever default anchor the game has chosen.
template <class T>
std::shared_ptr<T> centred(std::shared_ptr<T> object) {
  object->anchorX = object->anchorY = 0.5;
  return object;
}

}  // namespace engine
