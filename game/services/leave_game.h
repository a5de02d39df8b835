#pragma once
// The one rule for leaving a game, and the back handler of the scenes that stand between
// scenes. The pass-through scene lets a scene be entered anew; the advert break is an
// overlay that wipes the screen, asks for an interstitial and goes on through it.
#include <string>

#include "game/services/scene_params.h"

namespace game {

constexpr const char* kTransitionScene = "Scenes.transition-helper";
constexpr const char* kAdvertBreakScene = "Scenes.transition-helper-ADS";

// The back handler of both transition scenes: it pushes itself again, so a press does
// nothing and the stack stays as it was until the target scene resets it.
void swallowBackKey();

// Leaving a game for `destination`: through the advert break when an interstitial is
// ready and allowed, else sliding up to it. Nothing while a move is under way.
void leaveGame(const std::string& destination, SceneParams params = {});

// A scene entered anew (a replay, the next letter): through the advert break when an
// interstitial is ready and allowed, else cross-fading through the pass-through scene.
void reenterThrough(const std::string& destination, SceneParams params = {});

}  // namespace game
