/*
 * Nests a whole running game in a wrapper group, casting the shell factory's result back to the
 * Running it was built as.
 */
#include "game/pony/running/racing.h"

namespace game::running {

std::shared_ptr<PonyGame> Racing::constructForShell() {
  auto racing = std::make_shared<Racing>();
  racing->name = "racing game";
  racing->race_ = std::static_pointer_cast<Running>(Running::constructForShell());
  racing->insert(racing->race_);
  return racing;
}

}  // namespace game::running
