/*
 * Sets up the canvas for one object, lets it draw itself, then puts the canvas state back so that
 * siblings drawn next aren't affected. A group draws its children inside its own draw call, so
 * they inherit what was set for it.
 */
#include "engine/display/media_draw.h"

#include <optional>

#include "engine/display/mask.h"
#include "engine/display/object.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/fill_effect.h"

namespace engine {

void drawObject(Canvas& canvas, const DisplayObject& o, const Affine& world, float parentAlpha) {
  const bool masked = o.mask && o.mask->texture;
  if (o.blendMode == BlendMode::Normal && !masked && !o.effect) {
    o.draw(canvas, world, parentAlpha);
    return;
  }
  const BlendMode before = canvas.blendMode();
  if (o.blendMode != BlendMode::Normal) canvas.setBlendMode(o.blendMode);
  if (masked) canvas.pushMask(*o.mask->texture, o.mask->drawingToUv(world));
  // Kept by value because setFillEffect replaces the canvas's current effect. A child's effect
  // overrides its group's, and the group's comes back for the next child.
  std::optional<EffectUniforms> outer;
  if (o.effect && canvas.fillEffect()) outer = *canvas.fillEffect();
  if (o.effect) {
    EffectUniforms u = effectUniforms(*o.effect, world, o.localBounds());
    canvas.setFillEffect(&u);
  }
  o.draw(canvas, world, parentAlpha);
  if (o.effect) canvas.setFillEffect(outer ? &*outer : nullptr);
  if (masked) canvas.popMask();
  canvas.setBlendMode(before);
}

}  // namespace engine
