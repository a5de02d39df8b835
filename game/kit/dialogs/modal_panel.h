#pragma once
// What the parental gates and the info panel share: a black veil over the whole screen
// that swallows every touch, a panel centred on the screen by its bounds, and the entry in
// which the veil fades in and the panel rises into its place.
#include <memory>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace engine {
class RectShape;
}

namespace game {

struct ModalEntry {
  static constexpr double kVeilMs = 500, kPanelDelayMs = 500, kPanelMs = 700, kPanelRise = 100;
};

// A black rectangle over the full content area, at `fillOpacity`, consuming every tap, and
// every touch unless its owner listens to them itself.
enum class VeilTouches { Swallowed, OwnListener };
std::shared_ptr<engine::RectShape> addVeil(engine::Group& parent, double fillOpacity,
                                           VeilTouches touches = VeilTouches::Swallowed);

// Makes the object consume every touch and tap that reaches it, doing nothing with them.
void swallowTouches(engine::DisplayObject& object);

// Moves the object so that its content bounds stand centred on the full content area.
void centreOnScreen(engine::DisplayObject& object);

// The veil starts invisible and fades to `veilAlpha` (out-sine); the panel starts
// invisible, kPanelRise below the place it stands at now, and after kPanelDelayMs moves
// back to that place while becoming opaque (out-back). Every tween belongs to `owner`.
void playEntry(engine::DisplayObject& veil, double veilAlpha, engine::DisplayObject& panel, engine::OwnerToken owner);

}  // namespace game
