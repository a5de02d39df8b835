#pragma once
// The play on one slide: items offered one at a time, lowest layer first, each in the side
// panel away from its silhouette, dragged by the child onto it. The piece snaps as soon as
// it comes within 30 of the silhouette's centre both ways, while the finger still moves:
// a click, stars under the finger, a playful item sound, a little pulse, the next piece.
// Let go short of it, the piece flies back ("wrong") and the panel slides back in.
//
// The drag moves the piece by the finger's travel times (2 − s), s the slide's scale, not
// by the travel in slide units: on a small screen the piece trails the finger a little.
// Everything it schedules belongs to the owner it is given.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "game/letter_games/shadow_matching/shadow_slide.h"
#include "game/letter_games/shadow_matching/slide_layout.h"

namespace game {

class SlidePlay {
 public:
  static constexpr double kSnap = 30;  // slide units, each way
  static constexpr double kPanelInMs = 750, kPanelInDelayMs = 700, kGrowMs = 1500;
  static constexpr double kLiftMs = 750, kBackMs = 750, kPanelBackMs = 500;
  static constexpr double kPulseAtMs = 1000, kPulseHalfMs = 300, kPulseScale = 1.2;
  static constexpr double kNextOfferMs = 1200;  // the next target shows as the pulse ends, 1600 ms in
  static constexpr const char* kPanelImage = "Assets/Interface/shadow-panel.png";

  enum class State { Offering, Waiting, Dragging, Placed, Done };

  struct Options {
    std::shared_ptr<Slide> slide;    // fitted already
    std::vector<std::string> order;  // item names
    SlideFit fit;
    std::string aspect;
    double W = 0, H = 0;                // the screen, content units
    engine::Group* burstLayer = nullptr;  // star bursts, in screen units (the scene's view)
    engine::OwnerToken owner;
  };

  explicit SlidePlay(Options options);
  // Offers the first piece and reveals its silhouette.
  void start();

  // 1600 ms after the last piece snapped, its pulse over.
  engine::Signal<> onAllPlaced;

  State state() const { return state_; }
  int currentItem() const { return current_; }  // from 1; past the last once all are placed
  const std::vector<std::string>& order() const { return options_.order; }
  const PanelPlace& panelPlace() const { return place_; }
  const std::shared_ptr<engine::Image>& panel() const { return panel_; }
  const std::shared_ptr<engine::Image>& piece() const { return piece_.image; }

 private:
  struct Piece {
    std::shared_ptr<engine::Image> image;
    std::string item;
    double w = 0, h = 0;
    double end_x = 0, end_y = 0;      // the silhouette's centre
    double start_x = 0, start_y = 0;  // resting in the panel
    double oScale = 1;                // resting scale
    double markX = 0, markY = 0;      // where the drag began
    bool hasBegan = false;
    int listener = 0;
  };

  void offerNextPiece();
  void showPiece();
  bool pieceTouch(const engine::TouchEvent& e);
  void place(const engine::TouchEvent& e);
  void letGo(const engine::TouchEvent& e, bool wrong);
  void burstStarsAt(double x, double y);

  Options options_;
  State state_ = State::Offering;
  int current_ = 1;
  PanelPlace place_;
  std::shared_ptr<engine::Image> panel_;
  Piece piece_;
};

}  // namespace game
