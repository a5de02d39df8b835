#pragma once
// Numeric display properties that tweens can drive.

namespace engine {

enum class Prop {
  X, Y, XScale, YScale, Rotation, Alpha, Width, Height,
  // mask transform relative to the masked object
  MaskX, MaskY, MaskScaleX, MaskScaleY, MaskRotation,
  // image corner offsets: corner 1 top left, 2 bottom left, 3 bottom right, 4 top right
  Corner1X, Corner1Y, Corner2X, Corner2Y, Corner3X, Corner3Y, Corner4X, Corner4Y,
  // fill-effect parameters (meaning depends on the effect)
  Effect0, Effect1, Effect2, Effect3, Effect4, Effect5,
  // fill colour channels (0..1)
  FillR, FillG, FillB,
};

}  // namespace engine
