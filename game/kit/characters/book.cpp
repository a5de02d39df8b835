/*
 * Builds a book with brows and a mouth sprite and runs a cheer with it. The mouth's sequences are
 * spelled letter by letter from the words in a sheet descriptor, each under its cheer's name, and
 * that name later picks both the mouth sequence and the sound. The body starts hidden; show()
 * tweens it into place and then emits onBookShown, on which the rest of the cheer hangs. Bad sheet
 * data is logged and then skipped or replaced, so a book can still be built.
 */
#include "game/kit/characters/book.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/store/files.h"
#include "engine/store/json_fields.h"
#include "engine/store/number_text.h"
#include "game/kit/kit_sound.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {
using engine::Prop;
// A cheer is a few words: a mouth sequence longer than this is a broken file.
constexpr double kMaxCheerMs = 60000;
}  // namespace

bool isPlainName(std::string_view name) { return engine::isPlainFileName(name); }

MouthSheet::MouthSheet(SheetDescriptorPtr descriptor) : descriptor_(std::move(descriptor)) {
  // Without a descriptor both lists stay empty, and the methods below fall back to frame 1 and the
  // "default" sequence alone.
  if (!descriptor_) return;
  const auto& u = descriptor_->unit();
  const std::string& origin = descriptor_->origin();
  const int frames = int(descriptor_->getSheet().frames.size());
  if (auto r = engine::listField(u, "restFrames", origin))
    for (const auto& n : *r) {
      // Frames count from 1: on a sheet of 10, 1 and 10 are taken, while 0, 11 and anything that
      // is not a number are logged and left out.
      auto frame = n.is_number() ? engine::wholeIntWithin(n.get<double>(), 1, frames) : std::nullopt;
      if (frame)
        rest_.push_back(*frame);
      else
        engine::logLine("kit: " + origin + ": resting frame " + engine::clipped(n.dump()) + " is no frame of the sheet");
    }
  if (auto c = engine::listField(u, "cheers", origin))
    for (const auto& e : *c) {
      Cheer cheer{engine::textField(e, "name", "", origin), engine::textField(e, "word", "", origin),
                  engine::numberField(e, "time", 1000, origin)};
      // Written as a negated range so that NaN fails it too. 60000 passes; 0 and 60001 become
      // 1000.
      if (!(cheer.time > 0 && cheer.time <= kMaxCheerMs)) {
        engine::logLine("kit: " + origin + ": cheer " + engine::quoted(cheer.name) + " lasts " +
                        std::to_string(cheer.time) + " ms; 1000 ms instead");
        cheer.time = 1000;
      }
      // Checked after the time is mended, so a wrong time alone does not cost the cheer its place.
      if (!cheer.name.empty() && !cheer.word.empty())
        cheers_.push_back(std::move(cheer));
      else
        engine::logLine("kit: " + origin + ": a cheer without a name or a word is left out");
    }
  if (rest_.empty()) engine::logLine("kit: the mouth sheet has no resting frames");
}

MouthSheet MouthSheet::load() { return MouthSheet(SheetDescriptor::load(kUnit)); }

int MouthSheet::restFrame() const {
  if (rest_.empty()) return 1;
  // Both ends of randint count, hence the - 1.
  return rest_[size_t(engine::rng().randint(0, int(rest_.size()) - 1))];
}

std::vector<int> MouthSheet::getFramesForWord(std::string_view word) const {
  std::vector<int> frames;
  for (char c : word) {
    auto n = descriptor_ ? descriptor_->getFrameIndex(std::string(1, c)) : std::nullopt;
    if (!n) engine::logLine(std::string("kit: the mouth has no frame for \"") + c + "\"");
    // With resting frames {3, 7} and no frame for "b", the word "ab" gives the frame of "a", then
    // 3, then 3 or 7 from the closing draw.
    frames.push_back(n ? *n : (rest_.empty() ? 1 : rest_.front()));
  }
  frames.push_back(restFrame());
  return frames;
}

std::vector<engine::SpriteSequence> MouthSheet::getSequenceData() const {
  std::vector<engine::SpriteSequence> s{{.name = "default", .frames = {restFrame()}, .loopCount = 1}};
  for (const Cheer& c : cheers_)
    s.push_back({.name = c.name, .frames = getFramesForWord(c.word), .time = c.time, .loopCount = 1});
  return s;
}

std::shared_ptr<Book> Book::construct() {
  auto b = std::make_shared<Book>();
  b->name = "book";
  // The parts hang on the body, not on the book itself, so the pop and the wobble leave the book's
  // own position to whoever places it.
  b->body = engine::Group::construct(b.get());
  b->body->isVisible = false;
  b->body->y = 50;
  b->body->yScale = 0.75;
  b->book = engine::Image::construct(b->body.get(), themePath("Book/Book.png"), 173.25, 241.25);
  // Anchored at the middle of its bottom edge, on the body's origin: the foot stays put while the
  // body is scaled, and the face parts have negative y.
  b->book->anchorX = 0.5, b->book->anchorY = 1;
  b->brows = engine::Image::construct(b->body.get(), themePath("Book/EyeBrows.png"), 87, 19);
  b->brows->anchorX = b->brows->anchorY = 0.5;
  b->brows->x = 22, b->brows->y = -185;

  MouthSheet mouthSheet = MouthSheet::load();
  auto sheet = kitSheet(themePath(MouthSheet::kImage)).sheet;
  auto sequences = mouthSheet.getSequenceData();
  // The descriptor works on the sequences first, because the next line moves them into the sprite.
  if (mouthSheet.descriptor()) mouthSheet.descriptor()->injectSpriteData(sequences);
  b->mouth = engine::Sprite::construct(b->body.get(), sheet, std::move(sequences));
  b->mouth->anchorX = b->mouth->anchorY = 0.5;
  b->mouth->x = 25, b->mouth->y = -75;
  b->mouth->xScale = b->mouth->yScale = 0.5;
  return b;
}

void Book::show() {
  body->isVisible = true;
  playKitEffect("Show");
  // Undoes the offset of 50 and the 0.75 squash from construct().
  engine::tweens().to(body, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::X, 0}, {Prop::Y, 0}},
                             .time = kShowMs,
                             .transition = "outElastic",
                             .onComplete = [this](engine::DisplayObject&) { onBookShown.emit(); }});
}

void Book::say(const std::string& name) {
  mouth->setSequence(name);
  // Plays only if the switch took effect; otherwise the old sequence would start in place of an
  // unknown one.
  if (mouth->sequence() == name) mouth->play();
}

void Book::spawn() {
  // Each callback holds its own copy of `step`, since the later stages start after spawn() has
  // returned. The three stages take 250 + 250 + 150 = 650 ms and end upright at scale 1.
  auto step = [this](double sx, double sy, double rot, double ms, std::function<void(engine::DisplayObject&)> then) {
    engine::tweens().to(body, {.props = {{Prop::XScale, sx}, {Prop::YScale, sy}, {Prop::Rotation, rot}},
                               .time = ms,
                               .transition = "outExpo",
                               .onComplete = std::move(then)});
  };
  step(1.15, 0.9, -20, 250, [step](engine::DisplayObject&) {
    step(0.9, 1.1, 5, 250, [step](engine::DisplayObject&) { step(1, 1, 0, 150, {}); });
  });
}

std::shared_ptr<Book> cheerWithBook(engine::Group& parent, CheerOptions options) {
  auto book = Book::construct();
  parent.insert(book);
  const auto& config = engine::App::current().config();
  const engine::Rect area =
      options.byContentArea ? engine::Rect{0, 0, config.contentWidth, config.contentHeight} : actualContent();
  // An area 1000 wide puts the book at x = 150, its foot on the bottom edge.
  book->x = 0.15 * area.width();
  book->y = area.height();
  // The book owns the signal, so a strong pointer in the slot would keep the book alive through
  // itself.
  engine::Handle<Book> weak(book);
  book->onBookShown.connect(*book, [weak, options] {
    auto b = weak.lock();
    if (!b) return;
    Globals& g = globals();
    auto names = get_random_cheer();
    std::vector<std::string> plain;
    if (names) {
      for (auto& n : *names) {
        if (isPlainName(n)) {
          plain.push_back(n);
        } else {
          engine::logLine("kit: cheer name " + engine::quoted(n) + " is not a plain name; skipped");
        }
      }
    }
    const bool knownLanguage = g.localization && g.localization->entryFor(g.language) && isPlainName(g.language);
    if (names && !knownLanguage) engine::logLine("kit: no cheer for the language " + engine::quoted(g.language));
    // Leaves before the drop is set up, which is why the book stays in this case.
    if (plain.empty() || !knownLanguage) {
      playKitEffect("aplause");
      return;
    }
    // One name serves the sound file and the mouth sequence, so that lips and voice belong
    // together.
    const std::string name = plain[size_t(engine::rng().randint(0, int(plain.size()) - 1))];
    if (g.sound_controls)
      g.sound_controls->prepare_effect(
          {{"cheer", cheerSound(g.language, name)}});
    // Runs once per cheer, on one side of say() or the other, and needs the "cheer" sound prepared
    // above.
    auto sequence = [&g] {
      if (g.sound_controls) g.sound_controls->play_effectseq({"cheer", "aplause"});
    };
    if (options.sequenceBeforeSay) sequence();
    b->say(name);
    if (!options.sequenceBeforeSay) sequence();
    // The delay counts from here: by default the book starts to fall after 2000 ms and is removed
    // at 2500.
    engine::tweens().to(b, {.props = {{Prop::Y, b->y + 200}},
                            .time = 500,
                            .delay = options.dropDelay,
                            .transition = "inBack",
                            .onStart = [](engine::DisplayObject&) { playKitEffect("Hide"); },
                            .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
  });
  // Comes after the slot is connected, so the signal cannot be missed.
  book->show();
  return book;
}

}  // namespace game
