/*
 * Builds a cartoon face from a settings record and a tinted letter image, then moves its parts.
 * Construction draws from a validated copy of the record, while the face keeps the shared record
 * itself and later writes the current places into it. The animations run two strands side by side:
 * hand swings, each started by the end of the one before, and brow and eye moves timed by delayed
 * calls. Mustache and glasses may be null and are checked before use; the other parts exist once
 * construct returns.
 */
#include "game/kit/characters/face.h"

#include "engine/core/color.h"
#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "game/kit/screen_area.h"
#include "game/kit/widgets/styled_text.h"

namespace game {
namespace {
using engine::Prop;
// Duration of one brow or eye move. It is well under the 500 ms between animation steps, so a move
// is over before the next one starts.
constexpr double kLookMs = 200;
}  // namespace

// Copies the record first, so the places getConfig writes later go into the face's own copy and
// the caller's record stays as it was.
std::shared_ptr<Face> Face::construct(const FaceConfig& config, const FaceGraphics& graphics) {
  return construct(std::make_shared<FaceConfig>(config), graphics);
}

std::shared_ptr<Face> Face::construct(std::shared_ptr<FaceConfig> shared, const FaceGraphics& g) {
  auto f = std::make_shared<Face>();
  f->name = "face";
  f->config_ = shared ? shared : std::make_shared<FaceConfig>();
  // Replaced values live only in this copy: a record with mouth 40 is drawn with mouth 1, while
  // config_ still holds 40.
  const FaceConfig c = validated(*f->config_, g.path);
  f->graphicsSize_ = {g.w, g.h};

  // The body is twice the letter's size, as getWidth and getHeight report. Its centred anchor puts
  // the face's origin at the body's centre, which the part places below are measured from.
  f->graphics = engine::Image::construct(f.get(), g.path, 2 * g.w, 2 * g.h);
  f->graphics->anchorX = f->graphics->anchorY = 0.5;
  f->graphics->fill = engine::colorFromHex(g.color).value_or(engine::Color{});

  f->eyes = Eyes::construct(c.eyeColor, c.eyeSize, g.dark2, c.lLidTop, c.lLidBottom, c.rLidTop, c.rLidBottom, g.dark1,
                            c.lbrow, c.rbrow);
  f->insert(f->eyes);
  f->eyes->y = -100;
  f->mouth = Mouth::construct(c.mouth);
  f->insert(f->mouth);
  // Gives 50 with the eyes at -100, the same as the default mouth place in FacePositions.
  f->mouth->y = f->eyes->y + 150;
  // Has to come after the mouth is made and placed, because addMustache copies the mouth's place
  // and hides it.
  if (c.mustache == 1 || c.mustache == 2) f->addMustache(c.mustache == 1);
  if (c.glasses != 0) f->addGlasses();

  f->arms = Arms::construct();
  // Index 0 puts the hands ahead of the body in the child order; the legs, inserted at 0
  // afterwards, end up ahead of the hands.
  f->insert(0, f->arms);
  f->arms->Left->x = -100, f->arms->Right->x = 100;
  f->legs = Legs::construct();
  f->insert(0, f->legs);
  f->legs->y = 150;

  // Applied last so that recorded places override the ones set above. Glasses or a mustache are
  // moved only if the part exists and the record has a place for it.
  if (const auto& p = c.positions) {
    f->eyes->x = p->eyes.x, f->eyes->y = p->eyes.y;
    f->mouth->x = p->mouth.x, f->mouth->y = p->mouth.y;
    f->legs->x = p->legs.x, f->legs->y = p->legs.y;
    f->arms->Left->x = p->arms[0], f->arms->Left->y = p->arms[1];
    f->arms->Right->x = p->arms[2], f->arms->Right->y = p->arms[3];
    if (f->glasses && p->glasses) f->glasses->x = p->glasses->x, f->glasses->y = p->glasses->y;
    if (f->mustache && p->mustache) f->mustache->x = p->mustache->x, f->mustache->y = p->mustache->y;
  }
  return f;
}

// Replaces an earlier mustache, so a second call can change the colour. The mouth is hidden rather
// than removed: its place is still read here and by getPositions.
void Face::addMustache(bool white) {
  if (mustache) mustache->removeSelf();
  mustache = faceImage(this, white ? "mustache-white.png" : "mustache-black.png", 310, 120, 0.5, 0.5);
  mustache->x = mouth->x, mustache->y = mouth->y;
  mouth->isVisible = false;
}

// The anchor is the middle of the top edge, so the glasses reach from -10 down to 128.
void Face::addGlasses() {
  if (glasses) glasses->removeSelf();
  glasses = faceImage(this, "prop-glasses.png", 262, 138, 0.5, 0);
  glasses->x = 0, glasses->y = -10;
}

// The body image is not in the list and stays visible. The null check covers a face without
// glasses or mustache.
void Face::hideDetails() {
  for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(eyes.get()), static_cast<engine::DisplayObject*>(mouth.get()),
                                   static_cast<engine::DisplayObject*>(legs.get()), static_cast<engine::DisplayObject*>(arms.get()),
                                   static_cast<engine::DisplayObject*>(glasses.get()),
                                   static_cast<engine::DisplayObject*>(mustache.get())})
    if (o) o->isVisible = false;
}

void Face::showDetails() {
  eyes->isVisible = legs->isVisible = arms->isVisible = true;
  mouth->isVisible = !mustache;
  if (glasses) glasses->isVisible = true;
  if (mustache) mustache->isVisible = true;
  animate();
}

void Face::animate() { engine::rng().randint(1, 2) == 1 ? animation1() : animation2(); }

// The six numbers are across, down and turn for the left brow, then the same for the right.
// Without a look point only the brows move and the eyes keep their gaze.
void Face::browsAndLook(std::array<double, 6> b, std::optional<engine::Point> look) {
  eyes->animateEyeBrow(b[0], b[1], b[2], b[3], b[4], b[5], kLookMs);
  if (look) eyes->lookAtAnimated(look->x, look->y, kLookMs);
}

// Each pair holds the left and the right hand's rotation. Both tweens take 300 ms, but only the
// left one's completion starts the next step, so the chain advances once per pair. The callback
// holds its own copy of the steps because the caller's list is gone by then.
void Face::waveHands(const std::vector<std::pair<double, double>>& steps, size_t step) {
  if (step >= steps.size()) return;
  auto [l, r] = steps[step];
  engine::tweens().to(arms->Right, {.props = {{Prop::Rotation, r}}, .time = 300, .transition = "outSine"});
  engine::tweens().to(arms->Left, {.props = {{Prop::Rotation, l}},
                                   .time = 300,
                                   .transition = "outSine",
                                   .onComplete = [this, steps, step](engine::DisplayObject&) { waveHands(steps, step + 1); }});
}

// Looks at the top centre, at the bottom centre after 500 ms, and returns to rest after 1000 ms.
void Face::animation1() {
  const engine::Rect a = actualContent();
  const double w = a.width(), h = a.height();
  // Four steps take 1200 ms and five take 1500 ms, so the longer wave outlasts the last brow move,
  // which ends at about 1200 ms.
  engine::rng().randint(1, 2) == 1 ? waveHands({{20, -20}, {0, 0}, {20, -20}, {0, 0}})
                                   : waveHands({{20, 20}, {-20, -20}, {20, 20}, {-20, -20}, {0, 0}});
  browsAndLook({0, -10, 10, 0, -10, -10}, engine::Point{w / 2, 0});
  // The waits belong to the face: removing it ends the sequence.
  engine::later(500, [this, w, h] { browsAndLook({0, 5, -10, 0, 5, 10}, engine::Point{w / 2, h}); }, token());
  // The missing look point matters: a target here would send the eyes off again right after the
  // reset.
  engine::later(1000, [this] {
    eyes->resetPosition();
    browsAndLook({0, 0, 0, 0, 0, 0}, std::nullopt);
  }, token());
}

// Tilts the brows against each other, one by -20 and the other by 20, and swaps them at each step
// while the gaze goes from the left edge to the right edge at a quarter of the height. The gaze is
// reset at 2000 ms, after even the longer wave has ended.
void Face::animation2() {
  const engine::Rect a = actualContent();
  const double w = a.width(), h = a.height();
  engine::rng().randint(1, 2) == 1 ? waveHands({{20, -20}, {0, 0}, {20, -20}, {0, 0}})
                                   : waveHands({{20, 20}, {-20, -20}, {20, 20}, {-20, -20}, {0, 0}});
  browsAndLook({0, -20, 0, 0, 20, 0}, engine::Point{0, h / 4});
  engine::later(500, [this] { browsAndLook({0, 20, 0, 0, -20, 0}, std::nullopt); }, token());
  engine::later(1000, [this, w, h] { browsAndLook({0, -20, 0, 0, 20, 0}, engine::Point{w, h / 4}); }, token());
  engine::later(1500, [this] { browsAndLook({0, 0, 0, 0, 0, 0}, std::nullopt); }, token());
  engine::later(2000, [this] { eyes->resetPosition(); }, token());
}

FacePositions Face::getPositions() const {
  FacePositions p{{eyes->x, eyes->y}, {mouth->x, mouth->y}, {legs->x, legs->y}, arms->getPosition(), {}, {}};
  if (glasses) p.glasses = engine::Point{glasses->x, glasses->y};
  if (mustache) p.mustache = engine::Point{mustache->x, mustache->y};
  return p;
}

// Other holders of the shared record see the new places too. Call it again after parts have moved,
// since the places are a snapshot.
const std::shared_ptr<FaceConfig>& Face::getConfig() {
  config_->positions = getPositions();
  return config_;
}

// The hands are made draggable one by one instead of as a group, because getPositions records each
// hand's own place and would miss a move of the group.
void Face::enableConstruct() {
  for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(eyes.get()), static_cast<engine::DisplayObject*>(mouth.get()),
                                   static_cast<engine::DisplayObject*>(legs.get()), static_cast<engine::DisplayObject*>(glasses.get()),
                                   static_cast<engine::DisplayObject*>(mustache.get())})
    if (o) makeDraggable(*o, true);
  arms->addTouch();
}

}  // namespace game
