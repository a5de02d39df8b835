#pragma once
// Where a slide and its side panel stand on a screen, as plain numbers. The slide is a
// 1104 by 768 design space scaled by the same s both ways; the panel and the offered piece
// live inside it, in slide units.
#include <string_view>

#include "engine/core/geometry.h"
#include "game/letter_games/shadow_matching/shadow_slide_table.h"

namespace game {

inline constexpr double kSlideWidth = 1104, kSlideHeight = 768;

// The slide's place and scale on a screen W by H, and its picture's inside the slide.
struct SlideFit {
  double scale = 1, x = 0, y = 0;
  double backgroundScale = 1, backgroundX = 0, backgroundY = 0;
};

// "sq": as high as the screen, 30 past its left edge. Otherwise, below a ratio of 1.9: as
// wide as the screen, its bottom 50 below the screen's. Wider still: 0.85 of the width,
// centred, bottom 50 below, with the picture stretched 1.2 times to fill the sides.
SlideFit fitSlide(std::string_view aspect, double aspectRatio, double W, double H);

// The side panel and the piece it offers, for one item.
struct PanelPlace {
  static constexpr double kSize = 280;        // the panel, slide units
  static constexpr double kPieceFit = 112;    // 0.4 of the panel: the piece's longer fitted side
  static constexpr double kAway = 300;        // how far off its resting place it waits
  bool right = false;       // at the right edge (the silhouette lies in the left half)
  engine::Point rest, away; // the panel's top-left corner, slide units
  engine::Point pieceStart; // the piece's centre resting in the panel
  double pieceScale = 1;    // its resting scale there
};

// The panel rests at the side away from the item's silhouette, partly beyond the screen's
// edge; the piece sits at its centre, nudged up and inwards, fitted by its width first.
PanelPlace placePanel(const ShadowSlideItem& item, const SlideFit& fit, std::string_view aspect, double W, double H);

}  // namespace game
