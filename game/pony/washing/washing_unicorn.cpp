/*
 * Runs the wash as a chain of item lists: a stain breaks into foam, a blob may leave a drop, a
 * drop goes up in puffs, and leaves just fly off. A sensor hit in check and the repeating timer
 * both end in remove, which takes the item off its list, converts it and then reports progress.
 * Each conversion lists its new items and raises their kind's count to match, so list and count
 * must change together. Motion is left to tweens bound to owner_.
 */
#include "game/pony/washing/washing_unicorn.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "game/pony/pony_sheets.h"
#include "game/pony/washing/leaf.h"
#include "game/services/collision.h"
#include "game/services/globals.h"

namespace game::washing {

using engine::Prop;

namespace {

int rnd(int a, int b) { return engine::rng().randint(a, b); }

void playSingle(const std::string& name) {
  if (auto& s = globals().sound_controls) s->play_effect_single(name);
}

}  // namespace

const std::array<engine::Point, 15>& WashingUnicorn::stainSpots() {
  static const std::array<engine::Point, 15> spots{{{-51, 19}, {-18, -6}, {-27, 27}, {-31, 68}, {-33, 113},
                                                    {-67, 105}, {-53, 56}, {23, 21}, {51, 52}, {57, 100},
                                                    {32, 69}, {21, 106}, {62, -9}, {90, 30}, {108, 72}}};
  return spots;
}

const std::array<engine::Point, 25>& WashingUnicorn::leafSpots() {
  static const std::array<engine::Point, 25> spots{
      {{-40, 113}, {-58, 99}, {-53, 77}, {-51, 59}, {-36, 65}, {-24, 63}, {-25, 92}, {24, 109}, {53, 108},
       {59, 87},   {32, 90},  {28, 76},  {37, 59},  {66, 57},  {33, 41},  {54, 24},  {108, 74}, {77, 36},
       {110, 22},  {85, -14}, {-2, 115}, {21, 114}, {55, 115}, {82, 113}, {106, 115}}};
  return spots;
}

// The fields are set first because addStains and addLeaves take their images from sheet_. The
// sheet is kept by pointer and used again for foam, drops and puffs, so it must outlive the
// unicorn.
std::shared_ptr<WashingUnicorn> WashingUnicorn::construct(const KitSheet& sheet, double globalScale,
                                                          double screenHeight, engine::OwnerToken owner) {
  auto u = std::make_shared<WashingUnicorn>();
  u->name = "unicorn";
  u->sheet_ = &sheet;
  u->screenHeight_ = screenHeight;
  u->owner_ = owner;
  u->unicornImage = centredImage(sheet, u.get(), "Unicorn");
  u->unicornImage->name = "unicorn picture";
  u->addStains();
  u->addLeaves();
  u->xScale = u->yScale = globalScale;
  return u;
}

void WashingUnicorn::addStains() {
  std::vector<engine::Point> spots(stainSpots().begin(), stainSpots().end());
  std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8};
  // Shuffling and then taking the first eight gives each stain its own spot and its own picture.
  // Both lists must hold at least kStains entries, as the index is not checked.
  engine::rng().shuffle(spots);
  engine::rng().shuffle(numbers);
  KindState& s = state(ItemKind::Stains);
  for (int i = 0; i < kStains; ++i) {
    auto stain = centredImage(*sheet_, this, "stain" + std::to_string(numbers[size_t(i)]));
    stain->name = "stain";
    stain->x = spots[size_t(i)].x, stain->y = spots[size_t(i)].y;
    stain->xScale = stain->yScale = 0.7;
    stain->setAlpha(0.9);
    s.items.push_back(stain);
  }
  s.count = s.total = kStains;
}

void WashingUnicorn::addLeaves() {
  std::vector<engine::Point> spots(leafSpots().begin(), leafSpots().end());
  engine::rng().shuffle(spots);
  KindState& s = state(ItemKind::Leaves);
  for (int i = 0; i < kLeaves; ++i) {
    auto leaf = Leaf::construct(*sheet_);
    insert(leaf);
    leaf->x = spots[size_t(i)].x, leaf->y = spots[size_t(i)].y;
    s.items.push_back(leaf);
  }
  s.count = s.total = kLeaves;
}

// The loop returns right after a hit because remove shortens the list it walks. The check that
// takes the last item does not raise the end; the next one does, with no hit needed.
void WashingUnicorn::check(ItemKind kind, const engine::DisplayObject& sensor) {
  KindState& s = state(kind);
  if (s.count > 0) {
    for (size_t i = 0; i < s.items.size(); ++i)
      if (Collision::hasCollided(s.items[i].get(), &sensor)) {
        remove(kind, i);
        return;
      }
    return;
  }
  if (!s.ended) {
    s.ended = true;
    onKindEnd.emit(kind);
  }
}

void WashingUnicorn::remove(ItemKind kind, size_t index) {
  KindState& s = state(kind);
  // The erase below drops the list's reference; this copy keeps the item alive for its conversion.
  std::shared_ptr<engine::Image> item = s.items[index];
  s.items.erase(s.items.begin() + long(index));
  switch (kind) {
    case ItemKind::Leaves: Leaf::fly(item, owner_); break;
    case ItemKind::Stains: dirtToFoam(item); break;
    case ItemKind::Foam: fallFoam(item); break;
    case ItemKind::Drops:
      dropToVapor(item->x, item->y);
      // drip starts a new tween whenever one completes, so the running one is cancelled to end
      // that loop.
      engine::tweens().cancel(*item);
      item->removeSelf();
      break;
  }
  --s.count;
  // With one of 8 stains gone this sends 1 - 7/8 = 0.125.
  onProgress.emit(s.total > 0 ? 1 - double(s.count) / s.total : 1);
}

// Without an interval the last one given stays in force. The old timer is cancelled before the new
// one starts, so that two do not run side by side.
void WashingUnicorn::startTimedAction(ItemKind kind, std::optional<double> intervalMs) {
  timedKind_ = kind;
  if (intervalMs) intervalMs_ = *intervalMs;
  leadMs_ = kLeadMs;
  engine::tweens().cancelTag(kTimerTag);
  doTimedAction();
}

// A tween without props serves as the timer and starts its successor when done: with the default
// interval, items go at 3000, 4000 and 5000 ms. It runs on over an empty list, so items that
// appear later are still taken.
void WashingUnicorn::doTimedAction() {
  engine::tweens().to(*this, {.time = leadMs_ + intervalMs_,
                              .tag = kTimerTag,
                              .onComplete =
                                  [this](engine::DisplayObject&) {
                                    KindState& s = state(timedKind_);
                                    if (!s.items.empty()) remove(timedKind_, size_t(rnd(0, int(s.items.size()) - 1)));
                                    leadMs_ = 0;
                                    doTimedAction();
                                  },
                              .owner = owner_});
}

void WashingUnicorn::stopTimedAction() { engine::tweens().cancelTag(kTimerTag); }

void WashingUnicorn::dirtToFoam(const std::shared_ptr<engine::Image>& stain) {
  KindState& foam = state(ItemKind::Foam);
  foam.count += kFoamPerStain;
  // The total restarts from what is there now: with 3 blobs left, another stain makes count and
  // total 8, and progress counts from 0 again.
  foam.total = foam.count;
  for (int i = 1; i <= kFoamPerStain; ++i) {
    auto blob = centredImage(*sheet_, this, "foam" + std::to_string(rnd(1, 9)));
    blob->name = "foam";
    // The scatter widens with i, from 6 units either way for the first blob to 30 for the fifth.
    blob->x = stain->x + rnd(-6 * i, 6 * i);
    blob->y = stain->y + rnd(-6 * i, 6 * i);
    blob->xScale = blob->yScale = 0.01;
    blob->setAlpha(0);
    const double scale = rnd(7, 12) / 10.0;
    engine::tweens().to(blob, {.props = {{Prop::Alpha, 0.9}, {Prop::XScale, scale}, {Prop::YScale, scale}},
                               .time = double(rnd(300, 500)),
                               .delay = i * 100.0,
                               .transition = "outQuart",
                               .owner = owner_});
    // Listed at once, while still tiny and clear, so the timer may pick a blob before it has
    // grown.
    foam.items.push_back(blob);
  }
  stain->removeSelf();
}

double WashingUnicorn::screenY(const engine::DisplayObject& o) const {
  return o.parent() ? o.parent()->localToContent(o.x, o.y).y : o.y.get();
}

void WashingUnicorn::fallFoam(const std::shared_ptr<engine::Image>& blob) {
  foamToDrops(*blob);
  // Measured on the screen, added in her own units: with her scale above 1 the foam ends
  // a little below 0.9 H.
  const double d = 0.9 * screenHeight_ - screenY(*blob);
  // Ends the growth tween from dirtToFoam, which may still be running and sets the same alpha as
  // the fall.
  engine::tweens().cancel(*blob);
  engine::tweens().to(blob, {.props = {{Prop::Y, blob->y + d}, {Prop::Alpha, 0.1},
                                       {Prop::Rotation, double(rnd(-90, 90))}},
                             .time = 1000,
                             .transition = "outSine",
                             .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                             .owner = owner_});
}

void WashingUnicorn::foamToDrops(const engine::Image& blob) {
  // Numbers 1 to 6 go on, so about six blobs in ten leave a drop.
  if (rnd(1, 10) >= 7) return;
  KindState& drops = state(ItemKind::Drops);
  drops.count += 1;
  drops.total = drops.count;
  auto drop = centredImage(*sheet_, this, "rain-drop" + std::to_string(rnd(1, 2)));
  drop->name = "drop";
  drop->xScale = drop->yScale = 0.5;
  drop->setAlpha(0.5);
  drops.items.push_back(drop);
  drip(drop, {blob.x, blob.y}, true);
}

// Falls to 0.8 H, then calls itself to fall again from home, until remove cancels the tween. Only
// the first fall starts 50 units higher. The callback holds the drop weakly, so the loop does not
// keep a removed drop alive.
void WashingUnicorn::drip(const std::shared_ptr<engine::Image>& drop, engine::Point home, bool first) {
  drop->x = home.x + rnd(-2, 2);
  drop->y = home.y + rnd(-2, 2) - (first ? 50 : 0);
  const double d = 0.8 * screenHeight_ - screenY(*drop);
  engine::Handle<engine::Image> weak(drop);
  engine::tweens().to(drop, {.props = {{Prop::Y, drop->y + d}},
                             .time = double(rnd(1000, 2000)),
                             .transition = "inQuad",
                             .onComplete =
                                 [this, weak, home](engine::DisplayObject&) {
                                   if (auto d = weak.lock()) drip(d, home, false);
                                 },
                             .owner = owner_});
}

void WashingUnicorn::dropToVapor(double x, double y) {
  // The puffs join no item list, so they count towards no progress; each removes itself when its
  // own rise of 101 to 150 units is over.
  for (int i = 0; i < 3; ++i) {
    auto puff = centredImage(*sheet_, this, "blow-p" + std::to_string(rnd(1, 3)));
    puff->name = "steam";
    puff->anchorY = 1;
    puff->rotation = 90;
    puff->x = x, puff->y = y;
    puff->blendMode = engine::BlendMode::Add;
    puff->xScale = puff->yScale = 0.75;
    playSingle(rnd(1, 2) == 1 ? "water_fire1" : "water_fire2");
    engine::tweens().to(puff, {.props = {{Prop::Y, y - 100 - rnd(1, 50)}, {Prop::Alpha, 0}, {Prop::YScale, 1}},
                               .time = double(rnd(1000, 2500)),
                               .transition = "outQuart",
                               .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); },
                               .owner = owner_});
  }
}

}  // namespace game::washing
