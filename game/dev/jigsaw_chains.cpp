/*
 * Shows one picture object that plays the supplied chains in turn. next_ is the index shared by
 * the bus's tap, the arrow keys and the caption; choose moves it and redraws the caption, so the
 * two stay in step. The supplied play and glide functions do the moving, under the scene's token.
 */
#include "game/dev/jigsaw_chains.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/screen_area.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {
constexpr const char* kPicture = "01";
}  // namespace

void JigsawChainsScene::create(engine::SceneEvent&) {
  engine::Group& v = view();
  const engine::Rect area = actualContent();
  const double cx = area.xMin + area.width() / 2, cy = area.yMin + area.height() / 2;

  auto backdrop = engine::RectShape::construct(&v, cx, cy, area.width(), area.height());
  backdrop->fill = {0.75f, 0.91f, 0.97f, 1};
  auto picture = engine::Image::construct(&v, jigsawBackground(kPicture), 1024, 768);
  picture->x = cx, picture->y = cy;
  // A tap off the bus glides it there.
  backdrop->addTapListener([this](engine::TapEvent& e) {
    player_.glide(bus_, e.x, e.y, token());
    return true;
  });
  picture->addTapListener([this](engine::TapEvent& e) {
    player_.glide(bus_, e.x, e.y, token());
    return true;
  });

  bus_ = engine::Image::construct(&v, jigsawObject(kPicture));
  bus_->name = "bus";
  bus_->x = cx, bus_->y = cy;
  bus_->addTapListener([this](engine::TapEvent&) {
    // With no chains there is no entry for next_ to name, so the tap is taken and nothing plays.
    if (player_.keys.empty()) return true;
    // Played before choose moves next_, so the chain that runs is the one the caption was naming.
    player_.play(nextKey(), bus_, token());
    choose(1);
    return true;
  });

  auto band = engine::RoundedRect::construct(&v, cx, 38, std::min(area.width() - 20, 600.0), 62, 18);
  band->fill = {0.29f, 0.21f, 0.40f, 0.82f};
  caption_ = engine::Text::construct(&v, {.text = "", .x = cx, .y = 30, .font = "Helvetica", .fontSize = 30});
  caption_->name = "caption";
  hint_ = engine::Text::construct(&v, {.text = "", .x = cx, .y = 58, .font = "Helvetica", .fontSize = 14});
  caption_->fill = {1, 1, 1, 1};
  hint_->fill = {1, 0.93f, 0.78f, 1};
  showCaption();
}

void JigsawChainsScene::entered(engine::SceneEvent&) {
  engine::App::current().service<engine::Input>().addKeyListener(
      [this](engine::KeyEvent& e) {
        if (e.phase != engine::KeyPhase::Down) return false;
        if (e.keyName == "left") choose(-1);
        else if (e.keyName == "right") choose(1);
        else return false;
        return true;
      },
      token());
}

const std::string& JigsawChainsScene::nextKey() const {
  // A reference is returned, so the empty case needs a string that outlives the call.
  static const std::string none;
  return player_.keys.empty() ? none : player_.keys[next_];
}

void JigsawChainsScene::choose(int step) {
  const size_t n = player_.keys.size();
  if (n == 0) return;
  // Adding n before the remainder keeps a step back from going negative: with 5 keys, from 0, (0 -
  // 1 + 5) % 5 is 4, and from 4 a step on gives 10 % 5, which is 0.
  next_ = size_t((int(next_) + step + int(n)) % int(n));
  showCaption();
}

void JigsawChainsScene::showCaption() {
  caption_->setText(nextKey());
  hint_->setText(std::to_string(next_ + 1) + " / " + std::to_string(player_.keys.size()) +
                 "   tap the bus to play   Left / Right choose   tap elsewhere to glide");
}

}  // namespace game
