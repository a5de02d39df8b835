/*
 * Builds a carousel of letter silhouettes and hands the tapped one to the puzzle scene. create()
 * resolves the alphabet against the language's letter table, has buildPage() make one group per
 * page, and gives those groups to the slider. Page moves come back through the slider's signal to
 * squeeze(), which needs the silhouettes recorded while the pages were built. open() stores the
 * page in the globals, where the next create() finds it.
 */
#include "game/puzzle/letter_picker.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/services/theme_config.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"
#include "game/kit/widgets/home_button.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

using engine::Prop;

constexpr double kSilhouetteScale = 0.3;

}  // namespace

void LetterPicker::create(engine::SceneEvent&) {
  auto& g = globals();
  view().insert(Background::construct());
  g.letters_to_code = selectLetterTable(g.language);
  const int count = g.localization->get_alphabet_count();
  auto letters = pickerLetters(
      count, [&g](int position) { return g.localization->get(std::to_string(position)); }, g.letters_to_code);

  std::vector<engine::ObjectPtr> pages;
  // Pages are counted from the whole alphabet, so a page whose letters were all left out is still
  // built, and page numbers keep matching the slider's.
  for (int p = 1; p <= pageCount(count); ++p) pages.push_back(buildPage(p, letters));
  slider_ = Slider::construct({.images = pages,
                               .slideTime = kSlideMs,
                               .sensitivity = kSwipe,
                               .pagination_padding = 10,
                               .pagination_top_padding = 130,
                               .slideTopPadding = 0});
  if (slider_) {
    view().insert(slider_);
    // A swipe on the last page keeps the page and still bunches its letters.
    slider_->onMoved.connect(token(), [this](SliderPage&, const std::string& dir) {
      squeeze(slider_->currentPage(), dir == "left");
    });
    if (g.G_SLIDE_INDEX) slider_->jumpToSlide(openingPage(g.G_SLIDE_INDEX, slider_->pageCount()), 0);
  }
  BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
}

engine::GroupPtr LetterPicker::buildPage(int page, const std::vector<PickerLetter>& letters) {
  auto& g = globals();
  auto group = engine::Group::construct();
  group->name = "page " + std::to_string(page);
  // Each page gets its row before any letter is looked at, even if it stays empty, because
  // squeeze() finds page p at index p - 1.
  silhouettes_.emplace_back();
  for (const auto& letter : letters) {
    if (letter.page != page) continue;
    auto cell = engine::Group::construct(group.get());
    cell->name = "letter " + letter.id;
    cell->x = letter.cellX;
    auto hit = engine::RectShape::construct(cell.get(), 0, 0, kCellSize, kCellSize);
    hit->anchorX = hit->anchorY = 0;
    // The undrawn square still takes touches, so the full cell responds and not just the
    // silhouette.
    hit->isVisible = false;
    hit->isHitTestable = true;
    // Drawn at under a third of its size, a silhouette is sharp from a lighter file.
    auto image = engine::Image::constructSmall(cell.get(), letterSilhouette(letter.id), kSilhouetteScale);
    image->anchorX = image->anchorY = 0.5;
    image->fill = engine::colorFromHex(themeConfig(g.app).colorForPosition(letter.position).base).value_or(engine::Color{});
    image->xScale = image->yScale = kSilhouetteScale;
    image->x = image->y = kCellSize / 2;
    // The column comes from the alphabet position, not from a count of the letters shown: position
    // 7 is column (7 - 1) % 5 = 1 even if position 6 was left out.
    silhouettes_.back().push_back({image, (letter.position - 1) % kLettersPerPage});
    // Only a release near the press opens the letter; the touch goes on to the carousel.
    cell->addTouchListener(
        [this, letter](engine::TouchEvent& e) {
          if (e.phase == engine::TouchPhase::Ended && isTap({e.xStart, e.yStart}, {e.x, e.y})) open(letter);
          return false;
        },
        token());
  }
  pages_.push_back(group);
  return group;
}

void LetterPicker::squeeze(int page, bool towardsNextPage) {
  auto& tweens = globals().app.service<engine::Tweens>();
  for (auto& [image, column] : silhouettes_[size_t(page - 1)]) {
    const double ox = kCellSize / 2, os = kSilhouetteScale;
    // Cancelling and going back to the resting place and width keeps quick swipes from piling up:
    // the tweens below would otherwise start from a half-squeezed letter.
    tweens.cancel(*image);
    image->x = ox;
    image->xScale = os;
    tweens.to(image, {.props = {{Prop::XScale, 0.75 * os}, {Prop::X, ox + squeezeOffset(column, towardsNextPage)}},
                      .time = 500, .delay = 100, .transition = "outBack", .owner = token()});
    // The way back waits 600 ms, which is when the squeeze ends (100 delay + 500 run), so the two
    // tweens never pull on the same properties together.
    tweens.to(image, {.props = {{Prop::XScale, os}, {Prop::X, ox}}, .time = 800, .delay = 600,
                      .transition = "outElastic", .owner = token()});
  }
}

void LetterPicker::open(const PickerLetter& letter) {
  // The flag is never lowered again, so a second tap during the transition can't replay the sound,
  // log another selection or start another scene change.
  if (leaving_) return;
  leaving_ = true;
  auto& g = globals();
  g.sound_controls->play_effect("button");
  g.analytics->selectContent("puzzle_selection", letter.id);
  g.G_SLIDE_INDEX = letter.page;
  g.Director->animateBottomTo(kPuzzleScene, SceneParams{.selected_object = letter.id,
                                                        .selected_object_index = letter.position,
                                                        .color = themeConfig(g.app).colorForPosition(letter.position)});
}

void LetterPicker::leaving(engine::SceneEvent&) {
  if (slider_) slider_->clean();
}

void LetterPicker::backPressed() {
  auto& g = globals();
  g.Director->animateBottomTo(g.Director->home);
}

}  // namespace game
