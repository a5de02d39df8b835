#pragma once
// The letter soup's question loop: the book asks for one letter of the bowl after
// another, the child taps it and the spoon eats it, the book cheers, and the next
// question comes; an empty bowl is refilled. It keeps no score and never ends.
//
// Timeline of one question, from the spoon's onComplete: the thought closes (1000 ms,
// the other letters still shake when tapped), the book cheers and touches are
// swallowed for 1000 ms, the next question opens (1000 ms later when the bowl had to be
// refilled, the new letters rising meanwhile).
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "game/letter_games/soup/bowl.h"
#include "game/letter_games/soup/soup_book.h"
#include "game/letters/letter_table.h"
#include "game/services/overlay.h"

namespace game {

class SoupGame : public engine::Group {
 public:
  static constexpr double kBookMs = 800, kFirstQuestionMs = 2000, kAfterCheerMs = 1000, kRefillMs = 1000;

  struct Options {
    SoupArtFiles files = SoupArtFiles::theme();
    engine::OwnerToken owner;  // the scene's show: owns every wait, timer and move
  };

  // The backdrop, the bowl and the book, and the question loop under way. The letter
  // table is the one of the current language.
  static std::shared_ptr<SoupGame> construct(Options options);

  std::shared_ptr<Bowl> bowl;
  std::shared_ptr<SoupBook> book;
  std::span<const LetterRow> table;
  // Cancels the waits still pending, with their blockers: nothing of the loop runs
  // after it. The scene calls it as it starts to leave.
  void clean();

  // The letter of the open question, if one is open.
  const std::optional<std::string>& asked() const { return asked_; }
  int questions() const { return questions_; }

 private:
  void askNextLetter();
  void openQuestion();
  void eaten();
  void closed();
  void wait(double ms, std::function<void(SoupGame&)> then);

  engine::OwnerToken owner_;
  std::vector<engine::Handle<TimedWait>> waits_;
  std::optional<std::string> asked_;
  int questions_ = 0;
};

// The letterIds of the current language's alphabet, position by position, in `table`; a
// letter the table lacks is left out with one console line.
std::vector<std::string> alphabetIds(std::span<const LetterRow> table);

}  // namespace game
