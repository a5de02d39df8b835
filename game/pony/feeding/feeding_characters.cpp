/*
 * Animates two sprite-based figures by switching named frame sequences and running tweens on their
 * parts. Each construct first merges its frame sequences with the sheet's descriptor, then builds
 * sprites from the result. Longer actions are chains in which one tween's completion starts the
 * next step: eat runs through waits on the unicorn herself, the head shake through tweens on her
 * mouth. Which object or id carries a chain decides what can stop it, so moving a step to another
 * object changes which actions interrupt each other.
 */
#include "game/pony/feeding/feeding_characters.h"

#include <string>

#include "engine/anim/sequence.h"
#include "engine/core/random.h"
#include "game/pony/feeding/feeding_assets.h"
#include "game/pony/pony_bursts.h"
#include "game/services/globals.h"

namespace game::feeding {

using engine::Prop;

namespace {

// With a descriptor, the sequences are written into it and its whole list is read back, so the
// sprites are built from what the descriptor then holds. Without one the figure's own list is used
// as it is. Either way the caller gets a copy.
std::vector<engine::SpriteSequence> injected(const KitSheet& sheet, const std::vector<engine::SpriteSequence>& own) {
  if (!sheet.descriptor) return own;
  sheet.descriptor->injectSpriteData(own);
  return *sheet.descriptor->getSequenceData();
}

std::shared_ptr<engine::Sprite> faceSprite(engine::Group* parent, const KitSheet& sheet,
                                           const std::vector<engine::SpriteSequence>& seqs, const char* sequence,
                                           double x, double y, const char* name) {
  auto s = engine::Sprite::construct(parent, sheet.sheet, seqs);
  s->name = name;
  s->anchorX = s->anchorY = 0.5;
  s->x = x, s->y = y;
  s->setSequence(sequence);
  return s;
}

}  // namespace

// Built once, on first use, and shared by later calls. The chew has 10 + 12 + 3 + 6 + 1 = 32
// frames in 2500 ms, about 78 ms each. It plays once and its last frame, 32, is also the one of
// mouth-normal, so nothing has to switch the mouth back afterwards.
const std::vector<engine::SpriteSequence>& FeedingUnicorn::sequences() {
  static const std::vector<engine::SpriteSequence> seqs = [] {
    std::vector<int> chew(10, 26);
    for (int k = 0; k < 3; ++k) chew.insert(chew.end(), {27, 28, 29, 28});
    chew.insert(chew.end(), {27, 28, 29});
    chew.insert(chew.end(), 6, 31);
    chew.push_back(32);
    return std::vector<engine::SpriteSequence>{{.name = "mouth-chew", .frames = chew, .time = 2500, .loopCount = 1},
                                               {.name = "mouth-normal", .frames = {32}},
                                               {.name = "eye-normal", .frames = {17}},
                                               {.name = "eye-smile", .frames = {19}},
                                               {.name = "eye-wink", .frames = {18}}};
  }();
  return seqs;
}

std::shared_ptr<FeedingUnicorn> FeedingUnicorn::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto u = std::make_shared<FeedingUnicorn>();
  u->name = "unicorn";
  u->owner_ = owner;
  const auto seqs = injected(sheet, sequences());
  u->body_ = sheet.image(u.get(), "u-body");
  u->body_->name = "body";
  u->body_->anchorX = 0.5, u->body_->anchorY = 0;
  // With the anchor at the top, a y of minus the height puts the body's lower edge on the group's
  // origin.
  u->body_->x = 5, u->body_->y = -u->body_->height();
  // Picture, mouth and eyes all hang on this group, so one rotation or shift of it carries the
  // whole face. Their coordinates are relative to it, not to the unicorn.
  u->head_ = engine::Group::construct(u.get());
  u->head_->name = "head";
  u->head_->x = kHeadX, u->head_->y = kHeadY;
  u->headImage_ = sheet.image(u->head_.get(), "u-head");
  u->headImage_->name = "head picture";
  u->headImage_->anchorX = 0.5, u->headImage_->anchorY = 0.8;
  u->mouth_ = faceSprite(u->head_.get(), sheet, seqs, "mouth-normal", kMouthX, -7, "mouth");
  u->leftEye_ = faceSprite(u->head_.get(), sheet, seqs, "eye-normal", kLeftEyeX, -36, "left eye");
  // The left eye is mirrored, so both eyes can share the same frames.
  u->leftEye_->xScale = -1;
  u->rightEye_ = faceSprite(u->head_.get(), sheet, seqs, "eye-normal", kRightEyeX, -36, "right eye");
  return u;
}

// The chew starts at once; the rest is two waits, the second started by the first. Both run on the
// unicorn, not on a part of her face, so cancelFace leaves them going and a shake does not drop
// the coming bite and nod.
void FeedingUnicorn::eat() {
  mouth_->setSequence("mouth-chew");
  mouth_->play();
  auto& tw = engine::tweens();
  // eatWait_ holds the id of whichever wait is pending, so this one cancel stops the chain at
  // either stage.
  tw.cancel(eatWait_);
  eatWait_ = tw.to(*this, {.time = 1,
                           .delay = kStepMs,
                           .onComplete =
                               [this](engine::DisplayObject&) {
                                 eyesSmile();
                                 static const char* bites[] = {"bite1", "bite2", "bite3", "bite4"};
                                 // The bounds 0 and 3 are indexes into the four names above; a
                                 // longer or shorter list needs new bounds.
                                 playSingle(bites[engine::rng().randint(0, 3)]);
                                 eatWait_ = engine::tweens().to(*this, {.time = 1,
                                                                        .delay = kStepMs,
                                                                        .onComplete =
                                                                            [this](engine::DisplayObject&) {
                                                                              eyesNormal();
                                                                              nodHead();
                                                                            },
                                                                        .owner = owner_});
                               },
                           .owner = owner_});
}

void FeedingUnicorn::eyesSmile() {
  leftEye_->setSequence("eye-smile");
  rightEye_->setSequence("eye-smile");
}

void FeedingUnicorn::eyesNormal() {
  leftEye_->setSequence("eye-normal");
  rightEye_->setSequence("eye-normal");
}

// Earlier turns are cancelled first, so that two do not fight over the rotation. The head goes to
// 10 degrees, to -10 and back to 0 in 300 + 300 + 150 = 750 ms.
void FeedingUnicorn::nodHead() {
  engine::tweens().cancel(*head_);
  auto turn = [](double deg, double ms) {
    return engine::SequenceStep{.to = {{Prop::Rotation, deg}}, .time = ms, .transition = "outSine"};
  };
  engine::playSequence(head_, {.steps = {turn(kNodDeg, kNodMs), turn(-kNodDeg, kNodMs), turn(0, kNodBackMs)},
                               .owner = owner_});
}

// Stops tweens only. The chew is a sprite sequence, not a tween, which is why it survives.
void FeedingUnicorn::cancelFace() {
  auto& tw = engine::tweens();
  for (engine::DisplayObject* o :
       std::initializer_list<engine::DisplayObject*>{leftEye_.get(), rightEye_.get(), mouth_.get(), head_.get(),
                                                     headImage_.get()})
    tw.cancel(*o);
}

void FeedingUnicorn::no() {
  // Must come before shakeTo: the tween on the mouth carries the chain, so cancelling it keeps an
  // earlier shake from starting further stages beside the new one.
  cancelFace();
  shakeTo(-1);
}

// Runs one stage and lets the mouth's completion start the next: -1, then 1, then 0. The stages
// begin at about 0, 300 and 600 ms. The sign of side gives the direction of each offset, so 0
// brings every part to its resting place.
void FeedingUnicorn::shakeTo(int side) {
  auto& tw = engine::tweens();
  const double turnMs = kTurnMs, faceMs = kFaceMs;
  // Counted from the resting x, not the current one, so repeated shakes do not drift: -8 on the
  // left, -2 on the right, -5 at rest.
  const double headX = kHeadX + side * kShakeBy;
  tw.to(head_, {.props = {{Prop::Rotation, -side * kShakeDeg}, {Prop::X, headX}},
                .time = turnMs,
                .transition = "outSine",
                .owner = owner_});
  // The head picture's corners: the left edge stretches, then the right one, then none.
  std::vector<engine::PropTarget> corners;
  // The first stage sets only one edge's two corners. The later ones list all four, since they
  // also have to bring that edge back to 0.
  if (side < 0)
    corners = {{Prop::Corner1X, -kShakeBy},
               {Prop::Corner1Y, -kShakeBy},
               {Prop::Corner2X, -kShakeBy},
               {Prop::Corner2Y, kShakeBy}};
  else
    corners = {{Prop::Corner1X, 0},
               {Prop::Corner1Y, 0},
               {Prop::Corner2X, 0},
               {Prop::Corner2Y, 0},
               {Prop::Corner3X, side * kShakeBy},
               {Prop::Corner3Y, side * kShakeBy},
               {Prop::Corner4X, side * kShakeBy},
               {Prop::Corner4Y, -side * kShakeBy}};
  if (side == 0)
    for (auto& c : corners) c.value = 0;
  tw.to(headImage_, {.props = corners, .time = side == 0 ? turnMs : faceMs, .transition = "outSine", .owner = owner_});
  tw.to(leftEye_,
        {.props = {{Prop::X, kLeftEyeX + side * kFaceBy}}, .time = faceMs, .transition = "outSine", .owner = owner_});
  tw.to(rightEye_,
        {.props = {{Prop::X, kRightEyeX + side * kFaceBy}}, .time = faceMs, .transition = "outSine", .owner = owner_});
  // The last stage starts no other. The mouth's sequence doubles as the wink's timer: 150 ms for
  // the return, then a wait of 300 ms and a 1 ms step, so the eye opens after about 451 ms.
  if (side == 0) {
    rightEye_->setSequence("eye-wink");
    engine::playSequence(mouth_,
                         {.steps = {{.to = {{Prop::X, kMouthX}}, .time = turnMs, .transition = "outSine"},
                                    {.time = 1, .delay = kWinkHoldMs}},
                          .onComplete = [this](engine::DisplayObject&) { rightEye_->setSequence("eye-normal"); },
                          .owner = owner_});
    return;
  }
  tw.to(mouth_, {.props = {{Prop::X, kMouthX + side * kFaceBy}},
                 .time = faceMs,
                 .transition = "outSine",
                 .onComplete = [this, side](engine::DisplayObject&) { shakeTo(side < 0 ? 1 : 0); },
                 .owner = owner_});
}

void FeedingUnicorn::love() {
  auto hearts = PonyBursts::emitHearts(0, 0);
  insert(hearts);
  // Taken from where the head is now, so hearts shown during a shake start beside the moved head.
  // At rest this is (25, -105).
  hearts->x = head_->x.get() + 30, hearts->y = head_->y.get() - 60;
  // Puts the hearts behind her body and head, which were added earlier.
  toBack(hearts.get());
  if (auto& s = globals().sound_controls) s->play_effectseq({"hearts", "yummy"});
}

const std::vector<engine::SpriteSequence>& Chef::sequences() {
  static const std::vector<engine::SpriteSequence> seqs = {{.name = "chef-default", .frames = {13}},
                                                           {.name = "chef1", .frames = {10}},
                                                           {.name = "chef2", .frames = {11}},
                                                           {.name = "chef3", .frames = {14}}};
  return seqs;
}

std::shared_ptr<Chef> Chef::construct(const KitSheet& sheet, engine::OwnerToken owner) {
  auto c = std::make_shared<Chef>();
  c->name = "chef";
  c->owner_ = owner;
  c->sprite_ = engine::Sprite::construct(c.get(), sheet.sheet, injected(sheet, sequences()));
  c->sprite_->name = "chef pose";
  // Anchored at the bottom centre, so the group's origin is the pose's lower edge and a change of
  // frame keeps it standing there.
  c->sprite_->anchorX = 0.5, c->sprite_->anchorY = 1;
  c->sprite_->setSequence("chef-default");
  return c;
}

void Chef::cheer() {
  static const char* poses[] = {"chef1", "chef2", "chef3"};
  sprite_->setSequence(poses[engine::rng().randint(0, 2)]);
  auto& tw = engine::tweens();
  // Without this an earlier wait would end the new pose too soon. Cheers at 0 and 300 ms bring the
  // rest at 800, not 500.
  tw.cancel(restWait_);
  // A tween without properties serves as a plain wait. It runs on sprite_, which makes the cast in
  // its completion valid and spares it from capturing the chef.
  restWait_ = tw.to(sprite_,
                    {.time = kRestAfterMs,
                     .onComplete =
                         [](engine::DisplayObject& o) { static_cast<engine::Sprite&>(o).setSequence("chef-default"); },
                     .owner = owner_});
}

}  // namespace game::feeding
