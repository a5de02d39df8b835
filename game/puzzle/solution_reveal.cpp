/*
 * Cross-fades a board to its finished picture with tweens that belong to the caller's owner.
 */
#include "game/puzzle/solution_reveal.h"

#include "engine/anim/tweens.h"

namespace game {

using engine::Prop;

void revealSolution(engine::Group& board, const engine::ObjectPtr& solution, std::vector<engine::ObjectPtr> fading,
                    const engine::OwnerToken& owner) {
  board.toFront(solution.get());
  solution->isVisible = true;
  solution->setAlpha(0);
  engine::tweens().to(solution, {.props = {{Prop::Alpha, 1}}, .time = 250, .transition = "outQuart", .owner = owner});
  // The fading objects wait until the solution is fully opaque at 250 ms, then vanish behind it by
  // 500 ms. Without the delay the ground would show through halfway.
  for (auto& o : fading)
    engine::tweens().to(o, {.props = {{Prop::Alpha, 0}}, .time = 250, .delay = 250, .transition = "outQuart",
                            .owner = owner});
}

}  // namespace game
