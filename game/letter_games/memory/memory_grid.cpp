/*
 * Builds the board of lidded boxes and runs its play. Construction checks the options and deals a
 * deck into slots; from then on each box's touch listener leads to tapped, which opens the box
 * and, on the second one, hands over to checkPair. While first_ and second_ are both set, further
 * taps are refused, until a match or closeBoth clears them. boxes_ keeps the dealing order, while
 * bySlot_ and each box's cIndex follow where boxes stand now and must change together.
 */
#include "game/letter_games/memory/memory_grid.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/textures.h"
#include "engine/input/events.h"
#include "engine/store/folders.h"
#include "game/kit/characters/face.h"
#include "game/kit/characters/letter_face.h"
#include "game/kit/effects/particle_burst.h"
#include "game/letter_games/memory/memory_deck.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"
#include "game/services/theme_paths.h"

namespace game {

namespace {

using engine::Prop;

// The step from one box to the next, gap included: 120.6 + 10 = 130.6 across, and 150.4 + 10 =
// 160.4 down, since the lid is the taller part.
constexpr double kCellWidth = MemoryBox::kLidWidth + Memory::kGap;
constexpr double kCellHeight = std::max(MemoryBox::kLidHeight, MemoryBox::kBottomHeight) + Memory::kGap;

// The silhouette's own size, read once per letter; an unreadable one logs its line there.
bool measureSilhouette(DeckLetter& letter) {
  // Runs as dealDeck's predicate, so a letter without a readable picture is passed over and the
  // next one is tried.
  auto texture = engine::App::current().service<engine::Textures>().image(letterSilhouette(letter.id));
  if (!texture) return false;
  letter.w = texture->width(), letter.h = texture->height();
  return true;
}

}  // namespace

std::shared_ptr<Memory> Memory::construct(const MemoryOptions& options) {
  auto m = std::make_shared<Memory>();
  m->name = "memory";
  m->anchorX = m->anchorY = 0;
  m->options_ = options;
  // Pairs need an even number of boxes: 3 by 3 gives 9 and falls back, 4 by 3 gives 12 and stays.
  if (m->options_.columns < 1 || m->options_.rows < 1 || m->options_.columns * m->options_.rows % 2 != 0) {
    engine::logLine("memory: a grid of " + std::to_string(options.columns) + " by " + std::to_string(options.rows) +
                    " boxes cannot hold pairs; 3 by 2 instead");
    m->options_.columns = 3, m->options_.rows = 2;
  }
  m->grid = engine::Group::construct(m.get());
  m->grid->name = "memory grid";
  m->grid->anchorX = m->grid->anchorY = 0;
  // Dealing comes last because makeBox inserts into the grid group and reads the corrected
  // options.
  m->deal();
  return m;
}

// The last column has no gap after it, so one is taken off: 3 columns give 3 * 130.6 - 10 = 381.8,
// and 2 rows give 310.8.
double Memory::gridWidth() const { return options_.columns * kCellWidth - kGap; }
double Memory::gridHeight() const { return options_.rows * kCellHeight - kGap; }

// Slots count from 1. A number out of range gives null, just as an emptied slot does.
MemoryBox* Memory::boxInSlot(int slot) const {
  return slot >= 1 && slot <= int(bySlot_.size()) ? bySlot_[size_t(slot - 1)] : nullptr;
}

void Memory::deal() {
  auto& g = globals();
  const int slots = options_.columns * options_.rows;
  const auto deck = dealDeck(alphabetLetters(*g.localization, g.letters_to_code), slots / 2, measureSilhouette);
  const BoxArt art = BoxArt::load();
  for (size_t k = 0; k < deck.size(); ++k) {
    // Slots fill row by row. With 3 columns, k = 4 lands in column 2, row 2, at x 130.6, y 160.4.
    const int column = int(k) % options_.columns + 1, row = int(k) / options_.columns + 1;
    auto box = makeBox(deck[k], row, art);
    box->x = kCellWidth * (column - 1);
    box->y = kCellHeight * (row - 1);
    box->cIndex = int(k) + 1;
    // The place is stored apart from the box, so slotPosition stays right after boxes have moved.
    slots_.push_back({box->x, box->y});
    bySlot_.push_back(box.get());
    boxes_.push_back(box);
  }
  const int dealt = int(deck.size());
  // The target counts boxes, not pairs, and is capped at what was dealt, so a short deck can still
  // be finished: finishAt 6 with 4 boxes dealt becomes 4.
  target_ = std::min(options_.finishAt.value_or(dealt), dealt);
  // The withheld pair: never shown, never touched, so the grid finishes without it.
  if (options_.finishAt && *options_.finishAt < dealt) {
    // Picking a random box and taking its letter gives each pair the same chance, as each has two
    // boxes.
    const std::string withheld = boxes_[size_t(engine::rng().randint(0, dealt - 1))]->data;
    for (auto& box : boxes_)
      if (box->data == withheld) box->isVisible = false;
  }
}

MemoryBoxPtr Memory::makeBox(const DeckLetter& letter, int row, const BoxArt& art) {
  auto& g = globals();
  // Every box of a row wears the row's colours; row 8 takes row 1's again.
  const LetterColorSet& colours = themeConfig(g.app).colorForPosition(row);
  auto face = Face::construct(letterFaceConfig(g.preference.get(), engine::resourceDir(), letter.id),
                              FaceGraphics{.path = letterSilhouette(letter.id),
                                           .w = letter.w,
                                           .h = letter.h,
                                           .color = colours.base,
                                           .dark1 = colours.dark1,
                                           .dark2 = colours.dark1});
  auto content = engine::Group::construct();
  content->name = "letter " + letter.id;
  content->anchorX = content->anchorY = 0;
  content->insert(face);
  // The scale must be set before the bounds are taken, because localTransform carries it.
  face->xScale = face->yScale = kFaceScale;
  // The content's top-left corner is the scaled face's.
  const engine::Rect b = face->localTransform().applyBounds(face->localBounds());
  // Shifting by the minimum brings the face's corner to 0, 0: an xMin of -12 moves the face 12 to
  // the right.
  face->x -= b.xMin, face->y -= b.yMin;

  auto box = MemoryBox::constructBox(content, art, options_.owner);
  box->face = face;
  box->data = letter.id;
  box->position = letter.position;
  grid->insert(box);
  // The box holds its own listener, so a strong pointer captured there would keep the box alive
  // for as long as the listener is.
  engine::Handle<MemoryBox> weak(box);
  box->addTouchListener(
      [this, weak](engine::TouchEvent& e) {
        if (e.phase != engine::TouchPhase::Ended) return false;
        if (auto b = weak.lock()) tapped(*b);
        return false;
      },
      options_.owner);
  return box;
}

void Memory::tapped(MemoryBox& box) {
  // The open first box, a matched box and a third box while two are open take no tap.
  if (&box == first_ || box.matched || second_ || !box.isVisible) return;
  box.open();
  globals().sound_controls->play_effect("b" + std::to_string(engine::rng().randint(1, 8)));
  if (!first_) {
    first_ = &box;
    return;
  }
  // From here until the pair is settled, a set second_ makes tapped turn away every box.
  second_ = &box;
  checkPair();
}

// Compares the letters of the two open boxes. They are two different boxes, since tapped refuses
// first_ a second time.
void Memory::checkPair() {
  MemoryBox* a = first_;
  MemoryBox* b = second_;
  if (a->data != b->data) {
    // Both pointers stay set during this wait; clearing them now would let a third box open and
    // leave closeBoth nothing to close.
    wait(kMissWaitMs, [this] { closeBoth(); });
    return;
  }
  for (MemoryBox* box : {a, b}) {
    // The stars are inserted into this group rather than into the grid, so the centre is needed in
    // this group's coordinates.
    const engine::Point c = centreOf(*box);
    auto stars = EffectsSheetBursts::emitSmallRareStarsFromPoint(c.x, c.y);
    stars->name = "pair stars";
    insert(stars);
  }
  sayLetter(*a);
  // The marks and the count are updated before the signal, so its listeners see the finished
  // state.
  a->matched = b->matched = true;
  matched_ += 2;
  // The flag keeps the signal to one emission for the life of the grid.
  if (matched_ == target_ && !finished_) {
    finished_ = true;
    onGameFinished.emit();
  }
  // Cleared only after the signal; a and b still hold the two boxes for the steps below.
  first_ = second_ = nullptr;
  if (options_.shuffleMode) {
    for (MemoryBox* box : {a, b}) {
      // The slots are emptied at once, while the boxes are still visible, so the later swap counts
      // only boxes that stay in play.
      if (box->cIndex >= 1 && box->cIndex <= int(bySlot_.size())) bySlot_[size_t(box->cIndex - 1)] = nullptr;
      engine::tweens().to(*box, {.props = {{Prop::Alpha, 0}},
                                 .time = kVanishMs,
                                 .delay = kVanishDelayMs,
                                 .owner = options_.owner});
    }
    // The fade ends at 1000 + 500 = 1500 ms, so the swap begins 100 ms after the pair is gone.
    wait(kShuffleWaitMs, [this] { swapSomeBoxes(); });
  } else {
    a->face->animate();
    b->face->animate();
    // Nothing follows this wait; wait() accepts an empty function and skips the call.
    wait(kMatchWaitMs, {});
  }
}

void Memory::closeBoth() {
  for (MemoryBox* box : {first_, second_})
    if (box) box->close();
  first_ = second_ = nullptr;
}

// Trades the places of two random pairs of boxes. The slots come from one shuffled list without
// repeats, so no box moves twice: 7, 2, 5, 1 swaps 7 with 2 and 5 with 1. With fewer than four
// boxes standing nothing moves.
void Memory::swapSomeBoxes() {
  std::vector<int> standing;
  for (int slot = 1; slot <= int(bySlot_.size()); ++slot)
    if (bySlot_[size_t(slot - 1)]) standing.push_back(slot);
  engine::rng().shuffle(standing);
  if (standing.size() < 4) return;
  for (size_t pair = 0; pair < 4; pair += 2) {
    MemoryBox* one = bySlot_[size_t(standing[pair] - 1)];
    MemoryBox* other = bySlot_[size_t(standing[pair + 1] - 1)];
    // Both boxes take their new numbers first; the loop then writes each into its new slot, which
    // overwrites both old entries.
    std::swap(one->cIndex, other->cIndex);
    for (MemoryBox* box : {one, other}) {
      bySlot_[size_t(box->cIndex - 1)] = box;
      const engine::Point to = slotPosition(box->cIndex);
      engine::tweens().to(*box, {.props = {{Prop::X, to.x}, {Prop::Y, to.y}},
                                 .time = kSwapMs,
                                 .delay = kSwapDelayMs,
                                 .transition = "outExpo",
                                 .owner = options_.owner});
    }
  }
}

void Memory::sayLetter(const MemoryBox& box) {
  auto& g = globals();
  // The sound is bound to the key "object_name" first, then played by that key, so the order
  // matters.
  g.sound_controls->prepare_effect({{"object_name", letterNameSound(g.language, std::to_string(box.position))}});
  g.sound_controls->play_effect("object_name");
}

void Memory::wait(double ms, std::function<void()> then) {
  // A grid taken away before its owner ends runs nothing more.
  engine::Handle<Memory> self(std::static_pointer_cast<Memory>(shared_from_this()));
  // The callbacks passed in capture a bare this, so the handle is checked before they run.
  globals().Overlay->overlayAndWait(
      ms,
      [self, then = std::move(then)] {
        if (self.alive() && then) then();
      },
      false, options_.owner);
}

// Measures the bottom picture because the lid moves when the box opens, then converts the middle
// of its content bounds into this group's space.
engine::Point Memory::centreOf(const MemoryBox& box) const {
  const engine::Rect b = box.bottom->contentBounds();
  return contentToLocal((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

}  // namespace game
