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

bool Snapshot::renderInto(Canvas& canvas) const {
  dirty_ = false;
  const double ppu = App::current().service<Screen>().displayScale();
  const int pw = std::max(1, int(std::ceil(width_ * ppu))), ph = std::max(1, int(std::ceil(height_ * ppu)));
  if (!target_ || target_->pixelWidth() != pw || target_->pixelHeight() != ph)
    target_ = std::make_unique<RenderTarget>(pw, ph, ppu);
  if (!target_->ready()) {
    logLine("snapshot not rendered: no render target");
    return false;
  }
  target_->begin(canvas);
  if (group_->isVisible) drawObject(canvas, *group_, Affine::translate(width_ / 2, height_ / 2) * group_->localTransform(), 1.f);
  canvas.popTarget();
  if (discardAfterRender) {
    // The children go; the group stays for the next render.
    auto kids = group_->children();
    for (auto& c : kids) c->removeSelf();
  }
  return true;
}

bool Snapshot::render() {
  Screen& screen = App::current().service<Screen>();
  if (!screen.ready()) {
    logLine("snapshot not rendered: no screen");
    dirty_ = false;
    return false;
  }
  markRedraw();
  return renderInto(screen.canvas());
}

void Snapshot::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  if (dirty_) renderInto(canvas);
  if (!target_ || !target_->ready()) return;
  Color tint = fill;
  tint.a *= parentAlpha * static_cast<float>(alpha());
  // The target's rows run bottom up.
  canvas.drawQuad(target_->texture().get(), world, localBounds(), {0, 1, 1, 0}, tint);
}

void Snapshot::markRemoved() {
  group_->removeSelf();
  DisplayObject::markRemoved();
}

}  // namespace engine
