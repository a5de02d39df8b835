#pragma once
// The soup bowl: a plate of soup seen from above with letters floating on it, each
// wobbling for ever, and bubbles rising all the time. The game names the letter the book
// asked for (setTarget); a tap on it brings the spoon, which eats it, and the bowl
// reports onComplete; any other letter shakes. When every letter is eaten the game asks
// for a new fill.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/letter_games/soup/soup_art.h"
#include "game/letter_games/soup/soup_letter.h"
#include "game/letter_games/soup/spoon.h"

namespace game {

class Bowl : public engine::Group {
 public:
  static constexpr size_t kFill = 10;
  static constexpr double kShowStepMs = 100;
  static constexpr double kEatZoomMs = 2000;
  // The places letters float at, about the bowl's centre; each bowl takes them in an
  // order of its own, and every fill puts its letters on the first ten of that order.
  static const std::array<engine::Point, 33> kLetterSpots;

  struct Options {
    std::vector<std::string> alphabet;  // letterIds, one per alphabet position
    SoupArtPtr art;                     // loaded here when not given
    engine::OwnerToken owner;           // owns every move, bubble and spoon of the bowl
  };

  // A bowl with its first letters already in and the bubbles running.
  static std::shared_ptr<Bowl> construct(Options options);

  // A new fill of ten letters (fewer when the alphabet is shorter), drawn from the whole
  // alphabet.
  void populate();
  // The letters of this fill not eaten yet, in the order they were put in.
  std::vector<std::string> getAvailableLetters() const;
  // The letter the next tap must hit.
  void setTarget(const std::string& letterId) { target_ = letterId; }
  // None before the first question and from the moment the spoon takes the letter.
  const std::optional<std::string>& target() const { return target_; }

  // The spoon has eaten the target.
  engine::Signal<> onComplete;

  std::shared_ptr<engine::Image> plate;
  engine::GroupPtr bubbleLayer, lettersLayer;
  const std::vector<engine::Point>& spots() const { return spots_; }
  const std::vector<std::shared_ptr<SoupLetter>>& available() const { return available_; }

 private:
  void tapped(const std::shared_ptr<SoupLetter>& letter);
  void eat(const std::shared_ptr<SoupLetter>& letter);

  Options options_;
  std::vector<engine::Point> spots_;
  std::vector<std::string> alphabet_;
  std::vector<std::shared_ptr<SoupLetter>> available_;
  std::optional<std::string> target_;
};

}  // namespace game
