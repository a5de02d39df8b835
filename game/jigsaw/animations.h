#pragma once
// The jigsaw's library of canned reactions for a tapped display object: pops, shakes, nods,
// hops, spins and the vehicle trips, each a chain of tween steps that brings the object back
// to where it stood. Members are found by their key ("shake3", "fire-engine1").
//
// The busy flag `isShaking` (chain_fields.h) guards the tap reactions and car1, car2 and
// taxi1: on a busy object they do nothing at all. The other trips mark the object busy
// without looking. The chain clears the flag as its last step ends; a chain cut short (its
// object removed, its owner ended, its tweens cancelled) runs nothing more and leaves the
// flag set. The library keeps no state: everything lives on the object and in its tweens.
//
// A chain belongs to `owner` (a scene's token), or to the object when none is given.
#include <span>
#include <string_view>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game::Animations {

// Plays the member of that key after `delay` ms where its table waits it. An unknown key
// logs one line and runs nothing; the answer says whether the key is known.
bool play(std::string_view key, const engine::ObjectPtr& object, double delay = 0, engine::OwnerToken owner = {});

// A quick swell to 1.1 times the object's scales and back, 300 ms after the delay.
void pop(const engine::ObjectPtr& object, double delay = 0, engine::OwnerToken owner = {});
// The finished picture's reaction: `pop`, whatever the index.
void randomGroundShake(const engine::ObjectPtr& object, double delay, int index, engine::OwnerToken owner = {});
// Glides the object to (x, y) over `time` ms, out-expo, after 250 ms; the third argument
// plays no part, and the busy flag is neither read nor written.
void animate_to(const engine::ObjectPtr& object, double time, double third, double x, double y,
                engine::OwnerToken owner = {});

// Every key: pop, randomGroundShake, shake1 to shake15, shake_no, panYes, shake_correct,
// shake_incorrect, then the thirty trips from airplane1 to ufo2.
std::span<const std::string_view> keys();

}  // namespace game::Animations
