#pragma once
// The sum gate: a modal question for grown-ups, the sum of two small numbers
// ("4+3=") answered on a keypad of the digits 1 to 9, before an action meant for adults.
// The right key raises onCorrect and the close button onClose; the gate never removes
// itself. A wrong key shakes the panel and blocks every touch, the close button's too, for
// one second, then a new sum is asked. The back key does nothing to it.
//
//   auto gate = Parental::construct();
//   parent.insert(gate);
//   gate->onCorrect.connect(owner, [..] { gate->removeSelf(); openTheStorePage(); });
//   gate->onClose.connect(owner, [..] { gate->removeSelf(); });
#include <array>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "game/kit/widgets/styled_text.h"

namespace engine {
class RectShape;
}

namespace game {

// Two draws from the game's generator: a from 3 to 5, then b from 2 to 4.
struct SumQuestion {
  int a = 0, b = 0;
  int answer() const { return a + b; }
  std::string text() const;  // "4+3="
  static SumQuestion draw();
};

class Parental : public engine::Group {
 public:
  static constexpr double kVeilOpacity = 0.6, kQuestionSize = 65, kDigitSize = 30, kKeyGap = 12;
  static constexpr double kShakeDistance = 10, kShakeStepMs = 250, kBlockMs = 1000;
  static constexpr const char* kQuestionColor = "a092c7";
  static constexpr const char* kDigitColor = "b3afcf";  // a normal key's digit, a pressed key's tint
  static constexpr const char* kArt = "common/Images/V2/";

  // The gate, shown, not yet inside any group.
  static std::shared_ptr<Parental> construct();

  engine::Signal<> onCorrect;
  engine::Signal<> onClose;

  const SumQuestion& question() const { return question_; }
  // The key of a value, 1 to 9.
  const engine::GroupPtr& key(int value) const { return keys_[size_t(value - 1)].group; }
  bool keyPressed(int value) const { return keys_[size_t(value - 1)].pressed; }

  std::shared_ptr<engine::RectShape> veil;
  engine::GroupPtr panel;
  std::shared_ptr<engine::Image> panelImage, title, closeButton;
  StyledTextPtr questionLabel;
  engine::GroupPtr keypad;
  double restX = 0, restY = 0;

 private:
  struct Key {
    engine::GroupPtr group;
    std::shared_ptr<engine::Image> image;
    StyledTextPtr digit;
    bool pressed = false;
  };
  void build();
  void newQuestion();
  void buildKeypad();
  void showPressed(Key& key, bool pressed);
  bool keyTouch(int value, const engine::TouchEvent& e);
  void answer(int value);
  void no();

  SumQuestion question_;
  std::array<Key, 9> keys_;
};

}  // namespace game
