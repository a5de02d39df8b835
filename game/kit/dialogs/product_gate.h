#pragma once
// The product gate: a modal question for grown-ups, a product of
// two numbers from 4 to 9 ("6 x 7 =") with four different answers. The right answer
// raises onComplete; the close button, a touch on the veil and the back key raise
// onCancel; one of them ends the gate, which then answers nothing more. A wrong answer
// shows a cross mark and holds every answer off for 600 ms, then a new product is asked.
// The owner then calls clear() and removes the gate.
//
// The gate draws from a generator of its own, seeded with the time in whole seconds, so
// two gates built within one second ask the same first question and the game's own
// generator is left alone.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "engine/display/text.h"

namespace engine {
class RectShape;
}

namespace game {

// A product and four different answers, the right one among them in any place.
struct ProductChallenge {
  int a = 0, b = 0;  // 4 <= a <= b <= 9
  std::array<int, 4> answers{};
  int product() const { return a * b; }
  std::string text() const;  // "6 x 7 ="
  static ProductChallenge make(engine::Random& random);
};

class ParentalGate : public engine::Group {
 public:
  static constexpr double kVeilOpacity = 0.75, kScale = 1.2, kTextSize = 56;
  static constexpr double kMarkFadeMs = 200, kMarkHoldMs = 400, kCloseDelayMs = 50, kVeilDelayMs = 100;
  static constexpr engine::Color kInk{64 / 255.f, 64 / 255.f, 64 / 255.f, 1};
  static constexpr const char* kArt = "common/Images/parent-gate/";

  // Built into `parent`, its back-key handler pushed. `seedSeconds`: the calendar time in
  // whole seconds (now when none).
  static std::shared_ptr<ParentalGate> construct(engine::Group& parent, std::optional<uint32_t> seedSeconds = {});

  engine::Signal<> onComplete;
  engine::Signal<> onCancel;

  // Stops the veil and the close button listening and removes everything the gate shows;
  // the owner then removes the gate itself.
  void clear();

  const ProductChallenge& challenge() const { return challenge_; }
  bool showingError() const { return error_; }
  bool ended() const { return ended_; }

  struct Answer {
    engine::GroupPtr group;
    std::shared_ptr<engine::Image> image, mark;
    std::shared_ptr<engine::Text> label;
    int value = 0;
    int listener = 0;
  };
  std::shared_ptr<engine::RectShape> veil;
  engine::GroupPtr panel;
  std::shared_ptr<engine::Image> panelImage, closeButton;
  std::shared_ptr<engine::Text> questionText;
  std::array<Answer, 4> answers;

 private:
  void build(std::optional<uint32_t> seedSeconds);
  void makeChallenge();
  void showChallenge();
  void pick(Answer& answer);
  // The end: the back-key handler leaves the stack and the event is raised, once.
  void finish(bool complete);
  void popBackKey();

  engine::Random random_;
  ProductChallenge challenge_;
  bool error_ = false, leaving_ = false, ended_ = false, backKeyPushed_ = false;
  int veilListener_ = 0, closeListener_ = 0;
};

}  // namespace game
