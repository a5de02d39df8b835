/*
 * Builds the picture of a leaf and sends it off with two animations running side by side on the
 * same object. A five-step sequence drives only Y, while a single tween drives X, scale, alpha and
 * rotation, so neither overwrites the other. The end of that single tween takes the leaf out of
 * its group.
 */
#include "game/pony/washing/leaf.h"

#include <string>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "game/kit/kit_sound.h"
#include "game/pony/pony_sheets.h"

namespace game::washing {

using engine::Prop;

std::shared_ptr<engine::Image> Leaf::construct(const KitSheet& sheet) {
  auto leaf = centredImage(sheet, nullptr, "leaf-00" + std::to_string(engine::rng().randint(1, 9)));
  leaf->name = "leaf";
  leaf->rotation = engine::rng().randint(-90, 90);
  leaf->xScale = leaf->yScale = 0.7;
  return leaf;
}

void Leaf::fly(const std::shared_ptr<engine::Image>& leaf, engine::OwnerToken owner) {
  // Both animations share this duration: at 4000 each of the five bobs takes 800 ms, and the
  // bobbing ends together with the drift.
  const double t = engine::rng().randint(3000, 5000);
  playKitEffect("leaf-detach");
  // The steps aim at heights measured from this start, not from each other: from y 200 the leaf
  // goes to 210, 190, 210, 190, 210.
  const double y0 = leaf->y;
  engine::SequenceTrack bob;
  for (double dy : {kBob, -kBob, kBob, -kBob, kBob})
    bob.push_back({.to = {{Prop::Y, y0 + dy}}, .time = t / 5, .transition = "outSine"});
  engine::playSequence(leaf, {.steps = std::move(bob), .owner = owner});
  engine::tweens().to(leaf, {.props = {{Prop::X, leaf->x + kDrift},
                                       {Prop::XScale, 0.2},
                                       {Prop::YScale, 0.2},
                                       {Prop::Alpha, 0.1},
                                       {Prop::Rotation, double(engine::rng().randint(-180, 180))}},
                             .time = t,
                             .transition = "inSine",
                             .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                             .owner = owner});
}

}  // namespace game::washing
