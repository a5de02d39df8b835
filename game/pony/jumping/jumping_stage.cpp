/*
 * Turns a list of ones and zeros into stones kept by field number, where a gap simply has no
 * entry. Steps shift currentField_ and the group by the same number of fields, and a landing is a
 * map lookup on that index. Fields count from 1 while the list counts from 0, hence the i - 1 in
 * construct.
 */
#include "game/pony/jumping/jumping_stage.h"

#include <array>

#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "game/pony/jumping/jumping_assets.h"
#include "game/pony/jumping/jumping_dance.h"
#include "game/pony/pony_sheets.h"

namespace game::jumping {

namespace {

constexpr std::array<const char*, 6> kKinds = {"p-baloon1", "p-baloon2", "p-baloon3", "p-cloud1", "p-cloud2", "p-rainbow"};
constexpr std::array<const char*, 6> kTints = {"ffffff", "69f142", "ffd202", "ff7326", "ff26fc", "268cff"};

const char* drawKind() { return kKinds[size_t(engine::rng().randint(0, int(kKinds.size()) - 1))]; }

}  // namespace

std::vector<int> JumpingStage::patternOf(const std::vector<int>& runs) {
  std::vector<int> p;
  for (int run : runs) {
    // A run below 1 is raised to 1, so two gaps never stand side by side. Runs of 2 and 1 give 1 1
    // 0 1 0 1 1 1.
    p.insert(p.end(), size_t(std::max(run, 1)), 1);
    p.push_back(0);
  }
  p.insert(p.end(), kFinishStones, 1);
  return p;
}

std::vector<int> JumpingStage::drawPattern() {
  std::vector<int> runs;
  // The track comes out between 61 fields (29 times 2, plus 3) and 148 (29 times 5, plus 3).
  for (int i = 0; i < kRuns; ++i) runs.push_back(engine::rng().randint(1, kLongestRun));
  return patternOf(runs);
}

std::shared_ptr<JumpingStage> JumpingStage::construct(const KitSheet& sheet, double jumpTime, engine::OwnerToken owner,
                                                      const std::vector<int>& pattern) {
  auto stage = std::make_shared<JumpingStage>();
  stage->name = "jumping stage";
  stage->jumpTime_ = jumpTime;
  stage->owner_ = owner;
  stage->pattern_ = pattern;
  std::string kind = drawKind();
  const int last = int(pattern.size());
  for (int i = 1; i <= last; ++i) {
    if (pattern[size_t(i - 1)] == 0) {
      // Drawn at the gap for the run after it; the same kind may come again.
      kind = drawKind();
      continue;
    }
    Stone& s = stage->stones_[i];
    s.kind = kind;
    // On a track of 8 fields these are 6, 7 and 8.
    s.finish = i > last - kFinishStones;
    s.image = sheet.image(stage.get(), kind);
    s.image->name = "stone " + std::to_string(i);
    s.image->anchorX = 0.5, s.image->anchorY = 0;
    // Field 1 lies at -15, field 2 at 80.
    s.image->x = kStepWidth * (i - 1) + kStoneX, s.image->y = kStoneY;
    if (kind == "p-cloud1" || kind == "p-cloud2")
      if (auto c = engine::colorFromHex(kTints[size_t(engine::rng().randint(0, int(kTints.size()) - 1))]))
        s.image->fill = *c;
  }
  // A given track that is empty or ends in a gap gets no unicorn, and happy then does nothing.
  if (auto it = stage->stones_.find(last); it != stage->stones_.end()) {
    auto u = centredImage(sheet, stage.get(), "end-unicorn");
    u->name = "end unicorn";
    u->xScale = u->yScale = kUnicornScale;
    u->x = it->second.image->x.get() - 10;
    // Kept because the dance sets absolute heights and must end where the unicorn stood.
    stage->unicornRestY_ = it->second.image->y.get() - 0.7 * u->height() + 20;
    u->y = stage->unicornRestY_;
    stage->unicorn_ = u;
  }
  return stage;
}

const Stone* JumpingStage::stoneAt(int field) const {
  auto it = stones_.find(field);
  return it == stones_.end() ? nullptr : &it->second;
}

void JumpingStage::step(int fields) {
  // A relative move: two fields shift the stage by -190, and a step of -1 brings it back by 95.
  engine::tweens().to(*this, {.props = {{engine::Prop::X, -kStepWidth * fields}},
                              .time = jumpTime_,
                              .transition = "outExpo",
                              .delta = true,
                              .tag = kTag,
                              .owner = owner_});
  currentField_ += fields;
}

void JumpingStage::happy() {
  if (unicorn_) Dance::start(unicorn_, unicornRestY_, kUnicornDanceLeadMs, owner_);
}

}  // namespace game::jumping
