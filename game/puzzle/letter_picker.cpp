#include "game/puzzle/letter_picker.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "game/puzzle/puzzle_screen.h"
#include "game/puzzle/theme_config.h"
#include "game/shell/backdrop.h"
#include "game/shell/globals.h"
#include "game/shell/home_button.h"

namespace game {

namespace {

using engine::Prop;

engine::Color colorOf(const std::string& hex) {
  const long rgb = std::strtol(hex.c_str(), nullptr, 16);
  return {float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f, 1.f};
}

constexpr double kSilhouetteScale = 0.3;

}  // namespace

std::optional<int>& LetterPicker::rememberedPage() {
  static std::optional<int> page;
  return page;
}

void LetterPicker::create(engine::SceneEvent&) {
  auto& g = globals();
  view().insert(Background::construct());
  g.letters_to_code = selectLetterTable(g.language);
  const int count = g.localization->get_alphabet_count();
  auto letters = pickerLetters(
      count, [&g](int position) { return g.localization->get(std::to_string(position)); }, g.letters_to_code);

  // Swipes are the touches no letter took: letters never consume theirs.
  g.app.service<engine::Input>().addStageTouchListener([this](engine::TouchEvent& e) { return onSwipe(e); }, token());

  strip_ = engine::Group::construct(&view());
  strip_->name = "pages";
  const int pages = pageCount(count);
  for (int p = 1; p <= pages; ++p) buildPage(p, letters);
  page_ = openingPage(rememberedPage(), pages);
  goToPage(page_, 0);
  BackButton::construct(view(), g.Director->home, SceneParams{.name = "button-home"});
}

void LetterPicker::buildPage(int page, const std::vector<PickerLetter>& letters) {
  auto& g = globals();
  const double cw = g.app.config().contentWidth, ch = g.app.config().contentHeight;
  auto group = engine::Group::construct(strip_.get());
  group->name = "page " + std::to_string(page);
  silhouettes_.emplace_back();
  int inPage = 0;
  for (const auto& letter : letters) {
    if (letter.page != page) continue;
    ++inPage;
    auto cell = engine::Group::construct(group.get());
    cell->name = "letter " + letter.id;
    cell->x = letter.cellX;
    auto hit = engine::RectShape::construct(cell.get(), 0, 0, kCellSize, kCellSize);
    hit->anchorX = hit->anchorY = 0;
    hit->isVisible = false;
    hit->isHitTestable = true;
    auto image = engine::Image::construct(cell.get(), "Assets/Quorvel/Puzzles/" + letter.id + "/shadow.png");
    image->anchorX = image->anchorY = 0.5;
    image->fill = colorOf(themeConfig(g.app).colorForPosition(letter.position).base);
    image->xScale = image->yScale = kSilhouetteScale;
    image->x = image->y = kCellSize / 2;
    silhouettes_.back().push_back({image, (letter.position - 1) % kLettersPerPage});
    // Only a release near the press opens the letter; the touch goes on to the swipe area.
    cell->addTouchListener(
        [this, letter](engine::TouchEvent& e) {
          if (e.phase == engine::TouchPhase::Ended && isTap({e.xStart, e.yStart}, {e.x, e.y})) open(letter);
          return false;
        },
        token());
  }
  // The row centred on its own screen-wide page, a little above the middle.
  const double rowWidth = (inPage - 1) * kCellPitch + kCellSize;
  group->x = (page - 1) * cw + (cw - rowWidth) / 2;
  group->y = (ch - kCellSize) / 2 - 20;
  pages_.push_back(group);
}

bool LetterPicker::onSwipe(const engine::TouchEvent& e) {
  if (e.phase != engine::TouchPhase::Ended) return true;
  const double dx = e.x - e.xStart;
  if (std::abs(dx) < kSwipe) return true;
  const bool towardsNext = dx < 0;
  const int target = std::clamp(page_ + (towardsNext ? 1 : -1), 1, int(pages_.size()));
  goToPage(target, kSlideMs);
  squeeze(target, towardsNext);  // on the last page too: the letters still bunch
  return true;
}

void LetterPicker::goToPage(int page, double ms) {
  page_ = page;
  const double x = -(page - 1) * globals().app.config().contentWidth;
  if (ms <= 0) {
    strip_->x = x;
    return;
  }
  globals().app.service<engine::Tweens>().to(strip_, {.props = {{Prop::X, x}}, .time = ms, .transition = "outQuad",
                                                      .owner = token()});
}

void LetterPicker::squeeze(int page, bool towardsNextPage) {
  auto& tweens = globals().app.service<engine::Tweens>();
  for (auto& [image, column] : silhouettes_[size_t(page - 1)]) {
    const double ox = kCellSize / 2, os = kSilhouetteScale;
    tweens.cancel(*image);
    image->x = ox;
    image->xScale = os;
    tweens.to(image, {.props = {{Prop::XScale, 0.75 * os}, {Prop::X, ox + squeezeOffset(column, towardsNextPage)}},
                      .time = 500, .delay = 100, .transition = "outBack", .owner = token()});
    tweens.to(image, {.props = {{Prop::XScale, os}, {Prop::X, ox}}, .time = 800, .delay = 600,
                      .transition = "outElastic", .owner = token()});
  }
}

void LetterPicker::open(const PickerLetter& letter) {
  if (leaving_) return;
  leaving_ = true;
  auto& g = globals();
  g.sound_controls->play_effect("button");
  g.analytics->selectContent("puzzle_selection", letter.id);
  rememberedPage() = letter.page;
  g.Director->animateBottomTo(kPuzzleScene, SceneParams{.selected_object = letter.id,
                                                        .selected_object_index = letter.position,
                                                        .color = themeConfig(g.app).colorForPosition(letter.position)});
}

void LetterPicker::show(engine::SceneEvent& e) {
  if (e.stage != engine::SceneStage::Did) return;
  auto& g = globals();
  g.app.service<engine::SceneManager>().purgeOtherScenes();
  g.backbutton->reset();
  g.backbutton->push([&g] { g.Director->animateBottomTo(g.Director->home); }, token());
}

}  // namespace game
