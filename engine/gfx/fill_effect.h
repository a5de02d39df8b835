#pragma once
// Fill effects: shaders that change how an object's fill is drawn. Their numbers are the
// tweenable properties Effect0..Effect5 of the object that wears the effect:
//
//   kind            Effect0      Effect1      Effect2        Effect3        Effect4
//   linear wipe     progress     smoothness   direction x    direction y
//   Gaussian blur   size across  sigma across size down      sigma down
//   horizontal blur size         sigma
//   vertical blur   size         sigma
//   radial gradient centre x     centre y     inner radius   outer radius   aspect ratio
//   vignette mask   inner radius outer radius centre x       centre y
//
// Positions and radii are fractions of the object's box (0..1, centre 0.5). Blur sizes are
// base units of the image (taps reach that far), sigmas shape the weights (large = even).
#include <array>

#include "engine/core/geometry.h"
#include "engine/display/property.h"

namespace engine {

enum class EffectKind { LinearWipe, GaussianBlur, HorizontalBlur, VerticalBlur, RadialGradient, VignetteMask };

struct FillEffect {
  EffectKind kind = EffectKind::LinearWipe;
  std::array<double, 6> params{};
  Color color1{1, 1, 1, 1}, color2{0, 0, 0, 1};  // radial gradient: inside, outside

  // Progress 0 shows nothing, 1 everything; the edge runs along the direction.
  static FillEffect linearWipe(double directionX, double directionY, double smoothness, double progress);
  static FillEffect gaussianBlur(double sizeAcross, double sigmaAcross, double sizeDown, double sigmaDown);
  static FillEffect horizontalBlur(double size, double sigma);
  static FillEffect verticalBlur(double size, double sigma);
  // color1 within the inner radius, color2 from the outer one, blended between.
  static FillEffect radialGradient(Color inner, Color outer, double centreX, double centreY, double innerRadius,
                                   double outerRadius, double aspectRatio = 1);
  // Shows the fill within the inner radius and hides it from the outer one; an outer
  // radius below the inner one turns it round (a rim).
  static FillEffect vignetteMask(double innerRadius, double outerRadius, double centreX = 0.5, double centreY = 0.5);

  // Effect0..Effect5; other keys read 0 and write nothing.
  double get(Prop p) const;
  void set(Prop p, double v);
};

// What the canvas hands its effect shader for one object.
struct EffectUniforms {
  EffectKind kind = EffectKind::LinearWipe;
  std::array<std::array<float, 4>, 4> values{};
  Affine contentToBox;  // drawing units -> 0..1 over the object's box
};

// `world` maps the object's local units to the drawing units; `box` is its local bounds.
EffectUniforms effectUniforms(const FillEffect& effect, const Affine& world, const Rect& box);

}  // namespace engine
