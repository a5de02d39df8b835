/*
 * Assembles the meadow into one group from back to front, since later children are drawn over
 * earlier ones: sky, hills, flowers, shrubs. Only the sky and the hills depend on the screen for
 * their size; the corner plants just take their positions from it.
 */
#include "game/pony/washing/washing_backdrop.h"

#include <string>

#include "engine/display/image.h"
#include "game/pony/washing/washing_assets.h"

namespace game::washing {
namespace {

// The anchor says which point of the picture lies at (x, y): 0, 1 is its bottom left corner, 1, 1
// its bottom right.
std::shared_ptr<engine::Image> picture(engine::Group* parent, const char* file, double w, double h, double ax,
                                       double ay, double x, double y, const char* name) {
  auto img = engine::Image::construct(parent, std::string(kBackdropFolder) + file, w, h);
  img->name = name;
  img->anchorX = ax, img->anchorY = ay;
  img->x = x, img->y = y;
  return img;
}

}  // namespace

engine::GroupPtr WashingBackdrop::construct(double w, double h) {
  auto g = engine::Group::construct();
  g->name = "washing backdrop";
  picture(g.get(), "gradient.png", w, h, 0, 0, 0, 0, "sky");
  auto hills = engine::Group::construct(g.get());
  hills->name = "hills";
  hills->x = 0.5 * w, hills->y = h + 50;
  // Created before the front hills so that they cover its foot.
  auto distant = picture(hills.get(), "distantHill.png", kDistantWidth, kDistantHeight, 0.5, 1, 0, 0, "distant hill");
  picture(hills.get(), "hills-front.png", kHillsWidth, kHillsHeight, 0.5, 1, 0, 0, "front hills");
  // Both stand centred on the group's origin while it is scaled to the screen's width;
  // the distant hill then takes its place in the group's own units.
  hills->xScale = hills->yScale = w / kHillsWidth;
  // These units shrink with the group: at w = 1023 the scale is 0.6, so the hill stands 150 right
  // of the middle and 380.4 above the group's origin.
  distant->x = kDistantX, distant->y = kDistantY;
  // The flowers are anchored by their outer edges: at w = 1000 the left ones begin at 50 and the
  // right ones end at 950.
  picture(g.get(), "leftbottom-flowers.png", 463, 94, 0, 1, 0.05 * w, h + 10, "flowers left");
  picture(g.get(), "leftbottom-flowers.png", 463, 94, 1, 1, 0.95 * w, h + 10, "flowers right");
  picture(g.get(), "left-shribs.png", 341.5, 251.5, 0, 1, -20, h + 20, "shrubs left");
  picture(g.get(), "right-shribs.png", 199, 271.5, 1, 1, w, h, "shrubs right");
  return g;
}

}  // namespace game::washing
