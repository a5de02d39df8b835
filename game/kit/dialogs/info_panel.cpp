/*
 * Builds the info panel: a veil, a picture with a close button, a clipped slider with three
 * slides, and a row of tabs. Pressing a tab only asks the slider to jump; the slider's jump signal
 * then lights the matching tab, so the slider decides which tab is lit. Slides and tabs are
 * numbered from 1 in these calls, while the arrays start at 0. The panel reports a close but
 * doesn't remove itself.
 */
#include "game/kit/dialogs/info_panel.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "game/kit/dialogs/modal_panel.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/more_apps_slider.h"
#include "game/services/app_settings.h"
#include "game/services/globals.h"
#include "game/services/links.h"

namespace game {
namespace {

std::shared_ptr<engine::Image> picture(engine::Group* parent, const std::string& file, double w, double h, double x,
                                       double y) {
  auto image = engine::Image::construct(parent, std::string(InfoPage::kArt) + file, w, h);
  image->anchorX = image->anchorY = 0;
  image->x = x, image->y = y;
  return image;
}

// A touch area that taps when a touch ends less than kTapSlop across from where it began
// on it; it lets every touch pass on, so a drag that starts on it swipes the slides.
void tapArea(engine::Image& area, std::function<void()> action, engine::OwnerToken owner) {
  // Remembers between events whether the touch began here, so one that slid in from elsewhere
  // doesn't count as a tap. It sits behind a pointer because the captures of a lambda that isn't
  // mutable are const.
  auto began = std::make_shared<bool>(false);
  area.addTouchListener(
      [began, action = std::move(action)](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) *began = true;
        // Has to come before the flag is cleared below, or no tap would get through. Only the
        // sideways distance is compared, so vertical movement doesn't cancel a tap.
        if (e.phase == engine::TouchPhase::Ended && *began && std::abs(e.x - e.xStart) < InfoPage::kTapSlop) action();
        if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) *began = false;
        return false;
      },
      owner);
}

}  // namespace

std::shared_ptr<InfoPage> InfoPage::construct() {
  auto page = std::make_shared<InfoPage>();
  page->name = "info panel";
  page->build();
  return page;
}

void InfoPage::build() {
  const double gs = globals().globalScale;
  veil = addVeil(*this, kVeilOpacity);
  panel = engine::Group::construct(this);
  panel->name = "info panel group";
  panelImage = picture(panel.get(), "panel.png", 500.5 * gs, 350 * gs, 0, 0);
  panelImage->name = "info panel picture";
  swallowTouches(*panelImage);
  closeButton = engine::Image::construct(panel.get(), "common/Images/V2/close.png", 35.4 * gs, 36.6 * gs);
  closeButton->anchorX = closeButton->anchorY = 0.5;
  // The button's centre lies 5 units inside the right edge; as it is 35.4 wide, it sticks out past
  // the panel by 12.7, all times the global scale.
  closeButton->x = panelImage->width() - 5 * gs;
  closeButton->y = 25 * gs;
  closeButton->name = "info panel close";
  closeButton->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) onClose.emit();
        return true;
      },
      token());

  clip = engine::Container::construct(panel.get(), 496.5 * gs, 232 * gs);
  clip->anchorX = clip->anchorY = 0;
  clip->x = 3, clip->y = 85;
  clip->name = "info panel slides";
  // The slides need clip, which the slider is sized by and inserted into. The tabs have to exist
  // before light switches their pictures.
  buildSlides();
  buildTabs();
  light(1);
  centreOnScreen(*panel);
  // Recorded between centring and the entry animation, so they hold the panel's centred place.
  restX = panel->x, restY = panel->y;
  playEntry(*veil, kVeilOpacity, *panel, token());
}

void InfoPage::buildSlides() {
  const double gs = globals().globalScale;
  // Made without a parent, as they are handed to the slider below.
  for (auto& slide : slides) slide = engine::Group::construct();
  slides[0]->name = "info slide about";
  slides[1]->name = "info slide like";
  slides[2]->name = "info slide contact";
  picture(slides[0].get(), "aboutUs.png", 424 * gs, 239 * gs, 0, -15);
  picture(slides[1].get(), "like-art.png", 173.5 * gs, 219 * gs, 10 * gs, 0);
  reviewButton = picture(slides[1].get(), "likeOrReview.png", 178.5 * gs, 118 * gs, 200 * gs, 20);
  picture(slides[2].get(), "contact-image.png", 328.5 * gs, 131.5 * gs, 30, -10);
  mailButton = picture(slides[2].get(), "mail.png", 160 * gs, 67.5 * gs, -20, 170);
  socialButton = picture(slides[2].get(), "fb.png", 173 * gs, 70 * gs, 270, 170);
  reviewButton->name = "info review", mailButton->name = "info mail", socialButton->name = "info social";
  tapArea(
      *reviewButton, [] { openAppPage(appSettings().reviewStoreId); }, token());
  tapArea(
      *mailButton, [] { writeToMaker(); }, token());
  tapArea(
      *socialButton, [] { openSocialPage(); }, token());

  const engine::Rect screen = actualContent();
  slider = MoreAppsSlider::construct(
      {.images = {slides.begin(), slides.end()},
       .slideTime = 500,
       .sensitivity = 40,
       .pagination_padding = 10,
       .pagination_top_padding = 20,
       .slideTopPadding = 10,
       .nextAndPrevRepos = SliderOptions::ArrowPlaces{screen.width() - 10, screen.height() / 2, 10,
                                                      screen.height() / 2},
       .w = clip->width(),
       .h = clip->height()});
  clip->insert(slider);
  slider->x = slider->y = 0;
  slider->hideControls();
  // Apart from the first call in build, this is the only place that changes the lit tab.
  slider->onSlideJump.connect(token(), [this](int index) { light(index); });
}

void InfoPage::buildTabs() {
  const double gs = globals().globalScale;
  const double size = kTabSize * gs;
  tabRow = engine::Group::construct(panel.get());
  tabRow->name = "info tabs";
  for (int i = 0; i < kSlides; ++i) {
    Tab& t = tabs[size_t(i)];
    t.group = engine::Group::construct(tabRow.get());
    t.group->name = std::string("info tab ") + kTabNames[i];
    t.group->x = (size + kTabGap) * i;
    t.on = picture(t.group.get(), std::string("buttons/") + kTabNames[i] + "-on.png", size, size, 0, 0);
    t.off = picture(t.group.get(), std::string("buttons/") + kTabNames[i] + "-off.png", size, size, 0, 0);
    // A copy for the listener, counted from 1 as jumpToSlide and light expect.
    const int slide = i + 1;
    t.group->addTouchListener(
        [this, slide](engine::TouchEvent& e) {
          // Reacts as soon as the finger goes down, unlike the pictures on the slides, which wait
          // for the touch to end.
          if (e.phase == engine::TouchPhase::Began) slider->jumpToSlide(slide, kJumpMs);
          return true;
        },
        token());
  }
  // One gap fewer than there are tabs: three tabs 60 wide with gaps of 10 take 200, which on a
  // panel 500 wide puts the row at x = 150.
  const double rowWidth = kSlides * size + (kSlides - 1) * kTabGap;
  tabRow->x = (panelImage->width() - rowWidth) / 2;
  // Leaves 10 between the tabs and the panel's lower edge: a height of 350 and tabs of 60 give y =
  // 280.
  tabRow->y = panelImage->height() - 10 - size;
}

void InfoPage::light(int tab) {
  for (int i = 0; i < kSlides; ++i) {
    // Both pictures of a tab lie on the same spot, and exactly one of them is visible. For tab 2,
    // index 1 shows its "on" picture and the others "off"; a number that matches no tab would show
    // them all "off".
    tabs[size_t(i)].on->isVisible = i + 1 == tab;
    tabs[size_t(i)].off->isVisible = i + 1 != tab;
  }
  lit_ = tab;
}

}  // namespace game
