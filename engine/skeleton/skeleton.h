#pragma once
// One posed instance of a rig: bone poses, slot attachments, draw order and the skin,
// drawn into a display group (one child per slot, in draw order).
//
// Bone world transforms map bone units to the group's units. Rig data has y upwards;
// with flipY the skeleton is mirrored vertically so it stands upright on screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/object.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/slot_image.h"

namespace engine {

struct Bone {
  const BoneData* data;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
  Affine world;                                               // after updateWorldTransform

  double worldX() const { return world.tx; }
  double worldY() const { return world.ty; }
  // Angle of the bone's x axis in the group's units, degrees (clockwise on screen when
  // flipped, anticlockwise in rig units otherwise).
  double worldRotation() const;
};

struct Slot {
  const SlotData* data;
  std::string attachment;  // empty: nothing drawn
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const GroupPtr& group() const { return group_; }

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  Bone* findBone(std::string_view name);
  std::vector<Slot>& slots() { return slots_; }
  Slot* findSlot(std::string_view name);
  // Slot indices, back to front.
  std::vector<int>& drawOrder() { return drawOrder_; }

  bool flipY = false;

  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();

  // Attachments are looked up in the skin, then in "default". An unknown skin logs one
  // line and keeps the current one.
  bool setSkin(const std::string& name);
  const std::string& skin() const { return skin_; }
  // The attachment a slot shows now, or null.
  const RegionAttachment* attachment(int slot) const;

  // Composes the bone transforms from the local poses and redraws the group.
  void updateWorldTransform();

 private:
  void redraw();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_, drawnOrder_;
  std::string skin_;
  GroupPtr group_;
  std::vector<std::shared_ptr<SlotImage>> images_;
};

}  // namespace engine
