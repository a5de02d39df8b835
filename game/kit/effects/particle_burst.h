#pragma once
// One-shot particle bursts: small tinted images (or paper rectangles) that fly from a
// spawn box and remove themselves. Two modules, each bound to its own effects sheet.
// A burst is a new group that the caller inserts; ranges given reversed or negative are
// normalised rather than trusted.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/object.h"
#include "game/kit/sheet_descriptor.h"

namespace game {

struct ParticleParams {
  int count = 0;
  double time = 0;  // flight of each particle, ms
  double xSpawn = 0, ySpawn = 0, xSpawnVar = 0, ySpawnVar = 0;
  double xMax = 0, yMax = 0;  // scatter: largest offset either way; drift: the exact offset
  double rotation = 0;        // largest turn either way, degrees
  int sizeMin = 0, sizeMax = 0;  // scale range in tenths
  double pDelay = 0;  // particle i (from 1) starts i · pDelay after the call
  std::string pImage;  // frame of the module's sheet, or "rect"
  std::optional<std::string> color;  // absent: a palette colour per particle
  std::optional<double> endAlpha;    // absent: 1
  std::optional<std::string> blendMode;  // "add", "multiply"
};

// The nine pastel tints particles take when their burst gives none.
const std::array<const char*, 9>& particlePalette();
// The pale tint a star burst takes for "red", "yellow", "green" or "blue"; other names
// leave `color` as it is.
void tintByName(ParticleParams& p, const std::string& colorName);

// The core emitters of EffectsSheetBursts on a sheet of the caller's, without blend modes
// (the pony games' bursts, from their own effects sheet).
engine::GroupPtr emitSmallStarsFrom(const KitSheet& sheet, const ParticleParams& p);
engine::GroupPtr emitConfettiFrom(const KitSheet& sheet, const ParticleParams& p);

// Bursts from the effects sheet "Assets/Fx/FX.png".
struct EffectsSheetBursts {
  // Scatter; honours color, endAlpha and blendMode.
  static engine::GroupPtr emitSmallStars(const ParticleParams& p);
  // Drift; frames or "rect"; honours blendMode only.
  static engine::GroupPtr emitConfetti(const ParticleParams& p);

  static engine::GroupPtr emitJigsawStars(double x, double y);
  static engine::GroupPtr emitSmallRareStarsFromPoint(double x, double y);
  static engine::GroupPtr emitSmallStarsFromPoint(double x, double y);
  static engine::GroupPtr emitHearts(double x, double y);
  static engine::GroupPtr emitMicroStarsFromPoint(double x, double y);
  static engine::GroupPtr emitCardsStars(double x, double y);
  static engine::GroupPtr emitSmallCirclesFromPoint(double x, double y, std::optional<std::string> color = {});
  static engine::GroupPtr emitWhiteCirclesFromPoint(double x, double y);
  static engine::GroupPtr emitSmallStarsFromPointWithColor(double x, double y, const std::string& colorName = "");
  static engine::GroupPtr emitSmallStarsAround(double p1, double p2, double p3, double p4);
  static engine::GroupPtr emitConfettiAround(double left, double right, double top, double bottom);
};

// Bursts from the second effects sheet "Assets/Images/FX/FX.png".
struct SmallSheetBursts {
  // Drift; frames only; palette colours, no fade, normal blending.
  static engine::GroupPtr emitSmallStars(const ParticleParams& p);
  // Scatter; frames or "rect"; honours color and endAlpha.
  static engine::GroupPtr emitConfetti(const ParticleParams& p);

  static engine::GroupPtr emitSmallDotsFromPoint(double x, double y);
  static engine::GroupPtr emitSmallStarsFromPoint(double x, double y);
  static engine::GroupPtr emitSmallStarsAround(double left, double right, double top, double bottom);
};

}  // namespace game
