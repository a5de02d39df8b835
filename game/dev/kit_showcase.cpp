/*
 * Lays out the kit's widgets in one scene, with a carousel of sample pages and a row of buttons
 * that set off dialogs, balloons and the book's cheer. The page builders return groups without a
 * parent, which the slider receives as its images. create wires up the widgets; entered starts
 * physics with no gravity, and leaving pauses it. The balloon emitter is handed that same physics
 * service.
 */
#include "game/dev/kit_showcase.h"

#include "engine/anim/timers.h"
#include "engine/core/app.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_manager.h"
#include "game/kit/characters/book.h"
#include "game/kit/widgets/button.h"
#include "game/kit/effects/emitters.h"
#include "game/kit/characters/face.h"
#include "game/kit/widgets/footer.h"
#include "game/kit/dialogs/game_dialog.h"
#include "game/kit/effects/particle_burst.h"
#include "game/kit/widgets/points.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/slider.h"
#include "game/kit/widgets/styled_text.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

engine::ObjectPtr facePage() {
  auto f = Face::construct(FaceConfig{.eyeColor = 3, .mouth = 6},
                           {.path = letterSilhouette("A1"), .w = 158, .h = 225.5, .color = "fbae24",
                            .dark1 = "f3781e", .dark2 = "ca6419"});
  f->xScale = f->yScale = 0.45;
  auto page = engine::Group::construct();
  page->insert(f);
  // Set after the insert, so the face sits at the page's own origin whatever place it was built
  // at.
  f->x = 0, f->y = 0;
  return page;
}

engine::ObjectPtr bookPage() {
  auto page = engine::Group::construct();
  auto b = Book::construct();
  page->insert(b);
  // Visibility, place and height are set outright, so the page does not depend on the state in
  // which construct leaves the body.
  b->body->isVisible = true;
  b->body->y = 0, b->body->yScale = 1;
  b->say("default");
  return page;
}

engine::ObjectPtr labelPage() {
  auto page = engine::Group::construct();
  const char* colours[] = {"ff6b6b", "4ecdc4", "ffd93d"};
  // The three lines differ in style only by colour and stand 70 units apart, at y 0, 70 and 140.
  for (int i = 0; i < 3; ++i) {
    TextStyle style{.ax = 0.5, .ay = 0.5, .color = colours[i]};
    auto t = StyledText::renderWithStyle(page.get(), i == 0 ? "Styled text" : i == 1 ? "with a shadow" : "12345", 48, style);
    t->y = 70.0 * i;
  }
  return page;
}

}  // namespace

void KitShowcase::create(engine::SceneEvent&) {
  engine::Group& v = view();
  const engine::Rect area = actualContent();
  auto back = engine::RectShape::construct(&v, 0, 0, area.width(), area.height());
  // A zero anchor puts the top-left corner, not the centre, at 0, 0, so the rectangle spreads
  // right and down from there.
  back->anchorX = back->anchorY = 0;
  back->fill = {0.98f, 0.94f, 0.84f, 1};

  auto slider = Slider::construct({.images = {facePage(), bookPage(), labelPage()}, .slideTime = 500, .sensitivity = 40,
                                   .pagination_padding = 10, .pagination_top_padding = 40});
  v.insert(slider);

  auto bursts = engine::Group::construct(&v);
  auto points = Points::construct();
  v.insert(points);
  // Taking off the counter's own width leaves a 10-unit margin on the right.
  points->x = area.width() - 10 - points->width(), points->y = 15;
  // A tap on the backdrop throws stars and counts a miss.
  back->addTapListener([bursts, points = points.get()](engine::TapEvent& e) {
    bursts->insert(EffectsSheetBursts::emitSmallRareStarsFromPoint(e.x, e.y));
    bursts->insert(SmallSheetBursts::emitSmallStarsFromPoint(e.x, e.y));
    points->addPoint();
    return false;
  });

  auto footer = Footer::construct(&v);
  footer->y = area.height() - 5 - footer->height();

  engine::Group* top = &v;
  // Acts when the touch ends, not when it starts. The frame is only a picture here: button-next
  // opens the completed dialog and button-home lets out balloons.
  auto addButton = [top](const char* frame, double x, std::function<void()> action) {
    auto b = Button::constructFromSheet({.off = frame, .on = frame, .parent = top, .sc = 1});
    b->name = std::string("showcase ") + frame;
    b->x = x, b->y = 10;
    b->addTouchListener([action](engine::TouchEvent& e) {
      if (e.phase == engine::TouchPhase::Ended) action();
      return false;
    });
  };
  auto openDialog = [top](std::shared_ptr<GameDialog> d, std::function<void()> show) {
    top->insert(d);
    // The handler sits in the dialog's own signal, so it holds the dialog weakly; a strong pointer
    // there would keep the dialog alive through itself.
    engine::Handle<GameDialog> weak(d);
    d->onButtonSelected.connect(*d, [weak](const std::string&) {
      if (auto dialog = weak.lock()) dialog->removeSelf();
    });
    // Runs last, once the dialog has a parent and a way to close.
    show();
  };
  addButton("button-back", 10, [openDialog] {
    auto d = PauseDialog::construct();
    openDialog(d, [d] { d->show(); });
  });
  addButton("button-next", 80, [openDialog] {
    auto d = CompletedDialog::construct(3);
    openDialog(d, [d] { d->show(); });
  });
  addButton("button-home", 150, [this] {
    auto& physics = engine::App::current().service<engine::Physics>();
    auto group = engine::Group::construct(&view());
    auto e = ParticleEmitter::createEmitter(ParticleEmitter::Kind::Balloon,
                                            {.radiusRange = 100, .thickness = 1, .particleDuration = 5000,
                                             .particleImageWidth = 85, .particleImageHeight = 113},
                                            &physics);
    // Twenty emits 10 ms apart take about 200 ms. The closure holds the emitter and the group,
    // which are locals, so they outlive this handler.
    engine::timers().every(10, 20, [e, group](const engine::TimerTick&) { e->emit(group.get(), 0, 0); }, token());
  });
  addButton("button-music-on", 220, [this] { cheerWithBook(view(), {.dropDelay = 2300}); });
}

void KitShowcase::entered(engine::SceneEvent&) {
  auto& physics = engine::App::current().service<engine::Physics>();
  physics.setGravity(0, 0);
  physics.start();
}

void KitShowcase::leaving(engine::SceneEvent&) { engine::App::current().service<engine::Physics>().pause(); }

}  // namespace game
