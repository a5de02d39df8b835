#pragma once
// A rig as read from its files: setup pose, skins and animations. Shared, never changed
// after loading; Skeleton and AnimationState hold the per-instance state.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/curve.h"

namespace engine {

// Units are the file's times the load scale; y grows upwards, angles turn anticlockwise.
struct BoneData {
  std::string name;
  int parent = -1;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty: none
  Color color;
};

// A textured rectangle centred on its offset from the slot's bone.
struct RegionAttachment {
  std::string region;
  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
  int page = 0;
  Rect uv{0, 0, 1, 1};
};

struct Skin {
  std::string name;
  std::map<std::pair<int, std::string>, RegionAttachment> attachments;  // (slot, name)
  const RegionAttachment* find(int slot, const std::string& name) const;
};

struct SkeletonEvent {
  std::string name;
  double time = 0;  // within its animation, seconds
  int intValue = 0;
  double floatValue = 0;
  std::string stringValue;
};

template <class V>
struct Keyframe {
  double time = 0;
  V value{};
  Curve curve;
};

struct BoneTimelines {
  int bone = 0;
  std::vector<Keyframe<Point>> translate;  // added to the setup position
  std::vector<Keyframe<double>> rotate;    // added to the setup angle
  std::vector<Keyframe<Point>> scale;      // multiplies the setup scale
};

struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<std::string>> attachment;  // empty name: nothing shown
};

struct Animation {
  std::string name;
  double duration = 0;  // seconds
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimeline> slots;
  std::vector<Keyframe<std::vector<int>>> drawOrder;  // slot indices, back to front
  std::vector<SkeletonEvent> events;                  // by time
};

struct SkeletonData {
  std::string name;
  std::vector<BoneData> bones;  // parents before children
  std::vector<SlotData> slots;  // setup draw order, back to front
  std::vector<Skin> skins;      // "default" first when present
  std::vector<Animation> animations;
  std::map<std::string, SkeletonEvent> events;  // declared events with their default values
  std::vector<AtlasPage> pages;                 // textures of the attachments' pages

  int findBone(std::string_view name) const;
  int findSlot(std::string_view name) const;
  const Skin* findSkin(std::string_view name) const;
  const Animation* findAnimation(std::string_view name) const;
};

// Reads a skeleton file against its atlas; positions and sizes are multiplied by `scale`.
// A malformed file answers null and says why in `error`.
std::shared_ptr<SkeletonData> parseSkeletonJson(std::string_view text, const Atlas& atlas, double scale,
                                                std::string* error);

}  // namespace engine
