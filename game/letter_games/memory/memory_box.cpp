/*
 * Builds a box from a bottom, a picture and a lid, and opens or closes it by tweening the lid
 * alone. open folds the lid sideways and fades it out; close brings back its place, shape and
 * opacity. Both cancel the lid's running tweens first, so either may interrupt the other midway,
 * and their tweens carry the owner given at construction.
 */
#include "game/letter_games/memory/memory_box.h"

#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/gfx/textures.h"

namespace game {

namespace {

using engine::Prop;

// The picture at its size, top-left at the box origin; without it a plain rounded panel.
engine::ObjectPtr part(engine::Group* box, const engine::TexturePtr& texture, double w, double h,
                       engine::Color standIn) {
  engine::ObjectPtr o;
  if (texture) {
    o = engine::Image::construct(box, texture, w, h);
  } else {
    auto panel = engine::RoundedRect::construct(box, 0, 0, w, h, 14);
    panel->fill = standIn;
    o = panel;
  }
  o->anchorX = o->anchorY = 0;
  return o;
}

}  // namespace

BoxArt BoxArt::load() {
  auto& textures = engine::App::current().service<engine::Textures>();
  return {textures.image(kBottom), textures.image(kLid)};  // a missing file logs its one line here
}

std::shared_ptr<MemoryBox> MemoryBox::constructBox(const engine::GroupPtr& content, const BoxArt& art,
                                                   engine::OwnerToken owner) {
  auto box = std::make_shared<MemoryBox>();
  box->name = "memory box";
  box->anchorX = box->anchorY = 0;
  box->owner_ = std::move(owner);
  box->bottom = part(box.get(), art.bottom, kBottomWidth, kBottomHeight, {0.45f, 0.32f, 0.55f, 1});
  box->bottom->name = "box bottom";
  // Inserted between the bottom and the lid, so that the closed lid covers it. The content may be
  // null; the box then stays empty.
  if (content) {
    box->insert(content);
    content->x = (kBottomWidth - content->width()) / 2;
    content->y = (kBottomHeight - content->height()) / 2;
  }
  box->image = content;
  box->lid = part(box.get(), art.lid, kLidWidth, kLidHeight, {0.07f, 0.74f, 0.84f, 1});
  box->lid->name = "box lid";
  return box;
}

void MemoryBox::open() {
  auto& tweens = engine::tweens();
  tweens.cancel(*lid);
  std::vector<engine::PropTarget> fold{{Prop::X, 0}, {Prop::XScale, kFoldScale}};
  // Corners are bent on a picture lid; the plain panel folds by scale alone.
  if (dynamic_cast<engine::Image*>(lid.get()))
    for (Prop p : {Prop::Corner3X, Prop::Corner3Y, Prop::Corner4X, Prop::Corner4Y}) fold.push_back({p, kFoldCorner});
  tweens.to(lid, {.props = fold, .time = kFoldMs, .transition = "outExpo", .owner = owner_});
  // A separate tween because the fade needs its own easing: the fold does most of its travel
  // early, the fade late, so the folding is seen before the lid vanishes.
  tweens.to(lid, {.props = {{Prop::Alpha, 0}}, .time = kFoldMs, .transition = "inExpo", .owner = owner_});
  // Changes the box's place among its parent's children, so their order must not be used to
  // identify boxes.
  if (auto* grid = parent()) grid->toFront(this);
}

void MemoryBox::close() {
  auto& tweens = engine::tweens();
  tweens.cancel(*lid);
  // Resets more than open changes, so the lid ends in its plain state whatever was done to it
  // before.
  std::vector<engine::PropTarget> back{{Prop::X, 0},      {Prop::Y, 0},      {Prop::XScale, 1},
                                       {Prop::YScale, 1}, {Prop::Rotation, 0}};
  // The loop counts through the enum, so the corner properties must stay next to each other there.
  if (dynamic_cast<engine::Image*>(lid.get()))
    for (int p = int(Prop::Corner1X); p <= int(Prop::Corner4Y); ++p) back.push_back({Prop(p), 0});
  tweens.to(lid, {.props = back, .time = kFoldMs, .transition = "outExpo", .owner = owner_});
  tweens.to(lid, {.props = {{Prop::Alpha, 1}}, .time = kLidFadeInMs, .owner = owner_});
}

}  // namespace game
