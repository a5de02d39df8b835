#pragma once
// Fingers for the soup's tests: a tap on a floating letter where it stands right now.
#include <string>

#include "engine/testing/harness.h"
#include "game/letter_games/soup/soup_letter.h"

namespace soup_test {

// The centre of the letter's picture on screen.
inline engine::Point centreOf(const game::SoupLetter& letter) {
  const engine::Rect b = letter.image->contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Whether this letter is the first one a touch at its centre reaches.
inline bool frontmost(const engine::Harness& h, const game::SoupLetter& letter) {
  const engine::Point c = centreOf(letter);
  for (const std::string& n : h.namesAt(c.x, c.y))
    if (n.rfind("soup letter ", 0) == 0 && n != "soup letter image") return n == letter.name;
  return false;
}

// A tap at the letter's centre (a frame for the touch's start, one for its end).
inline void tapLetter(engine::Harness& h, const game::SoupLetter& letter) {
  const engine::Point c = centreOf(letter);
  h.tap(c.x, c.y);
}

}  // namespace soup_test
