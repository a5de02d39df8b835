/*
 * Builds the slide chooser's screen and sends the player on to a slide. create() asks the theme
 * how many slides it lists, has buildPage() make one page for each and hands them to a carousel.
 * Each page's touch listener measures the finger's travel and calls open() for a tap, which passes
 * the slide's number to the next scene. The scene keeps the carousel so that leaving() can have it
 * clean up.
 */
#include "game/letter_games/shadow_matching/slide_chooser_scene.h"

#include <cmath>
#include <optional>

#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/display/mask.h"
#include "engine/input/events.h"
#include "engine/platform/system_facts.h"
#include "game/kit/widgets/backdrop.h"
#include "game/kit/widgets/chooser_carousel.h"
#include "game/kit/widgets/home_button.h"
#include "game/letter_games/shadow_matching/shadow_slide.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"

namespace game {

void SlideChooserScene::create(engine::SceneEvent& e) {
  auto& g = globals();
  view().insert(Background::construct());
  const int count = shadowSlideCount(themeConfig(g.app).themeConf);
  std::vector<engine::ObjectPtr> images;
  for (int i = 1; i <= count; ++i) images.push_back(buildPage(i));
  const auto* params = e.paramsAs<SceneParams>();
  // Without scene parameters no starting slide is asked for.
  slider_ = constructChooserCarousel(view(), std::move(images), params ? params->slide_index : std::nullopt);
  auto home = BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
  BuildSettings shape;
  // The ratio in tenths, rounded: 1.78 becomes 18.
  shape.aspectTenths = int(std::lround(g.aspectRatio * 10));
  shape.aspectRatio = g.aspectRatio;
  if (IsiPhone(g.app.service<engine::SystemFacts>().platformName(), shape)) home->x += 20;
  g.ads->loadInterstitial();
}

engine::GroupPtr SlideChooserScene::buildPage(int number) {
  auto& g = globals();
  auto page = engine::Group::construct();
  page->name = "slide page " + std::to_string(number);
  page->xScale = page->yScale = g.globalScale + 0.2;

  // The thumbnail behind the frame, squeezed from the slide's 1104 by 768 to the window.
  auto thumb = Slide::construct(number, true);
  page->insert(thumb);
  thumb->x = kThumbX, thumb->y = kThumbY;
  // The two scales differ slightly, 282.09366 / 1104 = 0.2555 across and 211.57025 / 768 = 0.2755
  // down, so the thumbnail is a little stretched in height.
  thumb->xScale = kThumbW / kSlideWidth;
  thumb->yScale = kThumbH / kSlideHeight;
  auto frame = engine::Image::construct(page.get(), kFrameImage, kFrameW, kFrameH);
  frame->name = "slide frame";
  frame->anchorX = frame->anchorY = 0;
  frame->x = frame->y = 0;
  // page->mask is touched only once setMask() has succeeded. 148.5 and 111.5 are half the frame's
  // 297 by 223, its centre.
  if (engine::setMask(*page, kClipImage)) {
    page->mask->x = kClipX, page->mask->y = kClipY;
    page->mask->scaleX = page->mask->scaleY = kClipScale;
  }

  // A tap opens the slide; the touch goes on to the carousel, which pages on a swipe.
  auto noted = std::make_shared<std::optional<double>>();
  // noted is shared with the listener so that it outlives buildPage() and carries the start from
  // one event to the next.
  page->addTouchListener(
      [this, number, noted](engine::TouchEvent& t) {
        using engine::TouchPhase;
        if (t.phase == TouchPhase::Began) *noted = t.x;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
          // Only travel across counts: down at 100 and up at 119 is a tap, up at 120 is not. A
          // cancelled touch never opens a slide, and the reset keeps an old start from serving a
          // later touch.
          const bool tap = t.phase == TouchPhase::Ended && *noted && std::abs(t.x - **noted) < kTapSlop;
          noted->reset();
          if (tap) open(number);
        }
        return false;
      },
      token());
  pages_.push_back(page);
  return page;
}

void SlideChooserScene::open(int number) {
  if (moving()) return;  // one slide per tap, and none while leaving
  auto& g = globals();
  g.sound_controls->play_effect("button");
  g.analytics->selectContent("scene_enter", "Shadow Slide Selected " + std::to_string(number));
  g.Director->animateBottomTo(kShadowScene, SceneParams{.slide_index = number});
}

void SlideChooserScene::leaving(engine::SceneEvent&) {
  if (slider_) slider_->clean();
}

void SlideChooserScene::backPressed() {
  auto& g = globals();
  g.Director->animateBottomTo(g.Director->home);
}

}  // namespace game
