// The skeleton file reader: JSON in the layout FORMAT.md gives, checked as it is read.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/skeleton/skeleton_data.h"
#include "engine/store/number_text.h"

namespace engine {
namespace {

using nlohmann::json;

// Reports a file that is valid JSON but breaks a rule of the rig. It can be thrown from deep
// inside the readers; parseSkeletonJson catches it and passes its text on as the error.
struct BadRig : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every number of a rig (positions, angles, scales, times) lies well within this: a
// larger one is a broken file, and stays out of the sums and products the pose makes.
constexpr double kMaxNumber = 1e6;

double checked(const json& value, const char* key) {
  if (!value.is_number()) throw BadRig(std::string("\"") + key + "\" is not a number");
  double v = value.get<double>();
  // Written as "not within" so that a NaN, which fails every comparison, would be rejected too.
  if (!(std::abs(v) <= kMaxNumber)) throw BadRig(std::string("\"") + key + "\" is out of range");
  return v;
}

// The fallback applies to a missing key. A key that is present but null is an error here, unlike
// in text(). nlohmann's find also reports "not found" on a value that is not an object, so such a
// value yields the fallback.
double number(const json& o, const char* key, double fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  return checked(*it, key);
}

int whole(const json& o, const char* key, int fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  // checked() has already limited the size, so this step is left to settle whether the number can
  // be given as an int.
  auto n = intWithin(checked(*it, key), -int(kMaxNumber), int(kMaxNumber));
  if (!n) throw BadRig(std::string("\"") + key + "\" is out of range");
  return *n;
}

// Null counts as missing. In an attachment key this makes a null name the empty string, which
// shows nothing in the slot.
std::string text(const json& o, const char* key, const std::string& fallback = "") {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return fallback;
  if (!it->is_string()) throw BadRig(std::string("\"") + key + "\" is not a string");
  return it->get<std::string>();
}

// Answers a reference, either into `o` or to a static empty value, so the callers' loops run over
// something that outlives the call. A missing key gives an empty list or object and the loop
// simply does nothing. `type` is expected to be array or object.
const json& member(const json& o, const char* key, json::value_t type) {
  static const json emptyObject = json::object(), emptyArray = json::array();
  auto it = o.find(key);
  if (it == o.end()) return type == json::value_t::array ? emptyArray : emptyObject;
  if (it->type() != type)
    throw BadRig(std::string("\"") + key + "\" is not " + (type == json::value_t::array ? "a list" : "an object"));
  return *it;
}

Color color(const std::string& hex) {
  // The digits are checked first because stoi alone would accept a sign or stop early at a bad
  // character.
  if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw BadRig("colour \"" + hex + "\" is not RRGGBB or RRGGBBAA");
  // "ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1 as there is no fourth
  // pair.
  auto channel = [&](size_t i) { return float(std::stoi(hex.substr(i, 2), nullptr, 16) / 255.0); };
  return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
}

Curve curve(const json& key) {
  Curve c;
  auto it = key.find("curve");
  if (it == key.end() || (it->is_string() && *it == "linear")) return c;
  if (it->is_string() && *it == "stepped") {
    c.kind = Curve::Kind::Stepped;
    return c;
  }
  if (it->is_array() && it->size() == 4) {
    c.kind = Curve::Kind::Bezier;
    // The x controls are held to 0..1 because the bisection in Curve::apply needs x to rise with
    // t. The y controls are left free so a curve can overshoot: with x controls 0 and 1 and both y
    // controls 1.5, half the time gives 1.25.
    c.cx1 = std::clamp(checked((*it)[0], "curve"), 0.0, 1.0);
    c.cy1 = checked((*it)[1], "curve");
    c.cx2 = std::clamp(checked((*it)[2], "curve"), 0.0, 1.0);
    c.cy2 = checked((*it)[3], "curve");
    return c;
  }
  throw BadRig("a curve is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

// Keys sorted by time; the animation lasts at least until its last key.
template <class V, class Read>
std::vector<Keyframe<V>> keys(const json& list, double& duration, Read read) {
  if (!list.is_array()) throw BadRig("a timeline is not a list");
  std::vector<Keyframe<V>> out;
  for (auto& k : list) {
    if (!k.is_object()) throw BadRig("a keyframe is not an object");
    Keyframe<V> key{number(k, "time", 0), read(k), curve(k)};
    if (key.time < 0) throw BadRig("a keyframe has a negative time");
    // `duration` is shared by the timelines of an animation, so it ends up as the latest key time
    // among them.
    duration = std::max(duration, key.time);
    out.push_back(std::move(key));
  }
  // Sorting is needed by the binary searches in sampling, and it is stable so that keys at the
  // same time keep their file order. With keys at 0, 0.5 and 0.5, the value moves towards the
  // second key and jumps to the third at 0.5.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return out;
}

// Needs the bones, slots and events of `data` to be read already. Names are turned into indices
// here, so sampling does no name lookup, and an unknown name fails the load.
Animation readAnimation(const std::string& name, const json& a, const SkeletonData& data, double scale) {
  if (!a.is_object()) throw BadRig("animation \"" + name + "\" is not an object");
  Animation anim;
  anim.name = name;
  double last = 0;
  for (auto& [boneName, t] : member(a, "bones", json::value_t::object).items()) {
    BoneTimelines tl;
    tl.bone = data.findBone(boneName);
    if (tl.bone < 0) throw BadRig("animation \"" + name + "\" moves unknown bone \"" + boneName + "\"");
    // Offsets take the load scale; angles and scale factors below do not, as they have no unit of
    // length. A missing scale component defaults to 1, which leaves the setup factor unchanged, as
    // 0 does for an offset.
    tl.translate = keys<Point>(member(t, "translate", json::value_t::array), last, [&](const json& k) {
      return Point{number(k, "x", 0) * scale, number(k, "y", 0) * scale};
    });
    tl.rotate = keys<double>(member(t, "rotate", json::value_t::array), last,
                             [&](const json& k) { return number(k, "angle", 0); });
    tl.scale = keys<Point>(member(t, "scale", json::value_t::array), last,
                           [&](const json& k) { return Point{number(k, "x", 1), number(k, "y", 1)}; });
    anim.bones.push_back(std::move(tl));
  }
  for (auto& [slotName, t] : member(a, "slots", json::value_t::object).items()) {
    SlotTimeline tl;
    tl.slot = data.findSlot(slotName);
    if (tl.slot < 0) throw BadRig("animation \"" + name + "\" changes unknown slot \"" + slotName + "\"");
    tl.attachment = keys<std::string>(member(t, "attachment", json::value_t::array), last,
                                      [&](const json& k) { return text(k, "name"); });
    anim.slots.push_back(std::move(tl));
  }
  anim.drawOrder = keys<std::vector<int>>(member(a, "drawOrder", json::value_t::array), last, [&](const json& k) {
    // Builds a complete order, as Skeleton::redraw inserts just the slots it lists. With slots a,
    // b, c, d and a key listing c, a the result is 2, 0, 1, 3. An empty list gives the setup
    // order.
    std::vector<int> order;
    for (auto& s : member(k, "order", json::value_t::array)) {
      // An entry that is not a string becomes -1 and fails like an unknown slot.
      int slot = s.is_string() ? data.findSlot(s.get<std::string>()) : -1;
      if (slot < 0 || std::find(order.begin(), order.end(), slot) != order.end())
        throw BadRig("animation \"" + name + "\" has a draw order with an unknown or repeated slot");
      order.push_back(slot);
    }
    // Slots the key leaves out keep their setup order after the ones it lists.
    for (int i = 0; i < int(data.slots.size()); ++i)
      if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    return order;
  });
  // Events are read as keyframes to get the same time check and sorting, and to count towards the
  // duration; the curve is dropped afterwards.
  for (auto& k : keys<SkeletonEvent>(member(a, "events", json::value_t::array), last, [&](const json& k) {
         std::string eventName = text(k, "name");
         auto declared = data.events.find(eventName);
         if (eventName.empty() || declared == data.events.end())
           throw BadRig("animation \"" + name + "\" raises undeclared event \"" + eventName + "\"");
         // Starts from the declared defaults and replaces what the key gives: with a declared int
         // of 5, a key without "int" raises 5 and one with "int" 7 raises 7.
         SkeletonEvent e = declared->second;
         e.intValue = whole(k, "int", e.intValue);
         e.floatValue = number(k, "float", e.floatValue);
         e.stringValue = text(k, "string", e.stringValue);
         return e;
       })) {
    // The declared event carries time 0, so the key's time has to be copied in; AnimationState
    // compares against this field.
    k.value.time = k.time;
    anim.events.push_back(std::move(k.value));
  }
  // A duration in the file takes the place of the last key's time even when it is shorter. With a
  // last key at 2 and a duration of 1.5, playback ends or loops at 1.5, and events after that are
  // not raised.
  anim.duration = number(a, "duration", last);
  if (anim.duration < 0) throw BadRig("animation \"" + name + "\" has a negative duration");
  return anim;
}

// The sections are read in the order of their dependencies: slots name bones, skins name slots,
// and animations name bones, slots and events. Moving one ahead of what it refers to would make
// valid names fail as unknown.
void readSkeleton(SkeletonData& data, const json& root, const Atlas& atlas, double scale) {
  if (!root.is_object()) throw BadRig("the file is not a JSON object");
  data.name = text(member(root, "skeleton", json::value_t::object), "name");
  for (auto& b : member(root, "bones", json::value_t::array)) {
    BoneData bone;
    bone.name = text(b, "name");
    if (bone.name.empty() || data.findBone(bone.name) >= 0) throw BadRig("a bone has no name or a repeated one");
    std::string parent = text(b, "parent");
    // The search covers just the bones read so far. That enforces parents before children, which
    // updateWorldTransform relies on, and rules out cycles and a bone being its own parent. An
    // empty parent marks a root.
    bone.parent = parent.empty() ? -1 : data.findBone(parent);
    if (!parent.empty() && bone.parent < 0)
      throw BadRig("bone \"" + bone.name + "\" comes before its parent \"" + parent + "\"");
    // Positions and lengths take the load scale here, as do translate keys and attachment offsets
    // and sizes, so the rig keeps its proportions. Scaling the factors as well would apply it
    // twice.
    bone.x = number(b, "x", 0) * scale;
    bone.y = number(b, "y", 0) * scale;
    bone.rotation = number(b, "rotation", 0);
    bone.scaleX = number(b, "scaleX", 1);
    bone.scaleY = number(b, "scaleY", 1);
    bone.length = number(b, "length", 0) * scale;
    data.bones.push_back(std::move(bone));
  }
  if (data.bones.empty()) throw BadRig("the skeleton has no bones");
  for (auto& s : member(root, "slots", json::value_t::array)) {
    SlotData slot;
    slot.name = text(s, "name");
    if (slot.name.empty() || data.findSlot(slot.name) >= 0) throw BadRig("a slot has no name or a repeated one");
    // A missing "bone" reads as an empty name, which no bone has, so it is reported as unknown.
    slot.bone = data.findBone(text(s, "bone"));
    if (slot.bone < 0) throw BadRig("slot \"" + slot.name + "\" hangs on an unknown bone");
    slot.attachment = text(s, "attachment");
    // Without a colour the slot is opaque white.
    slot.color = color(text(s, "color", "ffffffff"));
    data.slots.push_back(std::move(slot));
  }
  const json& skins = member(root, "skins", json::value_t::object);
  std::vector<std::string> skinNames;
  for (auto& [name, _] : skins.items()) skinNames.push_back(name);
  // nlohmann's json hands out object members sorted by name, not in file order, so "default" has
  // to be moved to the front. The other skins keep their sorted order.
  std::stable_partition(skinNames.begin(), skinNames.end(), [](auto& n) { return n == "default"; });
  for (auto& skinName : skinNames) {
    Skin skin;
    skin.name = skinName;
    for (auto& [slotName, attachments] : member(skins, skinName.c_str(), json::value_t::object).items()) {
      int slot = data.findSlot(slotName);
      if (slot < 0) throw BadRig("skin \"" + skinName + "\" dresses unknown slot \"" + slotName + "\"");
      if (!attachments.is_object()) throw BadRig("skin \"" + skinName + "\" slot \"" + slotName + "\" is not an object");
      for (auto& [attachmentName, a] : attachments.items()) {
        if (!a.is_object()) throw BadRig("attachment \"" + attachmentName + "\" is not an object");
        RegionAttachment r;
        // The region's name defaults to the attachment's, so "region" is needed just where the two
        // differ.
        r.region = text(a, "region", attachmentName);
        const AtlasRegion* region = atlas.find(r.region);
        if (!region) throw BadRig("attachment \"" + attachmentName + "\" needs region \"" + r.region + "\", not in the atlas");
        r.x = number(a, "x", 0) * scale;
        r.y = number(a, "y", 0) * scale;
        r.rotation = number(a, "rotation", 0);
        r.scaleX = number(a, "scaleX", 1);
        r.scaleY = number(a, "scaleY", 1);
        // Without a size in the file the region's pixels are used, and the scale applies in both
        // cases: 100 pixels at scale 0.75 give a width of 75.
        r.width = number(a, "width", region->width) * scale;
        r.height = number(a, "height", region->height) * scale;
        r.page = region->page;
        r.uv = atlas.uv(*region);
        // The slot is part of the key, so two slots can use the same attachment name for different
        // images.
        skin.attachments[{slot, attachmentName}] = r;
      }
    }
    data.skins.push_back(std::move(skin));
  }
  for (auto& [name, e] : member(root, "events", json::value_t::object).items()) {
    if (!e.is_object()) throw BadRig("event \"" + name + "\" is not an object");
    // The time stays 0 in a declaration; readAnimation sets it for each key that raises the event.
    data.events[name] = SkeletonEvent{name, 0, whole(e, "int", 0), number(e, "float", 0), text(e, "string")};
  }
  for (auto& [name, a] : member(root, "animations", json::value_t::object).items())
    data.animations.push_back(readAnimation(name, a, data, scale));
  // The pages are copied whole and in order, so the page indices stored in the attachments stay
  // valid, and textures already set on them come along.
  data.pages = atlas.pages;
}

}  // namespace

// Null means this skin has nothing for the pair; Skeleton::attachment then tries the "default"
// skin.
const RegionAttachment* Skin::find(int slot, const std::string& name) const {
  auto it = attachments.find({slot, name});
  return it == attachments.end() ? nullptr : &it->second;
}

// Answers -1 when there is no such bone. While a file is being read this searches the bones so
// far, which the checks for repeats and parents depend on.
int SkeletonData::findBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return int(i);
  return -1;
}

// Answers -1 for an unknown slot; otherwise the index also serves for the slots and images of a
// Skeleton.
int SkeletonData::findSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return int(i);
  return -1;
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
  for (auto& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

// Track entries keep the returned pointer while they play, so `animations` must not change once
// playback has begun.
const Animation* SkeletonData::findAnimation(std::string_view name) const {
  for (auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

std::shared_ptr<SkeletonData> parseSkeletonJson(std::string_view text, const Atlas& atlas, double scale,
                                                std::string* error) {
  // Filled in place and handed out just when the whole file was accepted; on an exception the
  // half-read data is dropped.
  auto data = std::make_shared<SkeletonData>();
  try {
    readSkeleton(*data, json::parse(text), atlas, scale);
  } catch (const std::exception& e) {  // BadRig and nlohmann's parse and type errors
    // `error` is written on failure alone, so a caller's string keeps its content on success.
    if (error) *error = e.what();
    return nullptr;
  }
  return data;
}

}  // namespace engine
