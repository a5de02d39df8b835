#pragma once
// The asking book: the kit's book at the bottom left, which thinks of a letter in a
// thought cloud (three little bubbles, then the cloud, then the letter as its name is
// spoken), closes the thought when the letter has been eaten, and cheers.
#include <memory>
#include <span>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/kit/characters/book.h"
#include "game/letter_games/soup/soup_art.h"
#include "game/letters/letter_table.h"

namespace game {

class SoupBook : public engine::Group {
 public:
  // The thought's parts: when each starts growing after `ask`, and the sound it pops with.
  struct Part {
    const char* name;
    double w, h, x, y;  // drawn size and place in the thought (the letter: natural size)
    double delayMs, volume;
  };
  static constexpr Part kParts[] = {
      {"small thought bubble", 18.6, 13.65, 0, 0, 100, 0.2},
      {"middle thought bubble", 31, 22.75, 10, -20, 250, 0.4},
      {"large thought bubble", 43.4, 31.85, 20, -50, 400, 0.6},
      {"thought cloud", SoupArt::kCloudW, SoupArt::kCloudH, 70, -160, 600, 0.9},
  };
  static constexpr double kLetterDelayMs = 900, kGrowMs = 500;
  static constexpr double kLetterScale = 0.25, kLetterStartScale = 0.055, kLetterStartRotation = -40;
  static constexpr double kHideMs = 500, kAfterHideMs = 500;

  struct Options {
    std::span<const LetterRow> table;  // the game's letter table, to say a letter's name
    SoupArtPtr art;                    // loaded here when not given
    engine::OwnerToken owner;          // owns every move of the thought
  };

  // The book still hidden, at 0.15 of the screen's width on its bottom edge.
  static std::shared_ptr<SoupBook> construct(Options options);

  // The book pops up.
  void show();
  // Opens the thought of that letter and says its name.
  void ask(const std::string& letterId);
  // Closes the open thought; onDialogHide once it has gone.
  void hideQuestion();
  // The book says a random cheer of the language; without a cheer list only applause.
  void play_cheer();

  engine::Signal<> onDialogHide;

  std::shared_ptr<Book> book;
  engine::GroupPtr thought;  // while a question is open
  std::shared_ptr<engine::Image> thoughtLetter;

 private:
  void sayName(const std::string& letterId);

  Options options_;
  bool closing_ = false;
};

}  // namespace game
