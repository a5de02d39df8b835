/*
 * Puts the info pages into a slide view and keeps the tab bar and arrows in step with it. Tabs and
 * arrows ask the slide view for a jump, and the view reports page changes through onSlide, which
 * ends in showSlide. Two numbers are kept apart: current_ is the page the arrows count from, lit_
 * the tab that is coloured. Pages are numbered from 1, while the arrays start at 0.
 */
#include "game/shell/info_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/app.h"
#include "engine/input/events.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/press_feedback.h"
#include "game/services/globals.h"
#include "game/shell/side_pages.h"
#include "game/shell/slide_view.h"

namespace game {
namespace {

// In slide order: entry i belongs to page i + 1, and kIconSizes below must keep the same order.
constexpr const char* kTabIcons[InfoScene::kPages] = {"btn-moreapps.png", "btn-rate.png", "btn-info.png",
                                                      "btn-connect.png"};
struct IconSize {
  double w, h;
};
constexpr IconSize kIconSizes[InfoScene::kPages] = {{20, 18}, {21, 20}, {5, 18}, {22, 20}};

std::shared_ptr<engine::Image> infoImage(engine::Group* parent, const std::string& file, double w, double h) {
  return engine::Image::construct(parent, std::string(kInfoArt) + file, w, h);
}

}  // namespace

void InfoScene::create(engine::SceneEvent&) {
  const engine::Rect screen = actualContent();
  auto back = infoImage(&view(), "main-bg.png", 1124, 576);
  back->anchorX = back->anchorY = 0;
  back->x = back->y = 0;
  auto logo = infoImage(&view(), "logo.png", 121, 53);
  logo->anchorX = 0.5;
  logo->anchorY = 0;
  logo->x = screen.width() / 2 - 20;
  logo->y = 15;
  logo->name = "info logo";
  buildTabBar();

  // The pages need a handle to the slide view, and the slide view needs the finished pages. So an
  // empty handle goes in first and is filled once the view exists.
  auto handle = std::make_shared<engine::Handle<SlideView>>();
  pages_ = buildInfoPages(handle, token());
  // The margin equals kBarTop, the distance from the screen's bottom to the tops of the tabs.
  slides_ = SlideView::construct(pages_.pages, {.bottomMargin = kBarTop});
  view().insert(slides_);
  *handle = slides_;
  slides_->onSlide.connect(*this, [this](int page) { showSlide(page); });
  turnOn(1);
  buildHomeButton();
  // The bar is placed again on every frame, so it follows the column however the scroll came
  // about.
  barUpdate_ = engine::frameListeners().add([this](const engine::FrameTick&) { pages_.placeBar(); }, token());
}

void InfoScene::buildTabBar() {
  const engine::Rect screen = actualContent();
  // Four tabs span 35 * 3 + 25 = 130. On a screen 480 wide the first starts at 175 and the tab
  // centres are 187.5, 222.5, 257.5 and 292.5.
  const double span = kTabStep * (kPages - 1) + kTabSize;
  const double left = (screen.width() - span) / 2, middle = screen.height() - kBarTop + kTabSize / 2;
  for (int i = 0; i < kPages; ++i) {
    Tab& t = tabs_[size_t(i)];
    t.group = engine::Group::construct(&view());
    t.group->name = "info tab " + std::to_string(i + 1);
    t.group->x = left + kTabStep * i + kTabSize / 2;
    t.group->y = middle;
    t.back = infoImage(t.group.get(), "button-bg.png", kTabSize, kTabSize);
    t.icon = infoImage(t.group.get(), kTabIcons[i], kIconSizes[i].w, kIconSizes[i].h);
    for (auto& image : {t.back, t.icon}) image->x = image->y = 0;
    t.back->setAlpha(0.01);
    const int page = i + 1;
    attachPressFeedback(*t.group, {.tint = false, .tapSlop = kTapSlop, .onTap = [this, page] {
                                     // A refused jump leaves the old tab lit. On success only the
                                     // light changes here; current_ waits for showSlide.
                                     if (slides_->quickJumpTo(page)) turnOn(page);
                                   }});
  }
  // The arrows stand beside the outer tabs, level with their middles, in front of them.
  prev_ = infoImage(&view(), "arrow-prev.png", kArrowWidth, kArrowHeight);
  prev_->x = left - kArrowGap - kArrowWidth / 2;
  prev_->name = "info prev";
  next_ = infoImage(&view(), "arrow-next.png", kArrowWidth, kArrowHeight);
  next_->x = left + span + kArrowGap + kArrowWidth / 2;
  next_->name = "info next";
  for (auto& arrow : {prev_, next_}) arrow->y = middle;
  // The scene opens on page 1, which has nothing before it; from then on showSlide decides which
  // arrows show.
  prev_->isVisible = false;
  attachPressFeedback(*prev_, {.tint = false, .tapSlop = kTapSlop, .onTap = [this] { askFor(current_ - 1); }});
  attachPressFeedback(*next_, {.tint = false, .tapSlop = kTapSlop, .onTap = [this] { askFor(current_ + 1); }});
}

void InfoScene::buildHomeButton() {
  auto home = infoImage(&view(), "button-home.png", 41, 36);
  home->anchorX = home->anchorY = 0;
  home->x = home->y = 10;
  home->name = "info home";
  home->addTouchListener([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended && !moving()) {
      // This path pops the back button's stack before going home, whereas backPressed goes home
      // without popping.
      globals().backbutton->pop();
      goHome();
    }
    return true;
  });
}

void InfoScene::askFor(int page) {
  // An arrow may ask for page 0 or 5, which become 1 and 4.
  page = std::clamp(page, 1, kPages);
  if (!slides_->quickJumpTo(page)) return;
  current_ = page;
  turnOn(page);
}

void InfoScene::showSlide(int page) {
  prev_->isVisible = page != 1;
  next_->isVisible = page != kPages;
  current_ = page;
  turnOn(page);
}

void InfoScene::turnOn(int page) {
  if (lit_ == page) return;
  // lit_ is 0 until the first call, when there is no earlier tab to put out.
  if (lit_ >= 1) {
    Tab& old = tabs_[size_t(lit_ - 1)];
    old.back->setAlpha(0.01);
    old.icon->fill = {1, 1, 1, 1};
  }
  Tab& t = tabs_[size_t(page - 1)];
  t.back->setAlpha(1);
  t.icon->fill = kTabOnColor;
  lit_ = page;
}

void InfoScene::leaving(engine::SceneEvent&) {
  // The frame listener goes here rather than in destroy, so the bar is no longer placed once the
  // scene is on its way out.
  if (slides_) slides_->cleanUp();
  engine::frameListeners().remove(barUpdate_);
}

void InfoScene::left(engine::SceneEvent&) {
  if (slides_) slides_->isVisible = false;
}

void InfoScene::destroy(engine::SceneEvent&) {
  if (slides_) slides_->removeSelf();
}

void InfoScene::backPressed() { goHome(); }

void InfoScene::goHome() {
  globals().app.service<engine::SceneManager>().gotoScene(
      kSidePagesHome, {.effect = engine::SceneEffect::SlideLeft, .time = kMoveMs});
}

}  // namespace game
