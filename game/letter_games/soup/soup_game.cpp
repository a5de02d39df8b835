/*
 * Links the bowl and the book into an endless round. A question is opened in both, the bowl's
 * onComplete closes the thought, and the book's onDialogHide brings the cheer and, after a pause,
 * the next question. Each step starts only when the one before has reported back, so one question
 * is open at a time. Pauses go through the overlay, while the short delay before a question is a
 * tween on the game itself.
 */
#include "game/letter_games/soup/soup_game.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/backdrop.h"
#include "game/services/globals.h"

namespace game {

// Positions count from 1. One without an id is logged and skipped, so the result can be shorter
// than the alphabet and an index in it says nothing about the position. Without localization it is
// empty.
std::vector<std::string> alphabetIds(std::span<const LetterRow> table) {
  Globals& g = globals();
  std::vector<std::string> ids;
  if (!g.localization) return ids;
  for (int i = 1; i <= g.localization->get_alphabet_count(); ++i) {
    auto letter = g.localization->get(std::to_string(i));
    std::string_view id = letter ? letterIdFor(table, *letter) : std::string_view{};
    if (id.empty()) {
      engine::logLine("soup: no letter id for alphabet position " + std::to_string(i) + " of " + g.language);
      continue;
    }
    ids.emplace_back(id);
  }
  return ids;
}

std::shared_ptr<SoupGame> SoupGame::construct(Options options) {
  Globals& g = globals();
  auto game = std::make_shared<SoupGame>();
  game->name = "soup game";
  game->owner_ = options.owner;
  game->table = selectLetterTable(g.language);
  // Loaded once here and handed to both bowl and book, which would otherwise each load their own.
  auto art = SoupArt::load(std::move(options.files));

  game->insert(Background::construct());
  game->bowl = Bowl::construct({.alphabet = alphabetIds(game->table), .art = art, .owner = options.owner});
  game->insert(game->bowl);
  const engine::Rect screen = actualContent();
  game->bowl->x = 0.6 * screen.width();
  game->bowl->y = 0.5 * screen.height();
  game->book = SoupBook::construct({.table = game->table, .art = art, .owner = options.owner});
  game->insert(game->book);

  engine::Handle<SoupGame> self(game);
  game->bowl->onComplete.connect(options.owner, [self] {
    if (auto s = self.lock()) s->eaten();
  });
  game->book->onDialogHide.connect(options.owner, [self] {
    if (auto s = self.lock()) s->closed();
  });
  // Both waits start counting now, side by side, so the two times are measured from construction
  // and not from each other.
  game->wait(kBookMs, [](SoupGame& s) { s.book->show(); });
  game->wait(kFirstQuestionMs, [](SoupGame& s) { s.askNextLetter(); });
  return game;
}

// A wait that swallows touches meanwhile and ends with the scene's show.
void SoupGame::wait(double ms, std::function<void(SoupGame&)> then) {
  // The callback gets the game only if it still exists when the time is up. Without an overlay
  // nothing is scheduled and the callback never runs.
  engine::Handle<SoupGame> self(as<SoupGame>());
  auto& overlay = globals().Overlay;
  if (!overlay) return;
  // Finished waits are dropped here, or the list would grow by one with every question.
  std::erase_if(waits_, [](const engine::Handle<TimedWait>& w) { return !w.alive(); });
  waits_.emplace_back(overlay->overlayAndWait(
      ms,
      [self, then = std::move(then)] {
        if (auto s = self.lock()) then(*s);
      },
      false, owner_));
}

// Ends the waits still running. Tweens and signal connections are not touched, as they belong to
// the owner.
void SoupGame::clean() {
  for (auto& w : waits_)
    if (auto wait = w.lock()) wait->clean();
  waits_.clear();
}

// An empty bowl is refilled first and the question put off by kRefillMs. With letters left the
// delay is 0, but the question still opens through the tween's end, so both cases take the same
// path.
void SoupGame::askNextLetter() {
  double delay = 0;
  if (bowl->getAvailableLetters().empty()) {
    bowl->populate();
    delay = kRefillMs;
  }
  engine::Handle<SoupGame> self(as<SoupGame>());
  engine::tweens().to(*this, {.time = delay,
                              .onComplete =
                                  [self](engine::DisplayObject&) {
                                    if (auto s = self.lock()) s->openQuestion();
                                  },
                              .owner = owner_});
}

// The bowl is read as the question opens, after the refill's delay: the letter asked
// for is always one still in it.
void SoupGame::openQuestion() {
  const auto letters = bowl->getAvailableLetters();
  // Reached when even a refill gave nothing, as with an empty alphabet. No further question is
  // scheduled from here.
  if (letters.empty()) {
    engine::logLine("soup: the bowl has no letters to ask for");
    return;
  }
  asked_ = letters[size_t(engine::rng().randint(0, int(letters.size()) - 1))];
  ++questions_;
  book->ask(*asked_);
  // The target is set while the thought is only beginning to open, so a right tap counts even
  // before the letter shows in the cloud.
  bowl->setTarget(*asked_);
}

// Runs once the spoon has left; the next step waits for the thought to close.
void SoupGame::eaten() {
  asked_.reset();
  book->hideQuestion();
}

void SoupGame::closed() {
  book->play_cheer();
  wait(kAfterCheerMs, [](SoupGame& s) { s.askNextLetter(); });
}

}  // namespace game
