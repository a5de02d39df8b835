/*
 * Runs one question of the book from opening to closing with delayed tweens. ask() builds a fresh
 * thought and schedules its parts, and the letter's tween speaks the name as it starts.
 * hideQuestion() fades the parts, waits a little, drops the thought and then emits onDialogHide.
 * The closing_ flag spans that whole way, so a second call does nothing, and a new ask() resets
 * it. Spoken names and cheers both depend on a known language and are replaced by a log line or by
 * applause when it is not.
 */
#include "game/letter_games/soup/soup_book.h"

#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/kit/screen_area.h"
#include "game/letter_games/soup/soup_sound.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {
using engine::Prop;

// Known by the language list and fit for a path.
bool speakableLanguage(Globals& g) {
  // The list is tested first because the last test reads through it.
  return g.localization && isPlainFileName(g.language) && g.localization->entryFor(g.language);
}

// randint includes both ends, hence the minus one; an empty theme list has to leave before it, or
// the range would run from 0 to -1.
const LetterColorSet& randomColorSet() {
  const auto& sets = themeConfig(globals().app).LetterColors;
  if (sets.empty()) return kDefaultLetterColor;
  return sets[size_t(engine::rng().randint(0, int(sets.size()) - 1))];
}

}  // namespace

std::shared_ptr<SoupBook> SoupBook::construct(Options options) {
  auto b = std::make_shared<SoupBook>();
  b->name = "soup book";
  if (!options.art) options.art = SoupArt::load();
  b->options_ = std::move(options);
  b->book = Book::construct();
  b->insert(b->book);
  // The book's y is the bottom edge of the content area, and ask() measures the thought's place
  // from it.
  const engine::Rect screen = actualContent();
  b->book->x = 0.15 * screen.width();
  b->book->y = screen.height();
  return b;
}

void SoupBook::show() { book->show(); }

// An earlier thought is removed at once, without fading and without onDialogHide. The parts are
// made in drawing order, with the letter last so that it lies on the cloud.
void SoupBook::ask(const std::string& letterId) {
  if (thought) thought->removeSelf();
  closing_ = false;
  thought = engine::Group::construct(this);
  thought->name = "thought";
  thought->x = book->x;
  thought->y = book->y - book->book->height();  // one book's height above the book's place
  auto& tweens = engine::tweens();
  for (const Part& part : kParts) {
    // The part is recognised by its address, which works because the loop takes references into
    // kParts; with a copy, no part would ever be the cloud.
    const bool cloud = &part == &kParts[3];
    auto image = engine::Image::construct(thought.get(), cloud ? options_.art->cloud : options_.art->thoughtBubble,
                                          part.w, part.h);
    image->name = part.name;
    image->anchorX = image->anchorY = 0.5;
    image->x = part.x, image->y = part.y;
    // Hidden until its tween starts, or each part would show as a tiny dot during its delay.
    image->isVisible = false;
    image->xScale = image->yScale = 0.01;
    const double volume = part.volume;
    tweens.to(image, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}},
                      .time = kGrowMs,
                      .delay = part.delayMs,
                      .transition = cloud ? "outExpo" : "outBack",
                      .onStart =
                          [volume](engine::DisplayObject& o) {
                            o.isVisible = true;
                            playSoupEffect("bubble-pop", volume);
                          },
                      .owner = options_.owner});
  }
  thoughtLetter = engine::Image::construct(thought.get(), letterSilhouette(letterId));
  thoughtLetter->name = "thought letter";
  thoughtLetter->anchorX = thoughtLetter->anchorY = 0.5;
  thoughtLetter->x = kParts[3].x, thoughtLetter->y = kParts[3].y;
  thoughtLetter->isVisible = false;
  thoughtLetter->xScale = thoughtLetter->yScale = kLetterStartScale;
  thoughtLetter->setAlpha(0);
  thoughtLetter->rotation = kLetterStartRotation;
  // A theme colour that cannot be read falls back to the default colour.
  thoughtLetter->fill = engine::colorFromHex(randomColorSet().base).value_or(engine::Color{});
  engine::Handle<SoupBook> self(as<SoupBook>());
  // The letter starts at 900 ms, while the cloud, growing from 600 to 1100 ms, is still opening.
  // Its name is tied to the start of this tween, so closing the thought earlier leaves the name
  // unspoken.
  tweens.to(thoughtLetter, {.props = {{Prop::XScale, kLetterScale}, {Prop::YScale, kLetterScale}, {Prop::Alpha, 1},
                                      {Prop::Rotation, 0}},
                            .time = kGrowMs,
                            .delay = kLetterDelayMs,
                            .transition = "outExpo",
                            .onStart =
                                [self, letterId](engine::DisplayObject& o) {
                                  o.isVisible = true;
                                  if (auto b = self.lock()) b->sayName(letterId);
                                },
                            .owner = options_.owner});
}

// The sound is filed by alphabet position, so the id is first turned into the row's key and the
// key looked up backwards in the language. If several rows share the id, the last one counts. A
// missing position or an unfit name is logged; missing sound controls are passed over silently.
void SoupBook::sayName(const std::string& letterId) {
  Globals& g = globals();
  std::optional<std::string> position;
  for (const LetterRow& row : options_.table)
    if (row.id == letterId && g.localization) position = g.localization->get_rev(row.key);
  if (!position || !speakableLanguage(g) || !isPlainFileName(*position)) {
    engine::logLine("soup: no spoken name for the letter \"" + letterId + "\" in " + g.language);
    return;
  }
  if (!g.sound_controls) return;
  // The effect is prepared under a fixed name and played by that name, so each letter replaces the
  // one before.
  g.sound_controls->prepare_effect({{"object_name", letterNameSound(g.language, *position)}});
  g.sound_controls->play_effect("object_name");
}

// With no thought open, or one already closing, nothing happens and no signal follows. Otherwise
// onDialogHide comes about 1000 ms later: 500 for the fade and 500 for the pause.
void SoupBook::hideQuestion() {
  if (!thought || closing_) return;
  closing_ = true;
  auto& tweens = engine::tweens();
  engine::Handle<SoupBook> self(as<SoupBook>());
  engine::Handle<engine::Group> closing(thought);
  for (const auto& part : thought->children()) {
    tweens.cancel(*part);  // a part still to grow stays shut
    // Every part gets the same callback, but only the letter's goes on, so the thought is removed
    // and the signal sent once rather than five times.
    const bool last = part == thoughtLetter;
    tweens.to(part, {.props = {{Prop::Alpha, 0}},  // outBack runs past nothing: the alpha stops at 0
                     .time = kHideMs,
                     .transition = "outBack",
                     .onComplete =
                         [self, closing, last](engine::DisplayObject&) {
                           auto b = self.lock();
                           if (!last || !b) return;
                           // This tween has no properties and only serves as a timer. It runs on
                           // the book because the thought's parts are about to go.
                           engine::tweens().to(*b, {.time = kAfterHideMs,
                                                    .onComplete =
                                                        [self, closing](engine::DisplayObject&) {
                                                          auto book = self.lock();
                                                          auto t = closing.lock();
                                                          if (!book || !t) return;  // a new thought took its place
                                                          t->removeSelf();
                                                          // The members are cleared before the signal, so a
                                                          // listener may call ask() straight away without its
                                                          // new thought being wiped afterwards.
                                                          book->thought.reset();
                                                          book->thoughtLetter.reset();
                                                          book->closing_ = false;
                                                          book->onDialogHide.emit();
                                                        },
                                                    .owner = b->options_.owner});
                         },
                     .owner = options_.owner});
  }
}

// One drawn cheer serves both the sound file and the words the book says, so the two match. The
// sound is prepared before it is played by its short name.
void SoupBook::play_cheer() {
  Globals& g = globals();
  auto names = get_random_cheer();
  if (!names || names->empty() || !speakableLanguage(g)) {
    playSoupEffect("aplause");
    return;
  }
  const std::string cheer = (*names)[size_t(engine::rng().randint(0, int(names->size()) - 1))];
  if (g.sound_controls) g.sound_controls->prepare_effect({{"cheer", cheerSound(g.language, cheer)}});
  book->say(cheer);
  playSoupEffect("cheer");
}

}  // namespace game
