/*
 * Asks a small sum and takes the answer from a pad of nine keys. build() lays the parts out from
 * the picture's top left corner, with most sizes multiplied by globalScale, then centres the panel
 * and starts the entry. keyTouch() turns a press and lift on one key into answer(), which either
 * raises onCorrect or calls no(). That shakes the panel around restX and, after a wait, calls
 * newQuestion(), while the keypad stays as built.
 */
#include "game/kit/dialogs/sum_gate.h"

#include "engine/anim/sequence.h"
#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "game/kit/dialogs/modal_panel.h"
#include "game/kit/shared_picture.h"
#include "game/services/globals.h"

namespace game {
namespace {

std::shared_ptr<engine::Image> topLeftImage(engine::Group* parent, const std::string& file, double w, double h) {
  auto image = engine::Image::construct(parent, std::string(Parental::kArt) + file, w, h);
  image->anchorX = image->anchorY = 0;
  image->x = image->y = 0;
  return image;
}

}  // namespace

std::string SumQuestion::text() const { return std::to_string(a) + "+" + std::to_string(b) + "="; }

// The sums run from 3 + 2 = 5 to 5 + 4 = 9, so a single key can answer each one. Wider ranges
// could pass 9, which the keypad cannot enter.
SumQuestion SumQuestion::draw() {
  SumQuestion q;
  q.a = engine::rng().randint(3, 5);
  q.b = engine::rng().randint(2, 4);
  return q;
}

std::shared_ptr<Parental> Parental::construct() {
  auto gate = std::make_shared<Parental>();
  gate->name = "sum gate";
  gate->build();
  return gate;
}

void Parental::build() {
  const double gs = globals().globalScale;
  veil = addVeil(*this, kVeilOpacity);

  panel = engine::Group::construct(this);
  panel->name = "sum gate panel";
  panelImage = topLeftImage(panel.get(), "parental-panel.png", 249.5 * gs, 315 * gs);
  panelImage->name = "sum gate picture";
  swallowTouches(*panelImage);
  title = topLeftImage(panel.get(), "parental-title.png", 213 * gs, 36.5 * gs);
  title->x = 15, title->y = 10;
  closeButton = engine::Image::construct(panel.get(), std::string(kArt) + "close.png", 35.4 * gs, 36.6 * gs);
  closeButton->anchorX = closeButton->anchorY = 0.5;
  // The button's centre lies 5 in from the top right corner, so it overhangs the picture: at a
  // globalScale of 1, by 17.7 - 5 = 12.7 on the right.
  closeButton->x = panelImage->width() - 5 * gs;
  closeButton->y = 5 * gs;
  closeButton->name = "sum gate close";
  closeButton->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended) onClose.emit();
        return true;
      },
      token());

  // The order matters: the keypad is placed below the question label, centring measures the
  // finished panel, and the rest position is read before playEntry() lowers the panel.
  newQuestion();
  buildKeypad();
  centreOnScreen(*panel);
  restX = panel->x, restY = panel->y;
  playEntry(*veil, kVeilOpacity, *panel, token());
}

void Parental::newQuestion() {
  question_ = SumQuestion::draw();
  if (questionLabel) questionLabel->removeSelf();
  TextStyle style{.ax = 0, .ay = 0, .shadow = false, .color = kQuestionColor};
  questionLabel = StyledText::renderWithStyle(panel.get(), question_.text(), kQuestionSize, style);
  questionLabel->name = "sum gate question";
  questionLabel->x = (panelImage->width() - questionLabel->width()) / 2;
  questionLabel->y = title->y + title->height() + 10;
}

void Parental::buildKeypad() {
  const double gs = globals().globalScale;
  const double kw = 48.5 * gs, kh = 49.5 * gs;
  keypad = engine::Group::construct(panel.get());
  keypad->name = "sum gate keypad";
  const SharedPicture keyPicture(std::string(kArt) + "parental-number.png");
  for (int value = 1; value <= 9; ++value) {
    Key& key = keys_[size_t(value - 1)];
    key.group = engine::Group::construct(keypad.get());
    key.group->name = "sum gate key " + std::to_string(value);
    // Counting from zero, the remainder gives the column and the quotient the row: key 6 becomes
    // 5, so column 2, row 1.
    key.group->x = ((value - 1) % 3) * (kw + kKeyGap);
    key.group->y = ((value - 1) / 3) * (kh + kKeyGap);
    key.image = keyPicture.make(key.group.get(), kw, kh);
    key.image->anchorX = key.image->anchorY = 0;
    TextStyle style{.ax = 0.5, .ay = 0.5, .shadow = false, .color = kDigitColor};
    key.digit = StyledText::renderWithStyle(key.group.get(), std::to_string(value), kDigitSize, style);
    key.digit->x = kw / 2, key.digit->y = kh / 2;
    key.group->addTouchListener([this, value](engine::TouchEvent& e) { return keyTouch(value, e); }, token());
  }
  // Three keys and two gaps: at a globalScale of 1 the pad is 3 x 48.5 + 24 = 169.5 wide, leaving
  // 40 on each side.
  keypad->x = (panelImage->width() - (3 * kw + 2 * kKeyGap)) / 2;
  keypad->y = questionLabel->y + questionLabel->height() + 15 * gs;
}

void Parental::showPressed(Key& key, bool pressed) {
  key.pressed = pressed;
  // The parsed colour is dereferenced without a test, so kDigitColor has to remain a valid hex
  // colour.
  key.image->fill = pressed ? *engine::colorFromHex(kDigitColor) : engine::Color{};
  key.digit->setTextColor(pressed ? "ffffff" : kDigitColor);
}

bool Parental::keyTouch(int value, const engine::TouchEvent& e) {
  Key& key = keys_[size_t(value - 1)];
  auto& input = engine::App::current().service<engine::Input>();
  switch (e.phase) {
    case engine::TouchPhase::Began:
      showPressed(key, true);
      // Focus sends this finger's later events to the key even when it slides off, so the lift
      // still arrives and the key does not stay tinted.
      input.setFocus(key.group.get(), e.id);
      break;
    case engine::TouchPhase::Moved: break;
    case engine::TouchPhase::Ended: {
      // A finger that was pressed elsewhere and lifts over this key answers nothing.
      if (!key.pressed) break;
      showPressed(key, false);
      // The key's look and focus are settled before answer() runs, because a right answer may lead
      // the owner to remove the gate.
      input.clearFocus(e.id);
      // A finger slid off the key before lifting answers nothing.
      const engine::Rect b = key.group->contentBounds();
      if (e.x >= b.xMin && e.x <= b.xMax && e.y >= b.yMin && e.y <= b.yMax) answer(value);
      break;
    }
    case engine::TouchPhase::Cancelled: showPressed(key, false); break;
  }
  return true;
}

void Parental::answer(int value) {
  if (value == question_.answer())
    onCorrect.emit();
  else
    no();
}

// The panel shakes its head while every touch is held off for a second; then a new sum.
void Parental::no() {
  using engine::Prop;
  const engine::Easing ease("outExpo");
  engine::SequenceTrack steps;
  // Targets are absolute, so shakes cannot add up to a drift: with restX at 100 the panel goes to
  // 90, 110, 90 and back to 100. Four steps of 250 ms fill the 1000 ms block, so the new sum
  // appears as the panel settles.
  for (double dx : {-kShakeDistance, kShakeDistance, -kShakeDistance, 0.0})
    steps.push_back({.to = {{Prop::X, restX + dx}}, .time = kShakeStepMs, .transition = ease});
  engine::playSequence(panel, {.steps = std::move(steps), .owner = token()});
  globals().Overlay->overlayAndWait(
      kBlockMs, [this] { newQuestion(); }, false, token());
}

}  // namespace game
