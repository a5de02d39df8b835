#pragma once
// The glowing silhouette that glides across the moving-shadows screen: four copies of the
// letter's white outline, from the bottom a glow added to what lies below, a dark trail
// multiplied behind it, the body and a rim.
//
// The glow, the trail and the rim are blurred or masked once per letter, into textures of
// their own that every silhouette of the letter shares (SilhouetteArt): blurring them
// live cost tens of milliseconds a frame on a software renderer, drawing them costs four
// plain images.
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/image.h"
#include "engine/gfx/fill_effect.h"
#include "game/letter_games/moving_shadows/silhouette_outline.h"

namespace game {

class SilhouetteArt {
 public:
  // The silhouette is drawn at a quarter of the letter's natural size.
  static constexpr double kScale = 0.25;
  // Room around the letter for the blurs to spread into.
  static constexpr double kPadX = 40, kPadY = 14;

  // The letter's outline (from the cache file, or rendered and saved) and its layers;
  // nothing when the letter's silhouette cannot be read.
  static std::shared_ptr<SilhouetteArt> make(const std::string& letterId, double globalScale);

  struct Layer {
    engine::TexturePtr texture;
    engine::Rect region{0, 0, 1, 1};
    engine::Point size;
    // Drawn live through this effect when it could not be baked (no render target).
    std::shared_ptr<engine::FillEffect> liveEffect;
  };

  std::string letterId;
  engine::Point size;  // the body's drawn size
  Layer body, glow, trail, rim;
};

class GlowingSilhouette : public engine::Group {
 public:
  static constexpr const char* kBody = "d4ab35";
  static constexpr const char* kRim = "d9b54d";
  static constexpr const char* kTrail = "5a652c";

  // Colours as hex RGB.
  static std::shared_ptr<GlowingSilhouette> construct(std::shared_ptr<SilhouetteArt> art,
                                                      const std::string& bodyColour = kBody,
                                                      const std::string& rimColour = kRim);

  // d = -1 for a silhouette gliding to the right, 1 to the left: the trail lies 3 behind.
  void setDirection(int d);
  // The body's drawn size: a quarter of the letter's natural size.
  engine::Point getWH() const { return art_->size; }

  std::string objectname;
  int slotIndex = 0;
  std::shared_ptr<engine::Image> glow, trail, body, rim;

 private:
  std::shared_ptr<SilhouetteArt> art_;
};

}  // namespace game
