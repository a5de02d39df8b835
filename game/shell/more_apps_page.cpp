/*
 * Puts one banner per configured app into a slide view and tells a tap from a swipe on the banner
 * itself. The slides are made first and handed to the slide view together, so the banners'
 * listeners get at it through a shared handle that is filled last. Each touch serves both ends:
 * the listener judges whether it was a tap and passes it on to the slide view for dragging. The
 * back button and the back key meet in goBack().
 */
#include "game/shell/more_apps_page.h"

#include <cmath>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/press_feedback.h"
#include "game/services/app_settings.h"
#include "game/services/globals.h"
#include "game/services/links.h"
#include "game/shell/side_pages.h"
#include "game/shell/slide_view.h"

namespace game {

void MoreAppsScene::create(engine::SceneEvent&) {
  addBlueBackdrop(view());
  addParentsLogo(view(), kLogoWidth, kLogoHeight);
  buildBannerSlides();
  buildBackButton();
}

void MoreAppsScene::buildBannerSlides() {
  const auto& banners = appSettings().moreAppsBanners;
  if (banners.empty()) {
    engine::logLine("more apps: the settings list no banners; the page shows none");
    // slides_ is not assigned on this path, so a caller of slides() must allow for null.
    return;
  }
  const engine::Rect screen = actualContent();
  auto& input = globals().app.service<engine::Input>();
  std::vector<engine::GroupPtr> slides;
  // Filled once the slide view exists; the banners hand their touches on to it.
  auto shown = std::make_shared<engine::Handle<SlideView>>();
  for (const AppBanner& row : banners) {
    // Made without a parent, as the slide view receives the finished slides below.
    auto slide = newPageHolder(nullptr, screen.width(), screen.height());
    slide->name = "banner slide " + row.apk;
    auto banner = engine::Image::construct(slide.get(), row.image, kBannerWidth, kBannerHeight);
    banner->anchorX = banner->anchorY = 0.5;
    banner->x = screen.width() / 2;
    banner->y = screen.height() / 2;
    banner->name = "banner " + row.apk;
    engine::DisplayObject* self = banner.get();
    // Shared so that the press position lasts from one touch event to the next; empty means that
    // no press on this banner is under way.
    auto pressX = std::make_shared<std::optional<double>>();
    banner->addTouchListener(
        [self, &input, pressX, shown, apk = row.apk](engine::TouchEvent& e) {
          if (e.phase == engine::TouchPhase::Began) {
            *pressX = e.x;
            input.setFocus(self, e.id);
          }
          // Only sideways travel counts, and the limit itself is outside: a press at 200 that ends
          // at 209 opens the app, one that ends at 210 does not.
          if (e.phase == engine::TouchPhase::Ended && *pressX && std::abs(e.x - **pressX) < kTapSlop) {
            globals().analytics->selectContent("scene_enter", "App Link Open " + apk);
            openAppPage(apk);
          }
          // Must follow the tap test, which still needs the press position.
          if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) pressX->reset();
          // The same touch drags the slides: a tap settles back in place, a swipe steps on.
          if (auto slides = shown->lock()) slides->followTouch(e);
          return true;
        },
        token());
    slides.push_back(slide);
  }
  auto holder = newPageHolder(&view(), screen.width(), screen.height(), 0.01);
  holder->name = "banner holder";
  slides_ = SlideView::construct(std::move(slides), {.shownav = true, .showpage = true, .bottomMargin = kBottomMargin});
  holder->insert(slides_);
  *shown = slides_;
}

void MoreAppsScene::buildBackButton() {
  auto back = engine::Image::construct(&view(), std::string(kParentsArt) + "btnback.png", kBackSize, kBackSize);
  back->anchorX = back->anchorY = 0;
  back->x = back->y = 10;
  back->name = "back button";
  attachPressFeedback(*back, {.inset = kBackButtonInset, .onTap = [this] {
                                // A tap during a scene change is dropped, so the back-key stack is
                                // not popped for a page already on its way out.
                                if (moving()) return;
                                globals().sound_controls->play_effect("button");
                                globals().backbutton->pop();
                                goBack();
                              }});
}

void MoreAppsScene::entered(engine::SceneEvent&) {
  auto& g = globals();
  g.analytics->selectContent("scene_enter", "More Apps Show");
  g.ads->hideAd();
}

void MoreAppsScene::backPressed() { goBack(); }

void MoreAppsScene::goBack() {
  auto& g = globals();
  g.Director->animateBottomTo(g.Director->previousScene);
}

}  // namespace game
