/*
 * Keeps a row of plates stocked from a repeating food order and animates it when the front plate
 * is eaten. addFood lays the row and eatFirst changes it. Both take plates from newPlate, which
 * draws the next food and records the plate width that slot needs. The list plates_ is the truth
 * about the game and changes at once, while the tweens let the picture catch up later. Until
 * addFood has run the list is empty and eatFirst does nothing.
 */
#include "game/pony/feeding/feeding_table.h"

#include <algorithm>

#include "engine/anim/sequence.h"
#include "engine/core/random.h"
#include "game/pony/feeding/feeding_assets.h"

namespace game::feeding {

using engine::Prop;

FoodOrder::FoodOrder() {
  std::vector<int> foods{1, 2, 3, 4, 5, 6};
  engine::rng().shuffle(foods);
  std::copy(foods.begin(), foods.end(), order_.begin());
}

// taken_ only counts up and the remainder wraps it, so the seventh call gives the first food
// again. With a shuffled order, any four foods in a row differ.
int FoodOrder::next() { return order_[size_t(taken_++ % 6)]; }

// The plate's name doubles as the frame name of its food in the sheet, so food 3 needs a frame
// "f3". Both pictures hang from their bottom centre, and the food is raised by 10 to sit on the
// plate.
std::shared_ptr<Plate> Plate::construct(const KitSheet& sheet, int food) {
  auto p = std::make_shared<Plate>();
  p->name = "f" + std::to_string(food);
  p->plate_ = sheet.image(p.get(), "plate");
  p->plate_->name = "plate";
  p->food_ = sheet.image(p.get(), p->name);
  p->food_->name = "food";
  for (auto* img : {p->plate_.get(), p->food_.get()}) {
    img->anchorX = 0.5, img->anchorY = 1;
    img->xScale = img->yScale = kScale;
  }
  p->food_->y = -kFoodRise;
  return p;
}

// Two steps of 400 ms: up with a turn, then left while shrinking. The fade waits 200 ms into the
// second step and takes 200, so both end together at 800 ms, well before eatFirst removes the
// plate at 1600 ms.
void Plate::fadeFood(engine::OwnerToken owner) {
  auto& r = engine::rng();
  int angle = r.randint(30, 90);
  if (r.randint(1, 10) < 5) angle = -angle;
  // The goals are fixed from where the food stands now: a food resting at y -10 rises to -65.
  const double y = food_->y.get() - 55, x = food_->x.get() - 62;
  engine::playSequence(food_, {.steps = {{.to = {{Prop::Y, y}, {Prop::Rotation, double(angle)}},
                                          .time = 400,
                                          .transition = "outSine"},
                                         {.to = {{Prop::X, x}, {Prop::XScale, 0.1}, {Prop::YScale, 0.1}},
                                          .time = 400,
                                          .transition = "outSine",
                                          .alongside = {{{.to = {{Prop::Alpha, 0}},
                                                          .time = 200,
                                                          .delay = 200,
                                                          .transition = "outSine"}}}}},
                               .owner = owner});
}

std::shared_ptr<Table> Table::construct(const KitSheet& sheet, std::shared_ptr<FoodOrder> order,
                                        engine::OwnerToken owner) {
  auto t = std::make_shared<Table>();
  t->name = "table";
  t->sheet_ = sheet;
  t->order_ = std::move(order);
  t->owner_ = owner;
  t->table_ = sheet.image(t.get(), "table");
  t->table_->name = "table picture";
  t->table_->anchorX = 0.5, t->table_->anchorY = 1;
  t->table_->xScale = t->table_->yScale = Plate::kScale;
  return t;
}

// Valid only after newPlate has set plateWidth_. With plates 100 wide, place 2 is at (100 + 10) *
// 2 = 220.
double Table::slot(int i) const { return (plateWidth_ + kGap) * i; }

std::shared_ptr<Plate> Table::newPlate() {
  auto p = Plate::construct(sheet_, order_->next());
  plateWidth_ = p->width();
  return p;
}

void Table::addFood() {
  // A second call replaces the whole row but goes on in the food order where the last plate left
  // off.
  if (row_) row_->removeSelf();
  plates_.clear();
  row_ = engine::Group::construct(this);
  row_->name = "plates";
  for (int i = 0; i < kPlates; ++i) {
    auto p = newPlate();
    row_->insert(p);
    p->x = slot(i);
    plates_.push_back(p);
  }
  // Centred on the table and a little to the right, standing on its top.
  const engine::Rect b = row_->localBounds();
  row_->x = -b.width() / 2 + kRowShift;
  row_->y = -table_->height() - kRowAbove;
}

std::string Table::getCurrentFoodName() const { return plates_.empty() ? std::string() : plates_.front()->name; }

// The eaten plate leaves plates_ at once, so getCurrentFoodName already gives the next food during
// the 1000 ms before the row moves. Its picture stays in the row until its own tween removes it.
void Table::eatFirst() {
  if (plates_.empty()) return;
  auto eaten = plates_.front();
  plates_.erase(plates_.begin());
  auto fresh = newPlate();
  row_->insert(fresh);
  // The new plate waits unseen one place past the end, at slot(4), and slides to slot(3) in step
  // with the others.
  fresh->x = slot(kPlates);
  fresh->setAlpha(0);
  fresh->xScale = fresh->yScale = 0.001;
  plates_.push_back(fresh);

  auto& tw = engine::tweens();
  // The indices are those after the erase, so the plate that was second is now 0 and slides to
  // slot(0).
  for (int i = 0; i < kPlates; ++i) {
    auto& p = plates_[size_t(i)];
    // After a quicker eatFirst both runs go on; this later one, set last in each frame
    // and ending last, wins.
    tw.to(p, {.props = {{Prop::XScale, 1}, {Prop::YScale, 1}},
              .time = kGrowMs,
              .delay = kMoveDelayMs,
              .transition = "outBack",
              .onStart = [](engine::DisplayObject& o) { o.setAlpha(1); },
              .owner = owner_});
    tw.to(p, {.props = {{Prop::X, slot(i)}},
              .time = kSlideMs,
              .delay = kMoveDelayMs,
              .transition = "outExpo",
              .owner = owner_});
  }

  eaten->fadeFood(owner_);
  tw.to(eaten, {.props = {{Prop::X, eaten->x.get() - kLeaveBy}, {Prop::Alpha, 0}},
                .time = kSlideMs,
                .delay = kMoveDelayMs,
                .transition = "outExpo",
                .onStart = [](engine::DisplayObject&) { playSingle("food-come"); },
                .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                .owner = owner_});
}

}  // namespace game::feeding
