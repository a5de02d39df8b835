/*
 * Builds the bowl in layers and runs its letters from fill to spoon. A tap ends in tapped(), which
 * shakes the letter or hands it to eat(); from there the spoon's two signals drive the rest, and
 * the second one emits the bowl's own onComplete. The list of available letters and the target are
 * changed as soon as eating begins, well before the letter leaves the screen. A target must be set
 * before a tap can count as right, and again after each letter eaten.
 */
#include "game/letter_games/soup/bowl.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/events.h"
#include "game/letter_games/soup/soup_bubbles.h"

namespace game {

const std::array<engine::Point, 33> Bowl::kLetterSpots = {{
    {22.3, -14.8},   {-26.3, -62.1}, {38.5, -75.6},  {94.5, -29},    {74.3, 39.8},    {-6.1, 66.8},
    {-57.4, 3.4},    {-77.6, -103.9}, {39.8, -137},  {132.3, -119.5}, {158, -37.1},   {151.9, 74.3},
    {72.9, 143.1},   {-57.4, 139.7}, {-128.3, 30.4}, {-136.4, -68.8}, {-22.3, -181.6}, {124.9, -176.9},
    {207.9, -49.3},  {142.4, 147.1}, {11.5, 124.2},  {6.8, 202.5},    {-81, 69.5},     {-132.3, 119.5},
    {-93.2, -47.9},  {-171.5, -13.5}, {-100.6, -163.4}, {-18.9, -119.5}, {45.9, -201.1}, {97.2, -76.3},
    {194.4, -100.6}, {204.5, 36.5},  {147.8, 23},
}};

std::shared_ptr<Bowl> Bowl::construct(Options options) {
  auto bowl = std::make_shared<Bowl>();
  bowl->name = "soup bowl";
  if (!options.art) options.art = SoupArt::load();
  bowl->options_ = std::move(options);
  bowl->alphabet_ = bowl->options_.alphabet;
  bowl->spots_.assign(kLetterSpots.begin(), kLetterSpots.end());
  // The shuffle works on the bowl's own copy, since the table is shared by all bowls. It happens
  // once, so later fills use the same places again.
  engine::rng().shuffle(bowl->spots_);

  bowl->plate = engine::Image::construct(bowl.get(), bowl->options_.art->plate, SoupArt::kPlateW, SoupArt::kPlateH);
  bowl->plate->name = "soup plate";
  bowl->plate->anchorX = bowl->plate->anchorY = 0.5;
  bowl->bubbleLayer = engine::Group::construct(bowl.get());
  bowl->bubbleLayer->name = "soup bubbles";
  bowl->populate();
  // The bowl itself serves as the clock for the bubble batches.
  SoupBubbles::start(bowl->bubbleLayer, bowl, bowl->options_.art, bowl->options_.owner);
  return bowl;
}

// Replaces the whole letter layer, so letters still floating go with it. Taking the front of a
// freshly shuffled alphabet means no position is used twice in one fill. The target is left as it
// was; the caller sets the next one.
void Bowl::populate() {
  engine::rng().shuffle(alphabet_);
  if (lettersLayer) lettersLayer->removeSelf();
  lettersLayer = engine::Group::construct(this);
  lettersLayer->name = "soup letters";
  available_.clear();
  const size_t count = std::min({kFill, alphabet_.size(), spots_.size()});
  // The touch closures sit inside letters that the bowl holds, so they keep weak handles; shared
  // pointers here would form a cycle.
  engine::Handle<Bowl> self(as<Bowl>());
  for (size_t i = 0; i < count; ++i) {
    auto letter = SoupLetter::construct(alphabet_[i], options_.owner);
    lettersLayer->insert(letter);
    letter->x = spots_[i].x, letter->y = spots_[i].y;
    available_.push_back(letter);
    // The letters appear one after another: the first at once, the tenth after 900 ms.
    letter->show(double(i) * kShowStepMs);
    engine::Handle<SoupLetter> weak(letter);
    letter->addTouchListener(
        [self, weak](engine::TouchEvent& e) {
          if (e.phase != engine::TouchPhase::Ended) return false;
          auto bowl = self.lock();
          auto l = weak.lock();
          if (bowl && l) bowl->tapped(l);
          return true;
        },
        options_.owner);
  }
}

std::vector<std::string> Bowl::getAvailableLetters() const {
  std::vector<std::string> ids;
  for (const auto& l : available_) ids.push_back(l->value);
  return ids;
}

void Bowl::tapped(const std::shared_ptr<SoupLetter>& letter) {
  // A letter being eaten stays on screen until the spoon is done, and without this test a second
  // tap would make it shake.
  if (letter->taken) return;
  if (target_ && letter->value == *target_)
    eat(letter);
  else
    letter->no();
}

void Bowl::eat(const std::shared_ptr<SoupLetter>& letter) {
  letter->taken = true;
  // Taken out now and not when the spoon finishes, so a list read from onComplete no longer holds
  // the eaten letter.
  std::erase(available_, letter);
  target_.reset();  // no question is open until the game asks again

  auto spoon = Spoon::construct(options_.art, options_.owner);
  insert(spoon);
  toFront(lettersLayer.get());  // the spoon comes up from under the soup
  spoon->x = letter->x, spoon->y = letter->y;
  engine::Handle<Bowl> self(as<Bowl>());
  engine::Handle<Spoon> weakSpoon(spoon);
  engine::Handle<SoupLetter> weakLetter(letter);
  // At this point the spoon takes over the letter's picture and moves in front of the letters,
  // undoing the order set above, then zooms away. If the letter has gone meanwhile, the spoon
  // still finishes its move so that onComplete can follow.
  spoon->onAlmostThere.connect(options_.owner, [self, weakSpoon, weakLetter] {
    auto bowl = self.lock();
    auto s = weakSpoon.lock();
    if (!bowl || !s) return;
    if (auto l = weakLetter.lock()) s->insertObject(l->image);
    bowl->toFront(s.get());
    s->zoomInFade(kEatZoomMs);
  });
  // Spoon and letter are removed before the signal goes out, so listeners find the bowl already
  // cleared of them.
  spoon->onComplete.connect(options_.owner, [self, weakSpoon, weakLetter] {
    if (auto s = weakSpoon.lock()) s->removeSelf();  // the letter's picture goes with it
    if (auto l = weakLetter.lock()) l->removeSelf();
    if (auto bowl = self.lock()) bowl->onComplete.emit();
  });
  spoon->pullOut();
}

}  // namespace game
