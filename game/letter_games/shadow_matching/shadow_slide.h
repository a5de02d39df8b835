#pragma once
// One picture slide of shadow matching: its background picture and, for each item, the
// item's picture filled black and multiplied at 0.6 over it, a see-through silhouette at
// the item's place. The game builds it with hidden silhouettes and reveals the one the
// child is to fill; the chooser's thumbnails show them all. Everything is in slide units.
//
// A revealed silhouette fades in, waits five seconds and then pulses (a little larger and
// darker, tinged red, and back, every two seconds) until addTarget resets it. The tint
// runs on a progress of its own: cutting the pulse short leaves it to finish on black.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/display/image.h"
#include "engine/display/object.h"
#include "game/letter_games/shadow_matching/shadow_slide_table.h"
#include "game/letter_games/shadow_matching/slide_layout.h"
#include "game/services/settings.h"

namespace game {

class Slide : public engine::Group {
 public:
  static constexpr double kShadowAlpha = 0.6;
  static constexpr double kFadeInMs = 750, kPulseWaitMs = 5000, kPulseHalfMs = 1000;
  static constexpr double kPulseScale = 1.15, kPulseAlpha = 0.7;
  static constexpr Rgb kBlack{0, 0, 0}, kPulseTint{0.5, 0.25, 0.25};

  // Silhouettes at alpha 0 unless shown; their fades and pulses belong to `owner` (or to
  // themselves). An item whose picture cannot be drawn (one line from the image) is left
  // out; a missing background (one line) leaves the items on nothing.
  static std::shared_ptr<Slide> construct(const ShadowSlideConfig& config, bool showSilhouettes = false,
                                          engine::OwnerToken owner = {});
  // The theme's slide of that number; one that no slide carries logs one line and is empty.
  static std::shared_ptr<Slide> construct(int number, bool showSilhouettes = false, engine::OwnerToken owner = {});

  // The items that can be drawn, in the table's order; never "Background".
  const std::vector<std::string>& getItems() const { return items_; }
  const ShadowSlideConfig& getConfig() const { return config_; }

  void showTarget(const std::string& item);  // to the front, fade in, then pulse
  void addTarget(const std::string& item);   // no pulse; alpha 0.6, black, scale 1
  void hideTarget(const std::string& item);  // off the screen for good
  void blink(const std::string& item);       // one pulse, which starts the next

  // Scales and places the slide for the running screen, or for `fit`; returns the fit.
  SlideFit fixSize();
  void fixSize(const SlideFit& fit);

  std::shared_ptr<engine::Image> silhouette(const std::string& item) const;
  const std::shared_ptr<engine::Image>& background() const { return background_; }

 private:
  struct Silhouette {
    std::shared_ptr<engine::Image> image;
    bool centred = false;  // the pulse's anchor has moved to the centre
  };
  Silhouette* find(const std::string& item);

  ShadowSlideConfig config_;
  std::vector<std::string> items_;
  std::map<std::string, Silhouette> silhouettes_;
  std::shared_ptr<engine::Image> background_;
  engine::OwnerToken owner_;
};

}  // namespace game
