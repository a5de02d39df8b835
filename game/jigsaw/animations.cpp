/*
 * Turns a key into motion on a display object. The key is looked up in the two chain tables, the
 * object's place, scales and the screen size are noted, and the chain built from them goes to the
 * sequence player. The busy flag is raised just before the chain is built and lowered by the
 * chain's end. A plain glide bypasses both the tables and the flag.
 */
#include "game/jigsaw/animations.h"

#include <string>
#include <vector>

#include "engine/anim/sequence.h"
#include "engine/core/log.h"
#include "game/jigsaw/chain_fields.h"
#include "game/jigsaw/chain_steps.h"
#include "game/kit/screen_area.h"

namespace game::Animations {
namespace {

using chains::Member;

// Tap reactions are searched before trips, so a key present in both would give the tap reaction.
// The pointer leads into the table itself and is null for an unknown key.
const Member* find(std::string_view key) {
  for (auto list : {chains::tapReactions(), chains::vehicleTrips()})
    for (const Member& m : list)
      if (m.key == key) return &m;
  return nullptr;
}

// Taken at the call, before any delay has passed; a negative delay counts as 0.
chains::Call noted(const engine::DisplayObject& o, double delay) {
  const engine::Rect screen = actualContent();
  return {.d = delay > 0 ? delay : 0,
          .x0 = o.x,
          .y0 = o.y,
          .sx = o.xScale,
          .sy = o.yScale,
          .h0 = o.height(),
          .W = screen.width(),
          .H = screen.height()};
}

void run(const Member& member, const engine::ObjectPtr& object, double delay, engine::OwnerToken owner) {
  if (!object || object->removed()) return;
  if (member.guarded && isShaking(*object)) return;
  // Set for unguarded members too, so a guarded reaction tapped during a trip is refused.
  setShaking(*object, true);
  chains::Chain chain = member.chain(noted(*object, delay));
  engine::playSequence(object, {.steps = std::move(chain.steps),
                                .onComplete = chain.clearsFlagItself ? nullptr : chains::clearFlag(),
                                .owner = std::move(owner)});
}

}  // namespace

bool play(std::string_view key, const engine::ObjectPtr& object, double delay, engine::OwnerToken owner) {
  // This key stands in neither table, so it must be caught before the lookup or it would be
  // reported as unknown.
  if (key == "randomGroundShake") {
    randomGroundShake(object, delay, 0, std::move(owner));
    return true;
  }
  const Member* member = find(key);
  if (!member) {
    engine::logLine("animations: no chain named " + engine::quoted(key) + "; nothing played");
    return false;
  }
  run(*member, object, delay, std::move(owner));
  return true;
}

void pop(const engine::ObjectPtr& object, double delay, engine::OwnerToken owner) {
  // The lookup is not checked here, so the tables must keep an entry with the key "pop".
  run(*find("pop"), object, delay, std::move(owner));
}

void randomGroundShake(const engine::ObjectPtr& object, double delay, int, engine::OwnerToken owner) {
  pop(object, delay, std::move(owner));
}

void animate_to(const engine::ObjectPtr& object, double time, double, double x, double y, engine::OwnerToken owner) {
  if (!object || object->removed()) return;
  engine::playSequence(object, {.steps = {chains::Step(time, "outExpo").after(250).x(x).y(y)}, .owner = std::move(owner)});
}

std::span<const std::string_view> keys() {
  // Built once, on the first call, and kept, so the returned span stays valid. "pop" is placed
  // first by hand and skipped in the loop to be listed once.
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> out{"pop", "randomGroundShake"};
    for (const Member& m : chains::tapReactions())
      if (m.key != "pop") out.push_back(m.key);
    for (const Member& m : chains::vehicleTrips()) out.push_back(m.key);
    return out;
  }();
  return all;
}

}  // namespace game::Animations
