#include "engine/display/snapshot.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/media_draw.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/screen.h"

namespace engine {

Snapshot::Snapshot(double width, double height) : width_(width), height_(height), group_(Group::construct()) {}

std::shared_ptr<Snapshot> Snapshot::construct(Group* parent, double width, double height) {
  return makeIn<Snapshot>(parent, width, height);
}

const TexturePtr& Snapshot::texture() const {
  static const TexturePtr none;
  return target_ ? target_->texture() : none;
}

bool Snapshot::renderInto(Canvas& canvas, bool clear) const {
  dirty_ = false;
  const double ppu = App::current().service<Screen>().displayScale();
  const int pw = std::max(1, int(std::ceil(width_ * ppu))), ph = std::max(1, int(std::ceil(height_ * ppu)));
  if (!target_ || target_->pixelWidth() != pw || target_->pixelHeight() != ph) {
    target_ = std::make_unique<RenderTarget>(pw, ph, ppu);
    clear = true;  // a new picture holds nothing to keep
  }
  if (!target_->ready()) {
    logLine("snapshot not rendered: no render target");
    return false;
  }
  target_->begin(canvas, clear);
  renderedWidth_ = width_, renderedHeight_ = height_;
  if (group_->isVisible) drawObject(canvas, *group_, Affine::translate(width_ / 2, height_ / 2) * group_->localTransform(), 1.f);
  canvas.popTarget();
  if (discardAfterRender) dropChildren();
  return true;
}

void Snapshot::discardChildren() { dropChildren(); }

void Snapshot::dropChildren() const {
  // The children go; the group stays for the next render.
  auto kids = group_->children();
  for (auto& c : kids) c->removeSelf();
  if (target_) target_->releaseStencil();  // only drawing into it needs one
}

bool Snapshot::render() { return renderNow(true); }

bool Snapshot::renderOver() { return renderNow(false); }

bool Snapshot::renderNow(bool clear) {
  Screen& screen = App::current().service<Screen>();
  if (!screen.ready()) {
    logLine("snapshot not rendered: no screen");
    dirty_ = false;
    return false;
  }
  markRedraw();
  return renderInto(screen.canvas(), clear);
}

void Snapshot::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (dirty_) renderInto(canvas);
  if (!target_ || !target_->ready()) return;
  Color tint = fill;
  tint.a *= parentAlpha * static_cast<float>(alpha());
  // The picture has whole pixels, up to one more than its size asks: the quad covers them
  // all, so that they land one for one on the screen's (no resampling blur) where the
  // snapshot stands on whole pixels. The target's rows run bottom up.
  const Texture& picture = *target_->texture();
  Rect quad = localBounds();
  quad.xMax = quad.xMin + quad.width() * picture.width() / renderedWidth_;
  quad.yMax = quad.yMin + quad.height() * picture.height() / renderedHeight_;
  canvas.drawQuad(&picture, world, quad, {0, 1, 1, 0}, tint);
}

void Snapshot::markRemoved() {
  group_->removeSelf();
  DisplayObject::markRemoved();
}

}  // namespace engine
