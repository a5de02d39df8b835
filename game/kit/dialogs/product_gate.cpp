/*
 * Asks a multiplication question over a veil and reports a single outcome. build() seeds the
 * gate's generator, lays out the veil, panel and answers, and pushes a back-key handler. Touches
 * on answers go to pick(), and every way out passes through finish(). The flags keep these paths
 * apart: error_ holds answers off while a cross shows, leaving_ marks a delayed cancel, and ended_
 * lets one event through. The display stays up until clear() is called.
 */
#include "game/kit/dialogs/product_gate.h"

#include <algorithm>
#include <chrono>

#include "engine/anim/timers.h"
#include "engine/anim/tweens.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "game/kit/dialogs/modal_panel.h"
#include "game/kit/shared_picture.h"
#include "game/services/globals.h"

namespace game {
namespace {

uint32_t secondsNow() {
  using namespace std::chrono;
  return uint32_t(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

std::shared_ptr<engine::Image> centredImage(engine::Group* parent, const char* file, double w, double h, double x,
                                            double y) {
  auto image = engine::Image::construct(parent, std::string(ParentalGate::kArt) + file, w, h);
  image->anchorX = image->anchorY = 0.5;
  image->x = x, image->y = y;
  return image;
}

std::shared_ptr<engine::Text> inkText(engine::Group* parent, const std::string& text, double x, double y) {
  auto label = engine::Text::construct(parent, {.text = text, .font = "arial", .fontSize = ParentalGate::kTextSize});
  label->anchorX = label->anchorY = 0.5;
  label->x = x, label->y = y;
  label->fill = ParentalGate::kInk;
  return label;
}

}  // namespace

std::string ProductChallenge::text() const { return std::to_string(a) + " x " + std::to_string(b) + " ="; }

// Wrong answers are products of further pairs, compared by product and not by pair: 4 x 9 and 6 x
// 6 both give 36, so the second would be drawn again. The 21 possible pairs give 20 different
// products, enough for the loop to find four.
ProductChallenge ProductChallenge::make(engine::Random& random) {
  auto pair = [&random] {
    const int a = random.randint(4, 9);
    return std::pair{a, random.randint(a, 9)};
  };
  ProductChallenge c;
  std::tie(c.a, c.b) = pair();
  std::vector<int> list{c.product()};
  while (list.size() < 4) {
    auto [a, b] = pair();
    if (std::find(list.begin(), list.end(), a * b) == list.end()) list.push_back(a * b);
  }
  // Until here the right product is first in the list. Its new place is not recorded, since pick()
  // compares values.
  random.shuffle(list);
  std::copy(list.begin(), list.end(), c.answers.begin());
  return c;
}

std::shared_ptr<ParentalGate> ParentalGate::construct(engine::Group& parent, std::optional<uint32_t> seedSeconds) {
  auto gate = std::make_shared<ParentalGate>();
  gate->name = "product gate";
  parent.insert(gate);
  gate->build(seedSeconds);
  return gate;
}

void ParentalGate::build(std::optional<uint32_t> seedSeconds) {
  random_.seed(seedSeconds.value_or(secondsNow()));
  veil = addVeil(*this, kVeilOpacity, VeilTouches::OwnListener);
  // leaving_ is set at the lift, not when the timer fires, so a second lift within the 100 ms
  // starts no second timer and pick() ignores answers meanwhile.
  veilListener_ = veil->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended && !leaving_ && !ended_) {
          leaving_ = true;
          engine::timers().after(
              kVeilDelayMs, [this] { finish(false); }, token());
        }
        return true;
      },
      token());

  // The panel's own origin is its picture's centre; the question and the answers stand
  // right of that centre, clear of the lock drawn at the picture's left.
  panel = engine::Group::construct(this);
  panel->name = "product gate panel";
  panelImage = centredImage(panel.get(), "parent_lock.png", 538, 366, 0, 0);
  panelImage->name = "product gate picture";
  swallowTouches(*panelImage);
  // Measured from the picture's centre, this is 10 beyond its right edge and 30 below its top: x =
  // 269 + 10 = 279, y = -183 + 30 = -153.
  closeButton = centredImage(panel.get(), "pl_close.png", 42, 42, 538 / 2.0 + 10, -366 / 2.0 + 30);
  closeButton->name = "product gate close";
  closeListener_ = closeButton->addTouchListener(
      [this](engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended && !leaving_ && !ended_) {
          leaving_ = true;
          engine::timers().after(
              kCloseDelayMs, [this] { finish(false); }, token());
        }
        return true;
      },
      token());
  // Taps are separate events from touches, so the button has to consume them as well.
  closeButton->addTapListener([](engine::TapEvent&) { return true; }, token());

  challenge_ = ProductChallenge::make(random_);
  questionText = inkText(panel.get(), challenge_.text(), 40, 50);
  questionText->name = "product gate question";
  const SharedPicture button(std::string(kArt) + "answer-button.png"), mark(std::string(kArt) + "button_error.png");
  for (size_t i = 0; i < answers.size(); ++i) {
    Answer& a = answers[i];
    a.group = engine::Group::construct(panel.get());
    a.group->name = "product gate answer " + std::to_string(i + 1);
    // The centres fall at -124, -20, 84 and 188; with buttons 92 wide, that leaves gaps of 12.
    a.group->x = -228 + 104.0 * double(i + 1);
    a.group->y = 120;
    a.image = button.make(a.group.get(), 92, 60);
    a.label = inkText(a.group.get(), "", 0, 0);
    a.mark = mark.make(a.group.get(), 44, 44);
    for (auto* image : {a.image.get(), a.mark.get()}) image->anchorX = image->anchorY = 0.5;
    a.mark->name = "product gate mark";
    // The listener keeps a reference to its Answer, which holds because answers is a fixed array
    // inside the gate and its elements never move.
    a.listener = a.group->addTouchListener(
        [this, &a](engine::TouchEvent& e) {
          if (e.phase == engine::TouchPhase::Ended) pick(a);
          return true;
        },
        token());
  }
  showChallenge();

  // Scaled up and, so that it stays whole on every screen, centred on it.
  panel->xScale = panel->yScale = kScale;
  // Must follow the scaling, which changes the bounds. These include the close button, reaching to
  // 279 + 21 = 300 while the picture's left edge is at -269, so the picture itself ends up (300 -
  // 269) / 2 x 1.2 = 18.6 left of the screen's centre.
  centreOnScreen(*panel);

  backKeyPushed_ = true;
  globals().backbutton->push(
      [this] {
        backKeyPushed_ = false;  // the stack takes the handler off itself
        // The back key cancels without a delay, but if a delayed cancel is already running, its
        // timer is left to end the gate.
        if (!leaving_) finish(false);
      },
      token());
}

void ParentalGate::makeChallenge() {
  challenge_ = ProductChallenge::make(random_);
  questionText->setText(challenge_.text());
  showChallenge();
}

// Puts challenge_ on the existing buttons and hides the cross left by a wrong answer, so the same
// four groups and listeners serve every question.
void ParentalGate::showChallenge() {
  for (size_t i = 0; i < answers.size(); ++i) {
    Answer& a = answers[i];
    a.value = challenge_.answers[i];
    a.label->setText(std::to_string(a.value));
    a.mark->isVisible = false;
    a.mark->setAlpha(0);
  }
}

void ParentalGate::pick(Answer& answer) {
  if (error_ || leaving_ || ended_) return;
  if (answer.value == challenge_.product()) {
    for (Answer& a : answers) a.group->removeTouchListener(a.listener);
    finish(true);
    return;
  }
  // Stays set through the 200 ms fade and the 400 ms hold. The veil, close button and back key do
  // not test it, so the gate can still be cancelled meanwhile.
  error_ = true;
  answer.mark->isVisible = true;
  answer.mark->setAlpha(0);
  engine::tweens().to(*answer.mark, {.props = {{engine::Prop::Alpha, 1}},
                                     .time = kMarkFadeMs,
                                     .onComplete =
                                         [this](engine::DisplayObject&) {
                                           engine::timers().after(
                                               kMarkHoldMs,
                                               [this] {
                                                 error_ = false;
                                                 makeChallenge();
                                               },
                                               token());
                                         },
                                     .owner = token()});
}

// Both finish() and clear() come here; the flag makes the second call do nothing, so it cannot pop
// a handler that belongs to someone else.
void ParentalGate::popBackKey() {
  if (!backKeyPushed_) return;
  backKeyPushed_ = false;
  globals().backbutton->pop();
}

void ParentalGate::finish(bool complete) {
  if (ended_) return;
  // Set before the event is raised, so a listener that leads back here finds the gate already
  // ended. The back key is also given up first, leaving the stack free for a handler the listener
  // may push.
  ended_ = true;
  popBackKey();
  complete ? onComplete.emit() : onCancel.emit();
}

// Also works on a gate that has not ended: the back-key handler is taken off and no event is
// raised.
void ParentalGate::clear() {
  popBackKey();
  if (veil) veil->removeTouchListener(veilListener_);
  if (closeButton) closeButton->removeTouchListener(closeListener_);
  const std::vector<engine::ObjectPtr> parts{veil, panelImage, closeButton, questionText, panel};
  for (const auto& part : parts)
    if (part) part->removeSelf();
}

}  // namespace game
