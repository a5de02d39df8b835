#pragma once
// A pony game as its scene shell sees it: the display group its construct returns, the
// end event with the star count, and clean. The games with a clock also pause and resume
// under the shell's pause dialog.
#include "engine/core/signal.h"
#include "engine/display/object.h"

namespace game {

class PonyGame : public engine::Group {
 public:
  // The game is over, with its star count (0 to 3): the washing and feeding games' score,
  // the jumping and running games' stars.
  engine::Signal<int> onGameEnd;

  // Cancels whatever the game still has pending (its waits, its finale's bursts and end),
  // stops its sounds and drops its own sheets, so that the next game starts afresh;
  // nothing of the game runs afterwards. It does not remove the group: the shell does.
  virtual void clean() = 0;
  virtual void pause() {}
  virtual void resume() {}
  virtual bool isPaused() const { return false; }
};

using PonyGamePtr = std::shared_ptr<PonyGame>;

}  // namespace game
