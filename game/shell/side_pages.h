#pragma once
// What the pages for grown-ups (the parents' page, the more-apps page) share: the plain
// blue backdrop, the logo, and the page holder every panel and slide stands on.
#include <memory>

#include "engine/core/geometry.h"
#include "engine/display/object.h"

namespace engine {
class Image;
class RectShape;
}  // namespace engine

namespace game {

// Where the info scene and the two-column language chooser go back to: the home scene.
inline constexpr const char* kSidePagesHome = "Scenes.landing";

inline constexpr engine::Color kParentsBlue{0.22f, 0.60f, 0.86f, 1};
inline constexpr const char* kParentsArt = "common/Images/parents/";

// A plain blue rectangle 100 units taller than the screen, so that no slide uncovers an edge.
std::shared_ptr<engine::RectShape> addBlueBackdrop(engine::Group& view);
// The game's logo at w by h, the middle of its top edge at (screen width / 2, 20).
std::shared_ptr<engine::Image> addParentsLogo(engine::Group& view, double w, double h);
// A group holding a rectangle w by h from its origin, white at `alpha`; it has no listener,
// so it catches nothing, but it gives the group its size.
engine::GroupPtr newPageHolder(engine::Group* parent, double w, double h, double alpha = 0);

}  // namespace game
