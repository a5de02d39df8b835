/*
 * Builds the cloud tool and lets it rain in the rhythm of its pulse, because animate passes rain
 * as the pulse's turn callback. The drops are put into the game's group and not into the cloud, so
 * they keep falling where they were let go while the cloud is dragged on.
 */
#include "game/pony/washing/rain_cloud.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/pulse.h"

namespace game::washing {

using engine::Prop;

namespace {
int rnd(int a, int b) { return engine::rng().randint(a, b); }
}  // namespace

std::shared_ptr<RainCloud> RainCloud::construct(const KitSheet& sheet, double globalScale, engine::OwnerToken owner) {
  auto t = std::make_shared<RainCloud>();
  t->name = "rain cloud";
  t->setUp(sheet, {.loop = "rain", .throttleMs = 200}, globalScale, owner);
  t->image_ = t->addImage("rain");
  // The hit area hangs from the cloud's origin, centred sideways and reaching 250 down. The pulse
  // scales only image_, so this area keeps its size.
  auto sensor = engine::RectShape::construct(t.get(), 0, 0, 100, 250);
  sensor->anchorX = 0.5, sensor->anchorY = 0;
  sensor->isVisible = false;
  sensor->name = "sensor";
  t->sensor_ = sensor;
  return t;
}

void RainCloud::animate() {
  startPulse(image_, baseScale_, {5, 12}, owner_, [this] { rain(); });
}

void RainCloud::stopAnimate() { stopPulse(*image_); }

void RainCloud::rain() {
  engine::Group* into = game();
  if (!into) return;
  // Half the cloud's frame, unscaled, either way.
  const int spread = int(image_->width() / 2);
  for (int i = 0; i < 4; ++i) {
    auto d = centredImage(*sheet_, into, "rain-drop" + std::to_string(rnd(1, 2)));
    d->name = "rain";
    d->x = x + rnd(-spread, spread);
    d->y = y + 5 + rnd(1, 20);
    // A drop waits up to 225 ms for its turn; shown at once, it would hang still in the air until
    // then.
    d->isVisible = false;
    engine::tweens().to(d, {.props = {{Prop::Y, d->y + rnd(240, 400)}, {Prop::Alpha, 0}},
                            .time = double(rnd(300, 600)),
                            .delay = 75.0 * i,
                            .onStart = [](engine::DisplayObject& o) { o.isVisible = true; },
                            .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                            .owner = owner_});
  }
  // The new drops went into the same group above the cloud; raising it again makes them come out
  // from behind.
  into->toFront(this);
}

}  // namespace game::washing
