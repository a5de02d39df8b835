#pragma once
// One round of moving shadows: five letters wait in a tray along the bottom edge, glowing
// silhouettes of the same letters glide across on three lanes, and the child drags each
// letter onto its own silhouette while it moves. A letter that reaches its silhouette
// stays there, shows its face, says its name and fades; the fifth placed ends the round.
//
// The tweens of the round as a whole (the rise, the glides, the spawn timer) carry kTag,
// so the game stops them together; a drag's and a placement's own tweens carry none.
// Delayed callbacks hold weak handles: nothing runs for a removed round or a placed letter.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/display/object.h"
#include "engine/input/events.h"
#include "game/letter_games/moving_shadows/glowing_silhouette.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "game/letters/letter_table.h"

namespace game {

class TimedWait;

struct RoundOptions {
  std::span<const LetterRow> letters;  // the game's letter table: names are spoken through it
  engine::OwnerToken owner;            // the scene's show: the round's waits and timers end with it
};

class MovingShadowsRound : public engine::Group {
 public:
  static constexpr const char* kTag = "MovingShadows";
  static constexpr int kLetters = 5;
  static constexpr double kTrayScale = 0.45, kDraggedScale = 1.2;
  static constexpr double kStripHeight = 120, kStripTop = -10;
  static constexpr double kPatternScaleX = 0.15, kPatternScaleY = 1;
  static constexpr double kRiseFrom = 200, kRiseMs = 700, kRiseStepMs = 100;
  static constexpr double kFirstTickMs = 2000, kTickMs = 1000;
  static constexpr double kPlaceBelow = 20;  // content units between letter and silhouette
  static constexpr double kRelookMs = 200;
  // Each letter's silhouette art is made in a frame of its own once the tray has risen,
  // while nothing glides yet: making one takes some frames' time on a software renderer.
  static constexpr double kPrepareArtMs = 1150;
  static constexpr const char* kShadowBody = "90724e";
  static constexpr const char* kShadowRim = "998062";

  // The first five of `letterIds` whose letters can be drawn make the round.
  static std::shared_ptr<MovingShadowsRound> construct(const std::vector<std::string>& letterIds,
                                                       RoundOptions options = {});

  // Raises the tray letters, makes their silhouettes' art and starts the silhouettes 2 s later.
  void show();
  // Stops the spawn timer (and the first wait).
  void clean();
  // The last tray letter has been placed.
  engine::Signal<> onComplete;

  // Starts a silhouette of a tray letter gliding on a free lane (1 to 3), as a spawn tick
  // does once it has picked the letter; nothing when the lane is taken or the art missing.
  std::shared_ptr<GlowingSilhouette> startGlide(int slot, const std::string& id);

  // What the round holds, as tests and the game read it.
  const std::vector<std::string>& letterIds() const { return ids_; }
  std::vector<std::string> trayLetterIds() const;  // not yet placed, in row order
  std::shared_ptr<TrayLetter> trayLetter(const std::string& id) const;
  engine::Point homeOf(const std::string& id) const;
  int gliding() const { return gliding_; }
  // The silhouette on a lane (1 to 3), or nothing.
  std::shared_ptr<GlowingSilhouette> lane(int slot) const;
  engine::Group& trayLayer() const { return *tray_; }
  engine::Group& row() const { return *row_; }
  engine::Group& silhouetteLayer() const { return *shadows_; }

 private:
  struct Waiting {
    std::shared_ptr<TrayLetter> letter;
    engine::Point home;
    double homeScale = kTrayScale;
    bool dragging = false;  // a drag that began on the letter is under way
    engine::Point mark;     // from the finger to the letter, taken when the drag began
    engine::Handle<GlowingSilhouette> dropTarget;
    bool countdown = false;  // a re-look-up of the drop target is pending
    int listener = 0;
  };

  bool onTouch(const std::string& id, const engine::TouchEvent& e);
  void goHome(Waiting& w);
  void relook(const std::string& id);
  engine::Handle<GlowingSilhouette> glidingSilhouetteOf(const std::string& id) const;
  void place(const std::string& id, const std::shared_ptr<GlowingSilhouette>& target, int touchId);
  void spawnTick();
  void spawnShadow(int slot);
  void glideEnded(int slot);
  std::shared_ptr<SilhouetteArt> artFor(const std::string& id);
  void prepareNextArt();
  engine::OwnerToken workOwner() const;

  RoundOptions options_;
  std::vector<std::string> ids_;
  std::map<std::string, Waiting> letterTray_;
  std::map<std::string, std::shared_ptr<SilhouetteArt>> art_;  // kept while the round lasts
  std::array<engine::Handle<GlowingSilhouette>, 3> lanes_;
  int gliding_ = 0;
  engine::GroupPtr tray_, row_, shadows_;
  std::shared_ptr<TimedWait> firstTick_;
  double width_ = 0;
};

// Speaks a letter's name: back from its id through the table to the letter, its alphabet
// position, and the position's speech file as "object_name".
void sayLetterName(std::span<const LetterRow> letters, const std::string& letterId);

}  // namespace game
