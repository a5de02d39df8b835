/*
 * Builds the info scene's pages and collects them in an InfoPages value that the caller keeps. The
 * banner page has its own scroll view and gets no slide view handle; the picture pages lay touch
 * areas over their art, and those areas forward touches through the handle. The handle may still
 * be empty while the pages are built, since it is looked up again on each touch. Positions come
 * from the visible screen at build time and are not recomputed.
 */
#include "game/shell/info_pages.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/widget/scroll_view.h"
#include "game/kit/screen_area.h"
#include "game/services/app_settings.h"
#include "game/services/globals.h"
#include "game/services/links.h"
#include "game/shell/slide_view.h"

namespace game {
namespace {

using SlidesHandle = std::shared_ptr<engine::Handle<SlideView>>;

engine::Input& input() { return engine::App::current().service<engine::Input>(); }

// A page: a 1% white backdrop as wide as the content and as tall as the visible screen.
engine::GroupPtr newInfoPage(const std::string& name) {
  const engine::Rect screen = actualContent();
  auto page = engine::Group::construct();
  page->name = name;
  auto back = engine::RectShape::construct(page.get(), 0, 0, screen.width(), screen.height());
  back->anchorX = back->anchorY = 0;
  back->setAlpha(0.01);
  return page;
}

// The page's picture, its top centre at the page's middle, centred vertically.
std::shared_ptr<engine::Image> pagePicture(engine::Group& page, const char* file, double w, double h) {
  // Anchored at the top centre, so picture->x is the middle of the art and callers measure
  // sideways offsets from there, while picture->y is its top edge.
  const engine::Rect screen = actualContent();
  auto picture = engine::Image::construct(&page, std::string(kInfoArt) + file, w, h);
  picture->anchorX = 0.5;
  picture->anchorY = 0;
  picture->x = screen.width() / 2;
  picture->y = (screen.height() - h) / 2;
  picture->name = page.name + " picture";
  return picture;
}

// Drawn at `scale` of its size and moved by (dx, dy): the wide screens' look.
void widen(engine::Image& picture, double scale, double dx, double dy) {
  // Scaling works about the anchor, the top centre: the middle and the top edge stay put until dx
  // and dy move them.
  picture.xScale = picture.yScale = scale;
  picture.x += dx;
  picture.y += dy;
}

// A touch area with its top-left corner at (x, y); a release less than 10 across from
// the press acts. Every phase goes on to the slide view.
std::shared_ptr<engine::RectShape> touchArea(engine::Group& page, const std::string& name, double x, double y,
                                             double w, double h, double alpha, std::function<void()> action,
                                             const SlidesHandle& slides, const engine::OwnerToken& owner) {
  auto area = engine::RectShape::construct(&page, 0, 0, w, h);
  area->anchorX = area->anchorY = 0;
  area->x = x, area->y = y;
  area->setAlpha(alpha);
  area->isHitTestable = true;
  area->name = name;
  engine::DisplayObject* self = area.get();
  // Shared by the copies of the listener, so a release counts only after a press that began on
  // this area.
  auto pressed = std::make_shared<bool>(false);
  area->addTouchListener(
      [self, pressed, action, slides](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
          *pressed = true;
          // Focus keeps the later phases of this touch coming here after the finger has left the
          // area, which both the tap test and the forwarding below rely on.
          input().setFocus(self, e.id);
        }
        // Only sideways travel is measured: a release 4 across and 50 down still acts, one exactly
        // 10 across does not.
        if (e.phase == engine::TouchPhase::Ended && *pressed && std::abs(e.x - e.xStart) < InfoPages::kTapSlop)
          action();
        // Cleared after the test above, which needs the flag, and on a cancel too, so that an
        // interrupted press cannot turn a later release into a tap.
        if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) *pressed = false;
        // The lock gives null before the scene fills the handle or once the view has gone; the
        // touch is then just claimed.
        if (auto view = slides->lock()) view->followTouch(e);
        return true;
      },
      owner);
  return area;
}

void buildAppsPage(InfoPages& out, const engine::OwnerToken& owner) {
  const engine::Rect screen = actualContent();
  auto page = newInfoPage("info page apps");
  // On a screen 480 wide the column starts at (480 - 206) / 2 = 137, and the bar further down
  // stands at 137 + 206 + 5 = 348.
  const double left = (screen.width() - InfoPages::kColumnWidth) / 2;
  auto column = engine::ScrollView::construct(page.get(), {.left = left,
                                                           .top = InfoPages::kColumnTop,
                                                           .width = InfoPages::kColumnWidth,
                                                           .height = InfoPages::kColumnHeight});
  column->name = "info banners";
  const auto& banners = appSettings().infoBanners;
  if (banners.empty()) engine::logLine("info scene: the settings list no banners; the first page stays empty");
  double y = 0;
  for (const AppBanner& row : banners) {
    auto banner = engine::Image::construct(nullptr, row.image, InfoPages::kBannerWidth, InfoPages::kBannerHeight);
    banner->anchorX = banner->anchorY = 0;
    banner->x = (InfoPages::kColumnWidth - InfoPages::kBannerWidth) / 2;
    banner->y = y;
    banner->name = "info banner " + row.apk;
    column->insert(banner);
    engine::DisplayObject* self = banner.get();
    auto* view = column.get();
    banner->addTouchListener(
        [self, view, apk = row.apk](engine::TouchEvent& e) {
          if (e.phase == engine::TouchPhase::Began) input().setFocus(self, e.id);
          // The column is offered each event first. Once it takes one, the touch is a scroll, and
          // the release must not open a page.
          if (view->handOff(e, InfoPages::kHandOff)) return true;
          // Unlike the touch areas, a banner has no slop test of its own; the release has to fall
          // within its bounds.
          if (e.phase == engine::TouchPhase::Ended && self->contentBounds().contains(e.x, e.y)) openAppPage(apk);
          return true;
        },
        owner);
    y += InfoPages::kBannerHeight + InfoPages::kBannerGap;
  }
  // The loop adds a gap after the last banner as well, which is taken off here: three banners give
  // 3 * 105 - 5 = 310. With no banners the height is 0, not -5.
  out.bannersHeight = banners.empty() ? 0 : y - InfoPages::kBannerGap;
  column->setScrollHeight(out.bannersHeight);

  auto bar = engine::RoundedRect::construct(page.get(), 0, 0, 5, 30, 2);
  bar->anchorX = bar->anchorY = 0;
  bar->x = left + InfoPages::kColumnWidth + 5;
  bar->fill = {90 / 255.f, 90 / 255.f, 90 / 255.f, 1};
  bar->name = "info scroll bar";
  bar->isVisible = !banners.empty();
  out.column = column;
  out.bar = bar;
  // Needs out.column, out.bar and out.bannersHeight, so it comes after they are set; with either
  // pointer missing it would return without placing the bar.
  out.placeBar();
  out.pages.push_back(page);
}

void buildReviewPage(InfoPages& out, const SlidesHandle& slides, const engine::OwnerToken& owner) {
  auto page = newInfoPage("info page review");
  auto picture = pagePicture(*page, "review.png", 251.25, 189.75);
  if (globals().aspect == "wi") widen(*picture, 0.8, 0, 30);
  // picture->x is the middle of the art, so the area's centre lies 15 to the right of it: with the
  // middle at 240 it runs from 135 to 375. Taking the position after widen makes the area follow
  // the 30 unit drop; its size stays the same.
  touchArea(*page, "review area", picture->x + 15 - 240 / 2.0, picture->y, 240, 191.25, 0,
            [] { openAppPage(appSettings().reviewPackageId); }, slides, owner);
  out.pages.push_back(page);
}

void buildAboutPage(InfoPages& out, const SlidesHandle& slides, const engine::OwnerToken& owner) {
  const engine::Rect screen = actualContent();
  auto page = newInfoPage("info page about");
  auto picture = pagePicture(*page, "about.png", 321.75, 225);
  // Read before widen moves the picture, which is what fixes the button's place. On a screen 320
  // high the picture's top is 47.5 and the button's 231.25.
  const double x = picture->x + 30, y = picture->y + 183.75;
  // The contact button is drawn here rather than in the picture: the area keeps its place
  // when the picture moves on wide screens, and the button stays under it.
  auto pill = engine::RoundedRect::construct(page.get(), 0, 0, 70, 18, 9);
  pill->anchorX = pill->anchorY = 0;
  pill->x = x, pill->y = y;
  pill->fill = {0x13 / 255.f, 0xbe / 255.f, 0xd7 / 255.f, 1};
  auto label = engine::Text::construct(page.get(), {.text = "Write to us", .font = "Roboto-Bold.ttf", .fontSize = 11});
  label->anchorX = label->anchorY = 0.5;
  label->x = x + 35, label->y = y + 9;
  touchArea(*page, "about mail area", x, y, 70, 18, 0.1, writeToMaker, slides, owner);
  if (globals().aspect == "wi") widen(*picture, 0.8, (screen.width() - 321.75) / 5, 30);
  out.pages.push_back(page);
}

void buildContactPage(InfoPages& out, const SlidesHandle& slides, const engine::OwnerToken& owner) {
  auto page = newInfoPage("info page contact");
  auto picture = pagePicture(*page, "connect.png", 250.5, 144.75);
  // On wide screens the picture shrinks a little and the areas stay over its buttons.
  double scale = 1;
  // The assignment inside the call sets scale for the lines below as well. The picture's y must be
  // read after this, since widen lowers it by 10.
  if (globals().aspect == "wi") widen(*picture, scale = 0.9, 0, 10);
  const double top = picture->y + 25 * scale;
  // Offsets shrink with the picture but the 90 by 90 size does not: with the middle at 240 the
  // left edge is 115, or 127.5 at scale 0.9.
  touchArea(*page, "contact mail area", picture->x - 125 * scale, top, 90, 90, 0.01, writeToMaker, slides, owner);
  touchArea(*page, "contact social area", picture->x + 15 * scale, top, 90, 90, 0.01, openSocialPage, slides, owner);
  out.pages.push_back(page);
}

}  // namespace

void InfoPages::placeBar() const {
  if (!bar || !column) return;
  // With banners 310 high, a scrollY of 100 gives 100 * 620 / 310 = 200. The test keeps an empty
  // column from dividing by zero.
  const double travel = bannersHeight > 0 ? column->scrollY() * kBarTravel / bannersHeight : 0;
  bar->y = column->y + travel;
}

// The order of these calls is the slide order, and the info scene's tab icons follow it, so a page
// moved here must be moved there too.
InfoPages buildInfoPages(SlidesHandle slides, engine::OwnerToken owner) {
  InfoPages out;
  buildAppsPage(out, owner);
  buildReviewPage(out, slides, owner);
  buildAboutPage(out, slides, owner);
  buildContactPage(out, slides, owner);
  return out;
}

}  // namespace game
