/*
 * Computes the places of the slide and the side panel by plain arithmetic, with no display
 * objects. placePanel() needs the fit that fitSlide() gave for the same screen, since it undoes
 * that scale and offset to turn screen places into slide units.
 */
#include "game/letter_games/shadow_matching/slide_layout.h"

namespace game {

SlideFit fitSlide(std::string_view aspect, double aspectRatio, double W, double H) {
  SlideFit f;
  if (aspect == "sq") {
    f.scale = H / kSlideHeight;
    f.x = -30;
    return f;
  }
  if (aspectRatio < 1.9) {
    f.scale = W / kSlideWidth;
    f.y = H - kSlideHeight * f.scale + 50;
    return f;
  }
  f.scale = 0.85 * W / kSlideWidth;
  f.y = H - kSlideHeight * f.scale + 50;
  f.x = (W - kSlideWidth * f.scale) / 2;
  // For W = 1104 the scale is 0.85 and x is 82.8, so backgroundX is -99.36; -76.8 is half the
  // 153.6 that the stretch adds to the height of 768.
  f.backgroundScale = 1.2;
  f.backgroundX = -1.2 * f.x;
  f.backgroundY = -76.8;
  return f;
}

PanelPlace placePanel(const ShadowSlideItem& item, const SlideFit& fit, std::string_view aspect, double W, double H) {
  PanelPlace p;
  const double s = fit.scale, side = PanelPlace::kSize * s;  // the panel's size on screen
  const double f = aspect == "wi" ? 1.1 : 1.2;
  p.right = item.centreX() < W / 2;
  // On either side 0.15 of the panel's width lies beyond the screen's edge.
  const engine::Point screen{p.right ? W - 0.85 * side : -0.15 * side, H - side * s * f};
  p.rest = {(screen.x - fit.x) / s, (screen.y - fit.y) / s};
  p.away = {p.rest.x + (p.right ? PanelPlace::kAway : -PanelPlace::kAway), p.rest.y};
  // Height counts only when the width already fits: 224 wide gives 0.5, and an item within 112
  // both ways stays at 1.
  if (item.w > PanelPlace::kPieceFit)
    p.pieceScale = PanelPlace::kPieceFit / item.w;
  else if (item.h > PanelPlace::kPieceFit)
    p.pieceScale = PanelPlace::kPieceFit / item.h;
  p.pieceStart = {p.rest.x + PanelPlace::kSize / 2 + (p.right ? -20 : 20), p.rest.y + PanelPlace::kSize / 2 - 10};
  return p;
}

}  // namespace game
