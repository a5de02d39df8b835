#pragma once
// A lidded box of the memory game: the open box's inside at the back, the content (a
// letter wearing its face) centred in front of it, and the lid over the box front. The
// lid folds away to the left to open and comes back to close.
#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/display/object.h"
#include "engine/gfx/texture.h"

namespace game {

class Face;

// The two box pictures, read once per grid. A missing one draws as a plain stand-in.
struct BoxArt {
  static constexpr const char* kBottom = "Assets/Interface/box-bottom.png";
  static constexpr const char* kLid = "Assets/Interface/box-top.png";
  engine::TexturePtr bottom, lid;
  static BoxArt load();
};

class MemoryBox : public engine::Group {
 public:
  static constexpr double kBottomWidth = 120.6, kBottomHeight = 148.4;
  static constexpr double kLidWidth = 120.6, kLidHeight = 150.4;
  static constexpr double kFoldMs = 750, kLidFadeInMs = 250;
  // The lid's right-hand corners (bottom right, top right) swing up and in as it folds.
  static constexpr double kFoldCorner = -30, kFoldScale = 0.1;

  // The content is centred in the bottom; the box's tweens belong to `owner`.
  static std::shared_ptr<MemoryBox> constructBox(const engine::GroupPtr& content, const BoxArt& art,
                                                 engine::OwnerToken owner = {});

  // The lid folds away to the left (and the box comes to the front of its group).
  void open();
  // The lid comes back over the box front.
  void close();

  engine::GroupPtr image;  // the content
  std::shared_ptr<Face> face;
  int cIndex = 0;    // the slot the box stands in now, from 1
  std::string data;  // the letter id
  int position = 0;  // the letter's alphabet position, the stem of its spoken name
  bool matched = false;
  engine::ObjectPtr bottom, lid;

 private:
  engine::OwnerToken owner_;
};

using MemoryBoxPtr = std::shared_ptr<MemoryBox>;

}  // namespace game
