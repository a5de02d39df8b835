/*
 * Builds the easy/hard chooser and the scene that shows it. A completed tap reaches the box's
 * touch listener, which ticks the box and then emits onStateChanged; the handler wired by
 * buildDifficultyPanel clears the other box and passes the choice to tapDifficultyBox, which
 * stores it. The boxes hold just what is drawn, while the global keeps the value the next panel
 * starts from. The close image and the back key share one guarded way out.
 */
#include "game/puzzle/difficulty_panel.h"

#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/screen_area.h"
#include "game/puzzle/difficulty_choice.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {

std::shared_ptr<CheckBox> CheckBox::construct(engine::Group* parent) {
  auto box = engine::makeIn<CheckBox>(parent);
  // The rectangle is hidden but still hit-testable, so it takes the touches for the whole square
  // while the images are just 25 by 25.
  auto hit = engine::RectShape::construct(box.get(), 0, 0, kSide, kSide);
  hit->anchorX = hit->anchorY = 0;
  hit->isVisible = false;
  hit->isHitTestable = true;
  auto button = engine::Group::construct(box.get());
  button->x = 5;
  button->y = 10;
  box->ticked = engine::Image::construct(button.get(), "Assets/Interface/check-on.png", 25, 25);
  box->unticked = engine::Image::construct(button.get(), "Assets/Interface/check-off.png", 25, 25);
  // Both images start hidden, so a new box shows neither until on() or off() is called.
  for (auto& image : {box->ticked, box->unticked}) {
    image->anchorX = image->anchorY = 0;
    image->isVisible = false;
  }
  // The listener is stored on the box itself, so a shared pointer held in it would keep the box
  // alive for good.
  engine::Handle<CheckBox> weak(box);
  box->addTouchListener([weak](engine::TouchEvent& e) {
    auto self = weak.lock();
    if (self && e.phase == engine::TouchPhase::Ended) {
      self->toggle();
      self->onStateChanged.emit();
    }
    return true;
  });
  return box;
}

void CheckBox::on() {
  on_ = true;
  ticked->isVisible = true;
  unticked->isVisible = false;
}

void CheckBox::off() {
  on_ = false;
  ticked->isVisible = false;
  unticked->isVisible = true;
}

void CheckBox::toggle() {
  if (!on_) on();
}

DifficultyPanel buildDifficultyPanel(engine::Group& parent, const engine::Owner& owner) {
  auto& g = globals();
  const double cw = g.app.config().contentWidth, ch = g.app.config().contentHeight;
  DifficultyPanel p;
  p.group = engine::Group::construct(&parent);
  p.group->name = "difficulty panel";
  // The visible screen can be wider than the content area: dim all of it.
  const engine::Rect screen = actualContent();
  auto dim = engine::RectShape::construct(p.group.get(), screen.xMin, screen.yMin, screen.width(), screen.height());
  dim->anchorX = dim->anchorY = 0;
  dim->fill = {0, 0, 0, 1};
  dim->setAlpha(0.8);

  auto panel = engine::Group::construct(p.group.get());
  auto picture = engine::Image::construct(panel.get(), themePath("diff.png"), 496.25, 255);
  picture->anchorX = picture->anchorY = 0;
  p.easy = CheckBox::construct(panel.get());
  p.easy->name = "easy box";
  p.easy->x = 10;
  p.easy->y = -10;
  p.hard = CheckBox::construct(panel.get());
  p.hard->name = "hard box";
  // Works out at 10 + 250 + 40 = 300; the easy square ends at 210, so 90 units lie between the two
  // touch areas.
  p.hard->x = p.easy->x + 1.25 * CheckBox::kSide + 40;
  p.hard->y = -10;
  // The boxes stand at y −10, so the bounds need not begin at 0; taking off xMin and yMin centres
  // the drawn area and not the group's origin.
  const engine::Rect b = panel->localBounds();
  panel->x = (cw - b.width()) / 2 - b.xMin;
  panel->y = (ch - b.height()) / 2 - b.yMin;

  p.easy->off();
  p.hard->off();
  const DifficultyTicks ticks = ticksFor(g.dificulty);
  (ticks.hard ? p.hard : p.easy)->on();

  // Each box answers its own tap: it stays ticked, the other goes off, the value is saved.
  auto answer = [](CheckBox& other, DifficultyBox box) {
    return [&other, box] {
      // The tapped box has already ticked itself in toggle() before the signal, so just the other
      // one is left to change.
      other.off();
      tapDifficultyBox(globals(), box);
    };
  };
  p.easy->onStateChanged.connect(owner, answer(*p.hard, DifficultyBox::Easy));
  p.hard->onStateChanged.connect(owner, answer(*p.easy, DifficultyBox::Hard));
  return p;
}

void DifficultyScene::create(engine::SceneEvent&) {
  auto& g = globals();
  view().insert(Background::construct());
  panel_ = buildDifficultyPanel(view(), *this);
  const double cw = g.app.config().contentWidth;
  auto closeImage =
      engine::Image::construct(&view(), "Assets/Interface/close.png", 40 * g.globalScale, 39 * g.globalScale);
  closeImage->name = "close";
  closeImage->anchorX = closeImage->anchorY = 0.5;
  closeImage->x = cw - 40;
  closeImage->y = 40;
  closeImage->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) close(true);
        return false;
      },
      token());
}

void DifficultyScene::close(bool click) {
  // The first close wins: a second tap or the back key during the move would otherwise start
  // another move.
  if (leaving_) return;
  leaving_ = true;
  auto& g = globals();
  if (click) g.sound_controls->play_effect("button");
  // A copy: the move rewrites previousScene before it reads its target.
  g.Director->animateBottomTo(std::string(g.Director->previousScene));
}

}  // namespace game
