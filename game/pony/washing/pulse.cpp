/*
 * Makes an endless pulse by chaining finite ones: the completion of each two-step sequence calls
 * startPulse again with the same arguments, which rolls a new size. Since the restart hangs on
 * completion, cancelling the image's animations ends the whole chain.
 */
#include "game/pony/washing/pulse.h"

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"

namespace game::washing {

using engine::Prop;

void startPulse(const std::shared_ptr<engine::DisplayObject>& image, double baseScale, PulseRange range,
                engine::OwnerToken owner, std::function<void()> atTurns) {
  // The hundredths are added, not multiplied: base 0.5 with a roll of 10 swells to 0.6.
  const double target = baseScale + engine::rng().randint(range.minHundredths, range.maxHundredths) / 100.0;
  auto turn = [atTurns](engine::DisplayObject&) {
    if (atTurns) atTurns();
  };
  // The completion callback keeps only this handle, so the pulse does not hold the image alive;
  // once the image is gone, the chain stops.
  engine::Handle<engine::DisplayObject> weak(image);
  engine::playSequence(image, {.steps = {{.to = {{Prop::XScale, target}, {Prop::YScale, target}}, .time = 300,
                                          .onStart = turn},
                                         {.to = {{Prop::XScale, baseScale}, {Prop::YScale, baseScale}}, .time = 300,
                                          .onStart = turn}},
                               .onComplete =
                                   [=](engine::DisplayObject& o) {
                                     // One cycle calls atTurns at 0, 300 and 600 ms, and the next
                                     // cycle's first call follows directly on the last.
                                     turn(o);
                                     if (auto img = weak.lock()) startPulse(img, baseScale, range, owner, atTurns);
                                   },
                               .owner = owner});
}

void stopPulse(engine::DisplayObject& image) { engine::tweens().cancel(image); }

}  // namespace game::washing
