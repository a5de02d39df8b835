/*
 * Builds the sponge tool and its trail of bubbles. The pulse follows the grab, while the bubbles
 * follow the base class's throttled report: beforeReport emits them just before onMoved goes out,
 * so at most once per 500 ms. They live in the game's group and stay behind as the sponge moves
 * on.
 */
#include "game/pony/washing/sponge.h"

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "game/kit/kit_sound.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/pulse.h"

namespace game::washing {

using engine::Prop;

namespace {
int rnd(int a, int b) { return engine::rng().randint(a, b); }
}  // namespace

std::shared_ptr<Sponge> Sponge::construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner) {
  auto t = std::make_shared<Sponge>();
  t->name = "sponge";
  t->setUp(sheet, {.loop = "sponge-loop", .throttleMs = 500}, globalScale, owner);
  t->image_ = t->addImage("sponge");
  // The circle is a child of the tool, not of the image, so it travels with the sponge but does
  // not swell with the pulse.
  auto sensor = engine::Circle::construct(t.get(), -5, 0, 20);
  sensor->anchorX = sensor->anchorY = 0.5;
  sensor->isVisible = false;
  sensor->name = "sensor";
  t->sensor_ = sensor;
  return t;
}

void Sponge::animate() { startPulse(image_, baseScale_, {7, 15}, owner_); }
void Sponge::stopAnimate() { stopPulse(*image_); }

void Sponge::emitSoapBubbles() {
  engine::Group* into = game();
  if (!into) return;
  for (int i = 1; i <= 4; ++i) {
    auto b = centredImage(*sheet_, into, "bubble");
    b->name = "soap bubble";
    b->x = x + rnd(-40, 40), b->y = y + rnd(-40, 40);
    // Dividing by 10.0 keeps the fraction: a roll of 7 gives 0.7, where an integer division would
    // give 0.
    b->xScale = b->yScale = rnd(7, 15) / 10.0;
    b->isVisible = false;
    // Counting from 1 puts the starts at 150, 300, 450 and 600 ms; each bubble then takes 2 to 3 s
    // to rise.
    engine::tweens().to(b, {.props = {{Prop::Y, b->y - 150}, {Prop::X, b->x + rnd(1, 50)}},
                            .time = 1000.0 + rnd(1000, 2000),
                            .delay = i * 150.0,
                            .transition = "inSine",
                            .onStart =
                                [](engine::DisplayObject& o) {
                                  // Showing the bubble and playing its sound here, after the
                                  // delay, keeps the two together for each bubble.
                                  o.isVisible = true;
                                  playKitEffect("bubble-pop");
                                },
                            .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                            .owner = owner_});
  }
  into->toFront(this);
}

}  // namespace game::washing
