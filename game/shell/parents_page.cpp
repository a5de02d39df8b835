/*
 * Shows one of several artwork panels at a time, switched by a tab bar, with invisible touch areas
 * laid over the buttons painted in the artwork. Panels and tabs are built in the order of
 * kParentsPanels, and selectTab() relies on this to find both by the same number. current_ has to
 * name the visible panel, because only that one is hidden on a switch. The back button and the
 * back key both end in goHome(), while the privacy link opens its own page.
 */
#include "game/shell/parents_page.h"

#include <string>

#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/press_feedback.h"
#include "game/services/globals.h"
#include "game/services/links.h"
#include "game/services/theme_config.h"
#include "game/shell/privacy_page.h"
#include "game/shell/side_pages.h"

namespace game {
namespace {

std::string art(const std::string& file) { return std::string(kParentsArt) + file; }

void logParents(const std::string& item) { globals().analytics->selectContent("scene_enter", item); }

// An invisible area over a button of the artwork; it acts on the tap event.
void hotSpot(engine::Group& content, const std::string& name, double cx, double cy, double w, double h,
             std::function<void()> action) {
  auto spot = engine::RectShape::construct(&content, cx, cy, w, h);
  spot->anchorX = spot->anchorY = 0.5;
  spot->x = cx, spot->y = cy;
  spot->setAlpha(0);
  // Needed because the spot has alpha 0 and would otherwise get no taps.
  spot->isHitTestable = true;
  spot->name = name;
  spot->addTapListener([action](engine::TapEvent&) {
    action();
    return true;
  });
}

}  // namespace

void ParentsPage::create(engine::SceneEvent&) {
  addBlueBackdrop(view());
  addParentsLogo(view(), kLogoWidth, kLogoHeight);
  buildPanels();
  buildTabs();
  buildBackButton();
  buildPrivacyLink();
}

void ParentsPage::buildPanels() {
  for (size_t i = 0; i < kParentsPanels.size(); ++i) {
    auto holder = buildPanel(i);
    // Every panel is built up front and only the first is shown; later switches just flip
    // visibility.
    holder->isVisible = i == 0;
    panels_.push_back(holder);
  }
}

engine::GroupPtr ParentsPage::buildPanel(size_t index) {
  auto& g = globals();
  const ParentsPanel& p = kParentsPanels[index];
  const engine::Rect screen = actualContent();
  auto holder = newPageHolder(&view(), screen.width(), screen.height());
  holder->name = "parents panel " + std::to_string(index + 1);
  auto content = engine::Group::construct(holder.get());
  content->name = holder->name + " content";
  auto picture = engine::Image::construct(content.get(), art(p.art), p.w, p.h);
  // With the picture anchored at its top centre on the group's origin, positions in the content
  // count from there: x is negative on the left half and y grows downward.
  picture->anchorX = 0.5;
  picture->anchorY = 0;
  picture->x = picture->y = 0;
  // The spots go into the same group as the picture, so the scale and position set below move them
  // together with the buttons they cover.
  buildHotSpots(index, *content);

  const bool square = g.aspect == "sq";
  double margin = g.aspectRatio > kWideRatio ? p.wideMargin : p.margin;
  // Fits the picture to the screen width less the margin: 480 wide with a margin of 80 and a
  // picture 200 wide gives 2. Square screens multiply this by the panel's own factor.
  double scale = (screen.width() - margin) / p.w * (square ? p.squareScale : 1);
  content->xScale = content->yScale = scale;
  content->x = screen.width() / 2;
  // On square screens the scaled picture is centred vertically and then lowered by kSquareDrop; a
  // 300-high picture at scale 2 on a 768-high screen starts at 84 plus the drop. Other screens use
  // the panel's fixed top.
  content->y = square ? (screen.height() - p.h * scale) / 2 + kSquareDrop : p.top;
  return holder;
}

void ParentsPage::buildHotSpots(size_t index, engine::Group& content) {
  auto& g = globals();
  const ParentsPanel& p = kParentsPanels[index];
  auto mail = [] {
    logParents("Parents Mail Open");
    writeToMaker();
  };
  // The cases follow the order of kParentsPanels, so reordering that table means reordering these
  // too. The coordinates are in unscaled artwork units.
  switch (index) {
    case 0: {
      hotSpot(content, "mail spot", 45, 190, 140, 30, mail);
      // Asked once, while the panel is being built; a later change of the answer does not add or
      // remove the button.
      if (!g.ads->canShowConsent()) break;
      auto consent = engine::Image::construct(&content, art("ManageConsent.png"), 147.5, 25);
      consent->anchorX = 1;
      consent->anchorY = 0.5;
      // Half the width from the centre is the picture's right edge, where the button's right side
      // is anchored.
      consent->x = p.w / 2;
      consent->y = p.h - 10;
      consent->name = "consent button";
      // Any ended touch over it, and the touch goes on.
      consent->addTouchListener([](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) globals().ads->doResetConsent();
        return false;
      });
      break;
    }
    case 1:
      hotSpot(content, "rate spot", -140, 85, 200, 179, [] {
        logParents("Parents Rate Open");
        openAppPage(themeConfig(globals().app).apkID);
      });
      break;
    case 2:
      hotSpot(content, "store spot", 125, p.h - 25, 290, 50, [] {
        logParents("Parents Store Page Open");
        openMakerApps();
      });
      break;
    case 3:
      hotSpot(content, "mail spot", -135, 120, 135, 120, mail);
      hotSpot(content, "social spot", 125, 50, 135, 120, [] {
        logParents("Parents Facebook Page Open");
        openSocialPage();
      });
      break;
  }
}

void ParentsPage::buildTabs() {
  const engine::Rect screen = actualContent();
  auto bar = engine::Group::construct(&view());
  bar->name = "tab bar";
  bar->x = (screen.width() - kBarWidth) / 2;
  bar->y = screen.height() - kBarBottom - kBarHeight;
  auto back = engine::Image::construct(bar.get(), art("slidebg.png"), kBarWidth, kBarHeight);
  back->anchorX = back->anchorY = 0;
  back->x = back->y = 0;
  for (size_t i = 0; i < kParentsPanels.size(); ++i) {
    const std::string name = kParentsPanels[i].tab;
    auto tab = engine::Group::construct(bar.get());
    tab->name = "tab " + name;
    tab->x = kTabFirst + kTabStep * double(i);
    tab->y = kTabDrop;
    // Both states of the tab lie on top of each other with one visible, so a switch needs no image
    // loading.
    Tab t{engine::Image::construct(tab.get(), art(name + ".png"), kTabSize, kTabSize),
          engine::Image::construct(tab.get(), art(name + "-on.png"), kTabSize, kTabSize)};
    for (auto& image : {t.plain, t.on}) image->x = image->y = 0;
    t.plain->isVisible = i != 0;
    t.on->isVisible = i == 0;
    // Tabs are numbered from 1, as current_ is; selectTab() takes 1 off to index the vectors.
    const int number = int(i) + 1;
    // Both pictures are listed for tinting because either may be the visible one when the tab is
    // pressed.
    attachPressFeedback(*tab, {.tinted = {t.plain, t.on}, .inset = kTabInset, .onTap = [this, number] {
                                 selectTab(number);
                               }});
    tabs_.push_back(t);
  }
}

void ParentsPage::selectTab(int tab) {
  // Played before the check below, so a tap on the tab already open still sounds but changes
  // nothing.
  globals().sound_controls->play_effect("swipe");
  if (tab == current_) return;
  // The old panel and tab are found through current_, which is why it is updated last.
  panels_[size_t(current_ - 1)]->isVisible = false;
  panels_[size_t(tab - 1)]->isVisible = true;
  tabs_[size_t(current_ - 1)].plain->isVisible = true;
  tabs_[size_t(current_ - 1)].on->isVisible = false;
  tabs_[size_t(tab - 1)].plain->isVisible = false;
  tabs_[size_t(tab - 1)].on->isVisible = true;
  current_ = tab;
}

void ParentsPage::buildBackButton() {
  auto back = engine::Image::construct(&view(), art("btnback.png"), kBackSize, kBackSize);
  back->anchorX = back->anchorY = 0;
  back->x = back->y = 10;
  back->name = "back button";
  // The sound belongs to the press and leaving to the tap, so it is heard even when the tap is
  // then ignored because a scene change is running.
  attachPressFeedback(*back, {.inset = kBackButtonInset,
                              .onPress = [] { globals().sound_controls->play_effect("button"); },
                              .onTap = [this] {
                                if (moving()) return;
                                globals().backbutton->pop();
                                goHome();
                              }});
}

void ParentsPage::buildPrivacyLink() {
  const engine::Rect screen = actualContent();
  auto link = engine::Text::construct(&view(), {.text = "Privacy policy", .font = "DoctorSoosBold.ttf", .fontSize = kLinkSize});
  link->anchorX = 1;
  link->anchorY = 0.5;
  link->x = screen.width() - kLinkRight;
  link->y = 20 + kLogoHeight / 2;
  link->name = "privacy link";
  // Remembers between events that a touch began on the link, so a finger that merely slides onto
  // it and lifts does not open the page.
  auto marked = std::make_shared<bool>(false);
  link->addTouchListener([marked](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) *marked = true;
    if (e.phase == engine::TouchPhase::Ended && *marked) {
      *marked = false;
      PrivacyPage::open();
    }
    return false;
  });
}

void ParentsPage::entered(engine::SceneEvent&) { logParents("Parents Show"); }

void ParentsPage::backPressed() { goHome(); }

void ParentsPage::goHome() {
  auto& g = globals();
  // Goes to the home scene whichever scene the page was opened from.
  g.Director->animateBottomTo(g.Director->home);
}

}  // namespace game
