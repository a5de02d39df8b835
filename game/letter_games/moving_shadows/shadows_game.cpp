/*
 * Keeps rounds coming: startRound builds a round from a reshuffled alphabet, its onComplete leads
 * to roundComplete, and the last of the three waits set there calls startRound again. The alphabet
 * is built once, in construct, from the localization's letters that have an id in the table. clean
 * breaks the loop by setting cleaned_, which the wait callbacks check, and by cancelling what is
 * pending.
 */
#include "game/letter_games/moving_shadows/shadows_game.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/kit/characters/book.h"
#include "game/letter_games/moving_shadows/dusk_backdrop.h"
#include "game/services/globals.h"

namespace game {

std::shared_ptr<MovingShadowsGame> MovingShadowsGame::construct(engine::OwnerToken owner) {
  auto& g = globals();
  auto game = std::make_shared<MovingShadowsGame>();
  game->name = "moving shadows";
  game->owner_ = owner;
  game->insert(DuskBackdrop::construct());
  g.sound_controls->prepare_effect({{"star", "Assets/sounds/effects/star.mp3"}});
  // The game's own pick, whatever another screen left in letters_to_code.
  game->letters_ = selectLetterTable(g.language);
  const int count = g.localization ? g.localization->get_alphabet_count() : 0;
  for (int i = 1; i <= count; ++i) {
    const auto letter = g.localization->get(std::to_string(i));
    const std::string_view id = letter ? letterIdFor(game->letters_, *letter) : std::string_view{};
    if (id.empty()) {
      engine::logLine("moving shadows: the alphabet's letter " + std::to_string(i) + " has no letter id");
      continue;
    }
    game->alphabet_.emplace_back(id);
  }
  engine::rng().shuffle(game->alphabet_);
  game->startRound();
  return game;
}

void MovingShadowsGame::startRound() {
  if (round_) round_->removeSelf();
  // A copy is shuffled, so alphabet_ keeps the order it got in construct.
  std::vector<std::string> pick = alphabet_;
  engine::rng().shuffle(pick);
  round_ = MovingShadowsRound::construct(pick, {.letters = letters_, .owner = owner_});
  insert(round_);
  ++rounds_;
  engine::Handle<MovingShadowsGame> game(as<MovingShadowsGame>());
  // The game owns the round and the round owns this signal, so a strong pointer in the callback
  // would be a cycle that keeps both alive.
  round_->onComplete.connect(round_->token(), [game] {
    if (auto self = game.lock()) self->roundComplete();
  });
  round_->show();
}

void MovingShadowsGame::roundComplete() {
  auto& g = globals();
  engine::Handle<MovingShadowsGame> game(as<MovingShadowsGame>());
  auto wait = [&](double ms, void (*then)(MovingShadowsGame&)) {
    waits_.push_back(g.Overlay->overlayAndWait(
        ms,
        [game, then] {
          if (auto self = game.lock(); self && !self->cleaned_) then(*self);
        },
        false, owner_));
  };
  // Waits left from the round before have run by now, as the last of them started the round just
  // completed.
  waits_.clear();
  wait(kCheerMs, [](MovingShadowsGame& self) { self.cheer(); });
  wait(kNextLevelMs, [](MovingShadowsGame& self) { self.onNextLevel.emit(); });
  wait(kNextRoundMs, [](MovingShadowsGame& self) { self.startRound(); });
}

void MovingShadowsGame::cheer() {
  auto book = cheerWithBook(*this, {.dropDelay = kBookDropMs});
  book->name = "book";
}

void MovingShadowsGame::clean() {
  cleaned_ = true;
  if (round_) {
    round_->clean();
    engine::tweens().cancel(*round_);
  }
  // The glides and rises are tweens of other objects, so cancelling those of the round itself does
  // not reach them; the tag does.
  engine::tweens().cancelTag(MovingShadowsRound::kTag);
  for (auto& w : waits_) w->clean();
  waits_.clear();
}

}  // namespace game
