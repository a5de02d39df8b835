/*
 * Holds the pose of one rig and turns it into what its display group shows. Callers write local
 * bone poses, attachments and draw order through the accessors; these reach the images when
 * updateWorldTransform composes the bones and calls redraw. Bones, slots and images run parallel
 * to the lists in SkeletonData, so an index found there works here.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

// Taken from the direction of the transformed x axis, so the result lies within -180 to 180 and
// full turns are lost.
double Bone::worldRotation() const { return std::atan2(world.b, world.a) * 180 / M_PI; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), group_(Group::construct()) {
  group_->name = data_->name;
  // Bones and slots point into the shared data, which data_ keeps alive.
  for (auto& b : data_->bones) bones_.push_back(Bone{&b});
  for (auto& s : data_->slots) {
    slots_.push_back(Slot{&s});
    images_.push_back(makeIn<SlotImage>(group_.get()));
    images_.back()->name = s.name;
  }
  // Must come before the first redraw, since it fills drawOrder_ and the attachments.
  setToSetupPose();
  updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
  int i = data_->findBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::findSlot(std::string_view name) {
  int i = data_->findSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  for (auto& b : bones_) {
    b.x = b.data->x;
    b.y = b.data->y;
    b.rotation = b.data->rotation;
    b.scaleX = b.data->scaleX;
    b.scaleY = b.data->scaleY;
  }
}

// Puts the draw order back to 0, 1, 2 and so on, dropping one that an animation set.
void Skeleton::setSlotsToSetupPose() {
  drawOrder_.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = slots_[i].data->attachment;
    drawOrder_.push_back(int(i));
  }
}

bool Skeleton::setSkin(const std::string& name) {
  if (!data_->findSkin(name)) {
    logLine("skeleton " + data_->name + ": no skin \"" + name + "\"");
    return false;
  }
  // Just the name is stored; the images change at the next updateWorldTransform.
  skin_ = name;
  return true;
}

// A name found in neither skin gives null, and redraw then hides the slot's image.
const RegionAttachment* Skeleton::attachment(int slot) const {
  const std::string& name = slots_[slot].attachment;
  if (name.empty()) return nullptr;
  if (const Skin* skin = skin_.empty() ? nullptr : data_->findSkin(skin_))
    if (auto* a = skin->find(slot, name)) return a;
  const Skin* fallback = data_->findSkin("default");
  return fallback ? fallback->find(slot, name) : nullptr;
}

void Skeleton::updateWorldTransform() {
  const Affine root = flipY ? Affine::scale(1, -1) : Affine{};
  for (auto& b : bones_) {
    // Affine::rotate turns clockwise in y-down units, which is anticlockwise in y-up ones.
    Affine local = Affine::translate(b.x, b.y) * Affine::rotate(b.rotation) * Affine::scale(b.scaleX, b.scaleY);
    // Parents come before children in the list, so the parent's world is already this step's. A
    // root at x 10 with a child at x 5, unrotated and unscaled, puts the child at 15.
    b.world = (b.data->parent < 0 ? root : bones_[b.data->parent].world) * local;
  }
  redraw();
}

void Skeleton::redraw() {
  // The children are taken out and inserted anew just when the order changed. images_ keeps them
  // alive while detached.
  if (drawOrder_ != drawnOrder_) {
    for (auto& image : images_) group_->detach(image.get());
    for (int slot : drawOrder_) group_->insert(images_[slot]);
    drawnOrder_ = drawOrder_;
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    const RegionAttachment* a = attachment(int(i));
    if (!a) {
      images_[i]->hide();
      continue;
    }
    // The region's top edge lies at +height/2 in rig units (y up), where the texture
    // starts: the extra y mirror puts the quad's first texture row there.
    Affine quad = bones_[slots_[i].data->bone].world * Affine::translate(a->x, a->y) * Affine::rotate(a->rotation) *
                  Affine::scale(a->scaleX, -a->scaleY);
    const TexturePtr& texture = a->page < int(data_->pages.size()) ? data_->pages[a->page].texture : nullptr;
    // The rectangle is centred on the attachment's origin: a width of 40 runs from -20 to 20.
    images_[i]->show(texture, quad, {-a->width / 2, -a->height / 2, a->width / 2, a->height / 2}, a->uv,
                     slots_[i].data->color);
  }
}

}  // namespace engine
