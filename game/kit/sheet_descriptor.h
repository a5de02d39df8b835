#pragma once
// Sheet descriptors: the data unit beside a packed image that says where each frame lies
// and which number each frame name has. Loaded once per path and shared, so sequences
// injected by one module are seen by every later sprite of any module, until dropped.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/gfx/image_sheet.h"
#include "engine/store/json_value.h"

namespace game {

class SheetDescriptor {
 public:
  // The shared descriptor of a unit path ("Assets/Interface/ui"); nothing (with the data
  // units' console line) when the unit is missing or malformed.
  static std::shared_ptr<SheetDescriptor> load(std::string_view unitPath);
  // The next load reads the unit afresh, without injected sequences.
  static void drop(std::string_view unitPath);

  SheetDescriptor(const engine::JsonValue& unit, std::string origin);

  const engine::SheetLayout& getSheet() const { return sheet_; }
  // The number of a frame name (frames count from 1, aliases included); nothing for a
  // name the descriptor lacks.
  std::optional<int> getFrameIndex(std::string_view name) const;
  // Nothing until a module injects sequences.
  const std::optional<std::vector<engine::SpriteSequence>>& getSequenceData() const { return sequences_; }
  // Replaces what an earlier module injected, for every later sprite.
  void injectSpriteData(std::vector<engine::SpriteSequence> sequences) { sequences_ = std::move(sequences); }
  // The whole unit, for sheets with extras of their own (the mouth sheet).
  const engine::JsonValue& unit() const { return unit_; }
  const std::string& origin() const { return origin_; }

 private:
  engine::JsonValue unit_;
  std::string origin_;
  engine::SheetLayout sheet_;
  std::map<std::string, int, std::less<>> frameIndex_;
  std::optional<std::vector<engine::SpriteSequence>> sequences_;
};

using SheetDescriptorPtr = std::shared_ptr<SheetDescriptor>;

// A descriptor with the image sheet built from it once: what the kit's modules draw from.
struct KitSheet {
  SheetDescriptorPtr descriptor;
  engine::ImageSheetPtr sheet;
  // An image of a named frame, anchored top-left. An unknown name logs one line and gives
  // an empty image of no size, so layouts go on; without a descriptor (its loader said
  // so once) every image is empty, silently.
  std::shared_ptr<engine::Image> image(engine::Group* parent, std::string_view frame) const;
};

// The kit's sheets, built on first use and kept for the run (per app).
const KitSheet& kitSheet(std::string_view imagePath);  // "Assets/Interface/ui.png"
const KitSheet& interfaceSheet();                      // every button
const KitSheet& dialogSheet();                         // pause and completed dialogs
const KitSheet& effectsSheet();                        // "Assets/Fx/FX.png"
const KitSheet& secondEffectsSheet();                  // "Assets/Images/FX/FX.png"

}  // namespace game
