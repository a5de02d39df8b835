#pragma once
// The feeding table: four plates in a row, the food asked for always on the first. When
// it is eaten the others move up at once (so the next food is asked for at once) and a
// second later the row slides on and a new plate grows in at the end. Foods come in one
// cycle of the six, in the order a game shuffled.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::feeding {

// One game's order of the foods 1 to 6, shuffled when the game is built.
class FoodOrder {
 public:
  FoodOrder();
  explicit FoodOrder(std::array<int, 6> order) : order_(order) {}
  int next();  // the food of the next plate: the order over and over
  const std::array<int, 6>& order() const { return order_; }

 private:
  std::array<int, 6> order_;
  int taken_ = 0;
};

class Plate : public engine::Group {
 public:
  static constexpr double kScale = 1.25, kFoodRise = 10;
  // Named "f1" to "f6" after its food; its origin is the plate's bottom centre.
  static std::shared_ptr<Plate> construct(const KitSheet& sheet, int food);
  // The eaten food rises and turns, then shrinks off to the left and fades out.
  void fadeFood(engine::OwnerToken owner);
  const std::shared_ptr<engine::Image>& food() const { return food_; }

 private:
  std::shared_ptr<engine::Image> plate_, food_;
};

class Table : public engine::Group {
 public:
  static constexpr int kPlates = 4;
  static constexpr double kGap = 10, kRowShift = 20, kRowAbove = 30, kMoveDelayMs = 1000, kGrowMs = 400, kSlideMs = 600,
                          kLeaveBy = 100;
  // The table alone; its origin is the table's bottom centre.
  static std::shared_ptr<Table> construct(const KitSheet& sheet, std::shared_ptr<FoodOrder> order,
                                          engine::OwnerToken owner);

  void addFood();                          // lays the first four plates
  std::string getCurrentFoodName() const;  // "f1" to "f6"; "" before addFood
  void eatFirst();

  const std::vector<std::shared_ptr<Plate>>& plates() const { return plates_; }
  const engine::GroupPtr& row() const { return row_; }
  // The table picture's own width and height, at its scale.
  double tableWidth() const { return table_->width() * table_->xScale.get(); }
  double tableHeight() const { return table_->height() * table_->yScale.get(); }
  double slot(int i) const;  // x of place i (0-based) in the row

 private:
  std::shared_ptr<Plate> newPlate();

  KitSheet sheet_;
  std::shared_ptr<FoodOrder> order_;
  engine::OwnerToken owner_;
  std::shared_ptr<engine::Image> table_;
  engine::GroupPtr row_;
  std::vector<std::shared_ptr<Plate>> plates_;
  double plateWidth_ = 0;
};

}  // namespace game::feeding
