/*
 * Builds the completed picture in two layers and answers taps on its object. The background is
 * masked by the end panel in a snapshot that is drawn once, while the object stays a live image
 * above it so that it can move by itself. A tap shakes the object and then raises the signal,
 * until clean takes the listener away.
 */
#include "game/jigsaw/finished_picture.h"

#include "engine/display/image.h"
#include "engine/display/snapshot.h"
#include "engine/input/events.h"
#include "engine/store/files.h"
#include "engine/store/number_text.h"
#include "game/jigsaw/animations.h"
#include "game/jigsaw/puzzle_picture.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {
constexpr const char* kEndPanel = "Assets/jigsaw/panel-end.png";
}  // namespace

std::shared_ptr<FinishedPicture> FinishedPicture::construct(const JigsawPicture& picture, double width, double height) {
  std::shared_ptr<FinishedPicture> done(new FinishedPicture());
  done->group_ = engine::Group::construct(nullptr);
  done->group_->name = "finished picture";
  auto framed = engine::Snapshot::construct(done->group_.get(), width, height);
  framed->anchorX = framed->anchorY = 0;
  framed->discardAfterRender = true;
  const bool plain = engine::isPlainFileName(picture.name);
  // The panel has to come first: SrcIn keeps the background only where something opaque is already
  // drawn. A name that is not a plain file name gives an empty path, so the panel stands alone and
  // object_ stays null.
  for (const std::string& path : {std::string(kEndPanel), plain ? jigsawBackground(picture.name) : std::string()}) {
    if (path.empty()) continue;
    auto layer = engine::Image::construct(&framed->group(), path, width, height);
    layer->anchorX = layer->anchorY = 0;
    layer->x = -width / 2, layer->y = -height / 2;
    if (path != kEndPanel) layer->blendMode = engine::BlendMode::SrcIn;
  }
  framed->render();
  if (!plain) return done;  // composePicture tells of the name

  // The object scales about its own centre, standing where it stands in the picture.
  const double s = width / kPictureWidth;
  auto holder = engine::Group::construct(done->group_.get());
  auto object = engine::Image::construct(holder.get(), jigsawObject(picture.name));
  object->setWidth(object->width() * s);
  object->setHeight(object->height() * s);
  object->anchorX = object->anchorY = 0.5;
  const double x = engine::parseNumber(picture.x).value_or(0), y = engine::parseNumber(picture.y).value_or(0);
  // The holder stands at the object's centre. With s = 0.5, x = 100 and an object 80 wide, the
  // scaled width is 40 and the holder goes to 50 + 20 = 70, leaving the left edge at 50.
  holder->x = x * s + object->width() / 2;
  holder->y = y * s + object->height() / 2;
  object->name = "finished object";
  done->object_ = object;
  // A shared pointer in the listener would let the object keep its own owner alive.
  std::weak_ptr<FinishedPicture> weak = done;
  done->listener_ = object->addTouchListener(
      [weak](engine::TouchEvent& e) {
        auto self = weak.lock();
        if (!self) return false;
        if (e.phase == engine::TouchPhase::Ended) {
          self->shake();
          self->onItemTouched.emit();
        }
        return true;
      },
      done->group_->token());
  return done;
}

void FinishedPicture::shake() {
  if (object_) Animations::randomGroundShake(object_, 0, 0, group_->token());
}

void FinishedPicture::pop() {
  if (object_) Animations::pop(object_, 0, group_->token());
}

void FinishedPicture::clean() {
  // Zeroing the id makes a second call harmless; the object itself stays on show.
  if (object_ && listener_) object_->removeTouchListener(listener_);
  listener_ = 0;
}

}  // namespace game
