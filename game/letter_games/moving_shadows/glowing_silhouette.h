#pragma once
// The glowing silhouette that glides across the moving-shadows screen: the letter's white
// outline four times over, from the bottom a glow added to what lies below, a dark trail
// multiplied behind it, the body and a rim.
//
// Blurring those layers live cost tens of milliseconds a frame on a software renderer,
// and even drawn from pictures blurred once, four layers in three blend modes cost a third
// more than a plain frame. So each letter's layers are blurred once (fill effects into
// snapshots), then flattened into one premultiplied picture per direction that draws as
// the stack would (silhouette_composite.h): a gliding silhouette is one plain image.
#include <array>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/image.h"
#include "engine/gfx/fill_effect.h"
#include "game/letter_games/moving_shadows/silhouette_outline.h"

namespace game {

class SilhouetteArt {
 public:
  // The body is drawn at a quarter of the letter's natural size.
  static constexpr double kScale = 0.25;
  // Room around the body for the glow (10 each way) and the trail (30 across, shifted 3).
  static constexpr double kPadX = 36, kPadY = 12;
  static constexpr double kTrailShift = 3;
  static constexpr const char* kBody = "d4ab35";
  static constexpr const char* kRim = "d9b54d";
  static constexpr const char* kTrail = "5a652c";

  // The letter's outline (from the cache file, or rendered and saved), its layers and its
  // two pictures; nothing when the letter's silhouette cannot be read. Colours as hex RGB.
  static std::shared_ptr<SilhouetteArt> make(const std::string& letterId, double globalScale,
                                             const std::string& bodyColour = kBody,
                                             const std::string& rimColour = kRim);

  struct Layer {
    engine::TexturePtr texture;
    engine::Rect region{0, 0, 1, 1};
    engine::Point size;
    engine::Color tint;
  };

  std::string letterId;
  engine::Point size;  // the body's drawn size
  Layer outline;  // the picture of the cache file (or of this run), at the body's size
  // White, on the padded grid: glow and trail blurred, the body, the rim masked.
  Layer glow, trail, body, rim;
  // What a silhouette draws gliding right (direction -1) and left (1): its trail behind it.
  std::array<Layer, 2> pictures;
};

class GlowingSilhouette : public engine::Group {
 public:
  static std::shared_ptr<GlowingSilhouette> construct(std::shared_ptr<SilhouetteArt> art);

  // d = -1 for a silhouette gliding to the right, 1 to the left: the trail lies 3 behind.
  void setDirection(int d);
  int direction() const { return direction_; }
  // The body's drawn size: a quarter of the letter's natural size.
  engine::Point getWH() const { return art_->size; }
  const std::shared_ptr<SilhouetteArt>& art() const { return art_; }
  // The picture drawn now.
  const std::shared_ptr<engine::Image>& picture() const { return direction_ < 0 ? toRight_ : toLeft_; }

  std::string objectname;
  int slotIndex = 0;

 private:
  std::shared_ptr<SilhouetteArt> art_;
  std::shared_ptr<engine::Image> toRight_, toLeft_;
  int direction_ = 1;
};

}  // namespace game
