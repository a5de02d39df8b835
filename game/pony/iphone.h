#pragma once
// Whether the edge controls move inwards: iOS with a screen wider than 1.5.
namespace game {
bool onIPhone();
}
