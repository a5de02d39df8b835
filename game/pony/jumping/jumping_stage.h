#pragma once
// The row of stepping stones in the sky, drawn at random, scrolling under the pony and
// telling what lies under it. Fields are 95 wide and counted from 1: runs of one to four
// stones, each followed by a one-field gap, and three finish stones after the last gap,
// on the last of which the unicorn waits. All stones of a run are of one kind; cloud
// stones are tinted each on its own.
//
// The field index moves at once with a step while the scroll runs from wherever the
// stage stands; the index, not the position, says what is under the pony.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "game/kit/sheet_descriptor.h"

namespace game::jumping {

struct Stone {
  std::shared_ptr<engine::Image> image;
  std::string kind;
  bool finish = false;  // one of the last three
};

class JumpingStage : public engine::Group {
 public:
  static constexpr double kStepWidth = 95, kStoneX = -15, kStoneY = -60;
  static constexpr double kUnicornScale = 1.2, kUnicornDanceLeadMs = 150;
  static constexpr int kRuns = 29, kLongestRun = 4, kFinishStones = 3;

  // 1 for a stone, 0 for a gap: each run of stones and its gap, then the finish stones.
  static std::vector<int> patternOf(const std::vector<int>& runs);
  // 29 runs drawn from 1 to 4.
  static std::vector<int> drawPattern();

  static std::shared_ptr<JumpingStage> construct(const KitSheet& sheet, double jumpTime, engine::OwnerToken owner,
                                                 const std::vector<int>& pattern = drawPattern());

  void oneStep() { step(1); }
  void twoStep() { step(2); }
  void backOneStep() { step(-1); }
  // The stone on the current field; none where the pony would fall (a gap, or past the end).
  const Stone* checkField() const { return stoneAt(currentField_); }
  void happy();

  const Stone* stoneAt(int field) const;
  int currentField() const { return currentField_; }
  int fields() const { return int(pattern_.size()); }
  const std::vector<int>& pattern() const { return pattern_; }
  const std::shared_ptr<engine::Image>& endUnicorn() const { return unicorn_; }
  double unicornRestY() const { return unicornRestY_; }

 private:
  void step(int fields);

  double jumpTime_ = 650;
  engine::OwnerToken owner_;
  std::vector<int> pattern_;
  std::map<int, Stone> stones_;
  int currentField_ = 1;
  std::shared_ptr<engine::Image> unicorn_;
  double unicornRestY_ = 0;
};

}  // namespace game::jumping
