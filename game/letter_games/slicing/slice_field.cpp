/*
 * Runs the flight of letters and animals from throw to removal. A timer calls throwObject(), whose
 * launch() builds the image and its body, lists it in `flyingObjects` and starts the next timer.
 * From there an object leaves the list in one of two ways: a swipe hands it to cut(), or it comes
 * down through the floor. Floor contacts arrive during the physics step, so onFloor() only notes
 * the object in `fallen_`, and afterStep() removes it and reports a missed letter once the step is
 * done.
 */
#include "game/letter_games/slicing/slice_field.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "engine/gfx/screen.h"
#include "engine/physics/physics.h"
#include "engine/store/folders.h"
#include "game/kit/effects/particle_burst.h"
#include "game/kit/widgets/backdrop.h"
#include "game/letter_games/slicing/cut_geometry.h"
#include "game/letter_games/slicing/cut_mask.h"
#include "game/letter_games/slicing/throw_rules.h"
#include "game/letters/letter_table.h"
#include "game/services/globals.h"
#include "game/services/theme_paths.h"

namespace game::slicing {
namespace {

using engine::Prop;

constexpr double kWallWidth = 6, kWallOffset = 50;
constexpr double kFloorDepth = 100, kFloorHeight = 10;
constexpr const char* kSliceMark = "Assets/Images/slice.png";
// The mark's height as a share of its length: a mark 70 long is 8.61 tall, one 150 long 18.45.
constexpr double kMarkHeight = 0.123;

bool resourceExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(engine::resourceDir() / path, ec);
}

// A colour that can't be read as hex becomes opaque white.
engine::Color tint(const std::string& hex) { return engine::colorFromHex(hex).value_or(engine::Color{1, 1, 1, 1}); }

}  // namespace

// All nine numbers are drawn even when some go unused, so a letter throw takes as many from the
// generator as an animal throw. Changing the order changes what a given seed produces. An empty
// alphabet draws letter 0.
ThrowDraws ThrowDraws::draw(int alphabetSize, double width) {
  auto& r = engine::rng();
  ThrowDraws d;
  d.tint = r.randint(0, int(std::size(kTints)) - 1);
  d.power = r.randint(10, 100);
  d.letter = r.randint(0, std::max(alphabetSize, 1) - 1);
  d.kind = r.randint(1, 10);
  d.animal = r.randint(1, 4);
  // For a width of 1000 the offset runs from −450 to 450, which puts the object's centre between
  // 50 and 950.
  const int reach = int(std::round(0.45 * width));
  d.offset = r.randint(-reach, reach);
  d.a = r.randint(-10, 10);
  d.b = r.randint(-27, -20);
  d.nextDelay = r.randint(10, 50);
  return d;
}

SliceField::SliceField(engine::App& app, engine::Group& layer, engine::Rect area, engine::OwnerToken owner)
    : app_(app), physics_(app.service<engine::Physics>()), layer_(layer), area_(area), owner_(std::move(owner)) {
  clock = [&app] { return app.clock().now(); };
  // Read before setGravity() changes it, so that clear() can give the shared world its old gravity
  // back.
  gravityBefore_ = physics_.gravity();
  physics_.start();
  physics_.setGravity(0, kGravity);
  // Removals and misses wait for the end of the step (this hook runs after the world's).
  app.addPhaseHook(engine::Phase::Physics, [this] { afterStep(); }, owner_);

  auto backdrop = Background::construct();
  layer_.insert(backdrop);
  backdrop->xScale = backdrop->yScale = 1.2;
  backdrop->x = -Background::kWidth / 10;
  backdrop->y = -Background::kHeight / 10;

  buildWalls();
  startThrowTimer(firstThrowDelayMs(engine::rng().randint(10, 30)));
}

SliceField::~SliceField() = default;

engine::BodyPtr SliceField::addBody(const engine::ObjectPtr& object, engine::BodyType type) {
  // Bodies that are gone are dropped here, or the list would grow with every throw and every half
  // for the whole game.
  std::erase_if(bodies_, [](const engine::BodyPtr& b) { return !b->valid(); });
  auto body = physics_.addBody(object, {.type = type,
                                        .density = kDensity,
                                        .friction = kFriction,
                                        .bounce = kBounce,
                                        .groupIndex = int16_t(type == engine::BodyType::Dynamic ? kGroup : 0)});
  bodies_.push_back(body);
  return body;
}

// Walls are 4 H tall around the middle of the screen, from −1.5 H to 2.5 H, so objects that fly
// above the top edge still meet them. The floor's upper side lies 95 below the bottom edge, out of
// sight.
void SliceField::buildWalls() {
  const double W = area_.width(), H = area_.height();
  for (double x : {-kWallOffset, W + kWallOffset}) {
    auto wall = engine::RectShape::construct(&layer_, x, H / 2, kWallWidth, 4 * H);
    wall->name = "slicing wall";
    wall->anchorX = wall->anchorY = 0.5;
    wall->isVisible = false;
    addBody(wall, engine::BodyType::Static);
  }
  auto floor = engine::RectShape::construct(&layer_, W / 2, H + kFloorDepth, W, kFloorHeight);
  floor->name = "slicing floor";
  floor->anchorX = floor->anchorY = 0.5;
  floor->isVisible = false;
  addBody(floor, engine::BodyType::Static)->onPreCollision([this](engine::PreCollision& e) { onFloor(e); }, owner_);
}

void SliceField::onFloor(engine::PreCollision& e) {
  // Nothing rests on the floor or bounces off it; what comes down through it goes.
  e.disable();
  // Rising objects pass, since a throw starts at the bottom edge. A body already removed is no
  // longer valid, so a second contact can't enter its object in `fallen_` twice.
  if (!e.other.valid() || e.other.linearVelocity().y <= 0) return;
  auto object = e.other.object();
  if (!object) return;
  bool missed = false;
  auto it = std::find_if(flyingObjects.begin(), flyingObjects.end(),
                         [&](const ThrownPtr& t) { return t->image == object; });
  // Only an object still listed can be a miss. Halves are never listed and a cut animal has left
  // the list, so both are removed without a report.
  if (it != flyingObjects.end()) {
    missed = (*it)->isLetter;
    flyingObjects.erase(it);
  }
  e.other.remove();  // deferred to the step's end; later contacts of the body are off
  fallen_.push_back({object, missed});
}

void SliceField::afterStep() {
  if (fallen_.empty()) return;
  // The list is moved out first because a callback may lead to clear(), which empties `fallen_`.
  // `over` is read again for each object: if the first letter ends the game, a second from the
  // same step is not reported.
  auto fallen = std::move(fallen_);
  fallen_.clear();
  for (auto& f : fallen) {
    f.object->removeSelf();
    if (f.missed && !over && onLetterFell) onLetterFell();
  }
}

// The chain of throws lives on because both ways out of launch() call this again.
void SliceField::startThrowTimer(double ms) {
  throwTimer_ = engine::timers().after(ms, [this] { throwObject(); }, owner_);
}

ThrownPtr SliceField::throwObject() {
  return launch(ThrowDraws::draw(globals().localization->get_alphabet_count(), area_.width()));
}

std::shared_ptr<engine::Image> SliceField::letterImage(const std::string& letter, ThrownObject& into) {
  auto& g = globals();
  const std::string id(letterIdFor(g.letters_to_code, letter));
  const std::string file = id.empty() ? std::string() : letterSilhouette(id);
  if (file.empty() || !resourceExists(file)) {
    engine::logLine("slicing: no silhouette for the letter \"" + letter + "\"; that throw is skipped");
    return nullptr;
  }
  auto image = engine::Image::construct(&layer_, file);
  image->setWidth(image->width() * kLetterScale);
  image->setHeight(image->height() * kLetterScale);
  into.isLetter = true;
  // Kept for splitLetter(), which builds both halves from the same file.
  into.file = file;
  return image;
}

ThrownPtr SliceField::launch(const ThrowDraws& d) {
  auto& g = globals();
  auto thrown = std::make_shared<ThrownObject>();
  thrown->color = kTints[std::clamp(d.tint, 0, int(std::size(kTints)) - 1)];
  const double power = throwPower(d.power, throwFactor);
  const int count = g.localization->get_alphabet_count();
  // The draw counts from 0 and the alphabet's keys from 1: with 26 letters, draw 0 reads key "1"
  // and draw 25 key "26". The clamp covers draws passed in by a caller.
  thrown->name = count > 0 ? g.localization->get(std::to_string(std::clamp(d.letter, 0, count - 1) + 1)).value_or("") : "";

  std::shared_ptr<engine::Image> image;
  if (throwsAnimal(throwsSinceAnimal, d.kind)) {
    const std::string picture = animalFolder + std::to_string(d.animal) + ".png";
    if (resourceExists(picture)) {
      image = engine::Image::construct(&layer_, picture, kAnimalSize, kAnimalSize);
      // The count at the end of this method includes the animal's own throw, so it stands at 1
      // afterwards. A missing picture leaves the counter alone.
      throwsSinceAnimal = 0;
      thrown->isAnimal = true;
    } else {
      engine::logLine("slicing: no animal picture " + picture + "; a letter flies instead");
    }
  }
  if (!image) {
    image = letterImage(thrown->name, *thrown);
    // Only letters are tinted; an animal keeps the colours of its picture.
    if (image) image->fill = tint(thrown->color);
  }
  if (!image) {
    // A skipped throw still starts the next timer, but leaves `throwFactor` and
    // `throwsSinceAnimal` as they were.
    startThrowTimer(nextThrowDelayMs(d.nextDelay, throwFactor));
    return nullptr;
  }
  image->name = thrown->isAnimal ? "thrown animal" : "thrown letter";
  image->anchorX = image->anchorY = 0.5;
  image->x = area_.width() / 2 + d.offset;
  image->y = area_.height();
  thrown->image = image;

  auto body = addBody(image, engine::BodyType::Dynamic);
  const double w = image->width();
  const engine::Point impulse = throwImpulse(body->mass(), d.a, d.b, power);
  // Off the centre, so that it spins as it goes.
  body->applyLinearImpulse(impulse.x, impulse.y, image->x + w / 2, image->y + w / 2);
  body->setAngularDamping(1);
  g.sound_controls->play_effect("throw");
  // The power that went into the impulse also scales gravity for this body, so a stronger throw is
  // pulled down harder too.
  body->setGravityScale(power);

  // The object just thrown took the factor from before.
  throwFactor = updatedThrowFactor(clock(), throwFactor);
  flyingObjects.push_back(thrown);
  thrown->index = g.localization->get_rev(thrown->name).value_or("");
  // The wait already uses the updated factor, unlike the power of this throw.
  startThrowTimer(nextThrowDelayMs(d.nextDelay, throwFactor));
  ++throwsSinceAnimal;
  return thrown;
}

// `object` must not refer to an element of `flyingObjects` itself, because the erase would shift
// or destroy it; the cutter passes one from its own copy. A letter's image goes last, since
// splitLetter() still reads its place, size and rotation.
void SliceField::cut(const ThrownPtr& object, engine::Point entry, engine::Point swipe) {
  std::erase(flyingObjects, object);
  object->entry_point.reset();
  if (object->isAnimal) {
    // It flies on with its body until the floor takes it.
    if (onAnimalCut) onAnimalCut();
    return;
  }
  drawSliceMark(entry, swipe);
  splitLetter(*object, entry, swipe);
  object->image->removeSelf();  // its body goes with it
}

void SliceField::drawSliceMark(engine::Point entry, engine::Point swipe) {
  const engine::Point e = layer_.contentToLocal(entry.x, entry.y), s = layer_.contentToLocal(swipe.x, swipe.y);
  // From (100, 100) to (130, 140) the cut is 50 long: the mark gets the minimum length 70, a
  // rotation of about 53.1 and starts at the entry point.
  const MarkPlacement m = placeSliceMark(e, s);
  auto mark = engine::Image::construct(&layer_, kSliceMark, m.length, m.length * kMarkHeight);
  mark->name = "slice mark";
  mark->anchorX = 0;
  mark->anchorY = 0.5;
  mark->x = m.start.x;
  mark->y = m.start.y;
  mark->rotation = m.rotation;
  mark->blendMode = engine::BlendMode::Multiply;
  // The mark stays 1 s, fades over 3 s and then removes itself. It has no body, so neither pause()
  // nor clear() touches it.
  engine::tweens().to(mark, {.props = {{Prop::Alpha, 0}},
                             .time = 3000,
                             .delay = 1000,
                             .onComplete = [](engine::DisplayObject& o) { o.removeSelf(); }});
}

void SliceField::splitLetter(const ThrownObject& letter, engine::Point entry, engine::Point swipe) {
  auto& g = globals();
  // Counted before the halves are made, so the letter counts towards the stars even if a mask
  // fails.
  ++slicedCount;
  const auto& whole = *letter.image;
  const double w = whole.width(), h = whole.height();
  const double angle = cutAngle(entry, swipe);
  const std::string suffix = app_.service<engine::Screen>().imageSuffix();
  // For a level swipe to the right the angle is 180, so the turns are 180 and 360. On a letter
  // rotated by 30 the masks get 150 and 330.
  for (double turn : {angle, angle + 180}) {
    auto half = engine::Image::construct(&layer_, letter.file, w, h);
    half->name = "letter half";
    half->anchorX = half->anchorY = 0.5;
    half->x = whole.x;
    half->y = whole.y;
    half->rotation = whole.rotation;
    half->fill = tint(letter.color);
    // The mask turns with the half, so its own turn leaves out the letter's: the two
    // sides then meet on a line along the swipe. Never a whole letter in place of a half.
    if (!maskHalf(*half, turn - whole.rotation, suffix, maskWarned_)) {
      half->removeSelf();
      continue;
    }
    // The body comes after the mask, so a discarded half never enters the physics world.
    auto body = addBody(half, engine::BodyType::Dynamic);
    auto& r = engine::rng();
    const int c = r.randint(-6, 6), e = r.randint(-9, -6);
    const engine::Point push = halfImpulse(body->mass(), c, e);
    body->applyLinearImpulse(push.x, push.y, half->x + w / 2, half->y + w / 2);
  }
  auto stars = SmallSheetBursts::emitSmallStarsFromPoint(whole.x + w / 2, whole.y + h / 2);
  stars->name = "slice stars";
  layer_.insert(stars);
  // Every letter shares the one effect name, so it must be pointed at this letter's sound before
  // it is played.
  g.sound_controls->prepare_effect({{"object_name", letterNameSound(g.language, letter.index)}});
  g.sound_controls->play_effect("object_name");
}

// Both stop together: with the timer left running, new objects would gather at the bottom edge of
// a frozen world.
void SliceField::pause() {
  physics_.pause();
  if (throwTimer_) engine::timers().pause(throwTimer_);
}

void SliceField::resume() {
  physics_.start();
  if (throwTimer_) engine::timers().resume(throwTimer_);
}

void SliceField::clear() {
  if (throwTimer_) engine::timers().cancel(throwTimer_);
  // Zero means no timer, so a later pause() or resume() leaves the cancelled one alone.
  throwTimer_ = 0;
  for (auto& b : bodies_) b->remove();
  bodies_.clear();
  // Emptied so that no letter is reported after the field has been cleared.
  fallen_.clear();
  flyingObjects.clear();
  physics_.setGravity(gravityBefore_.x, gravityBefore_.y);
}

}  // namespace game::slicing
