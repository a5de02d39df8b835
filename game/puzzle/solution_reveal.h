#pragma once
// The finished picture shown over a board: the solution fades in on top while the outline
// and the pieces fade out behind it (the picture board and the layout editor both end so).
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/object.h"

namespace game {

void revealSolution(engine::Group& board, const engine::ObjectPtr& solution, std::vector<engine::ObjectPtr> fading,
                    const engine::OwnerToken& owner);

}  // namespace game
