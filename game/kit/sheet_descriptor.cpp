/*
 * Turns a packed image's data unit into a name-to-number index and a sheet layout, and caches the
 * results per app. `kitSheet` derives the unit path from the image path, loads the descriptor,
 * then builds the image sheet from its layout. `KitSheet::image` looks a frame name up in that
 * descriptor and draws the numbered frame. Descriptors and finished sheets sit in separate maps,
 * so dropping a descriptor leaves the sheets already built as they are.
 */
#include "game/kit/sheet_descriptor.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/store/data_units.h"
#include "engine/store/number_text.h"

namespace game {
namespace {

// Descriptors and kit sheets of one app: a test's fresh app starts with none.
struct SheetCache {
  explicit SheetCache(engine::App&) {}
  std::map<std::string, SheetDescriptorPtr, std::less<>> descriptors;
  std::map<std::string, KitSheet, std::less<>> sheets;
};

SheetCache& cache() { return engine::App::current().service<SheetCache>(); }

}  // namespace

// The members are initialised in declaration order, so the layout is parsed after `origin_` has
// taken its text.
SheetDescriptor::SheetDescriptor(const engine::JsonValue& unit, std::string origin)
    : unit_(unit), origin_(std::move(origin)), sheet_(engine::sheetLayoutFromJson(unit, origin_)) {
  if (!unit.is_object()) return;
  auto frames = unit.find("frames");
  if (frames != unit.end() && frames->is_array()) {
    // The number advances for nameless entries too, so it always matches the frame's position in
    // the array.
    int number = 1;
    for (const auto& f : *frames) {
      if (f.is_object() && f.contains("name") && f["name"].is_string())
        frameIndex_.emplace(f["name"].get<std::string>(), number);
      ++number;
    }
  }
  // Extra names for existing frames (the mouth sheet's letters).
  auto aliases = unit.find("aliases");
  // Without a frames array the count is 0, so every alias is refused and logged. With three
  // frames, an alias to 3 is accepted and one to 4 is not.
  const int count = frames != unit.end() && frames->is_array() ? int(frames->size()) : 0;
  if (aliases != unit.end() && aliases->is_object())
    for (const auto& [name, number] : aliases->items()) {
      auto frame = number.is_number() ? engine::wholeIntWithin(number.get<double>(), 1, count) : std::nullopt;
      // `emplace` keeps an existing entry, so an alias can't redirect a real frame name, and the
      // first of two equal names wins.
      if (frame)
        frameIndex_.emplace(name, *frame);
      else
        engine::logLine("kit: " + origin_ + ": alias " + engine::quoted(name) + " names no frame");
    }
}

std::optional<int> SheetDescriptor::getFrameIndex(std::string_view name) const {
  auto it = frameIndex_.find(name);
  if (it == frameIndex_.end()) return std::nullopt;
  return it->second;
}

SheetDescriptorPtr SheetDescriptor::load(std::string_view unitPath) {
  auto& descriptors = cache().descriptors;
  if (auto it = descriptors.find(unitPath); it != descriptors.end()) return it->second;
  engine::DataUnit unit = engine::App::current().service<engine::DataUnits>().load(unitPath);
  // A failure is not cached here, so a later call asks the data units again.
  if (!unit) return nullptr;
  auto d = std::make_shared<SheetDescriptor>(*unit, std::string(unitPath));
  descriptors.emplace(std::string(unitPath), d);
  return d;
}

// Both caches must forget the unit, or the next load would get old data back. Holders of the
// former descriptor keep it alive.
void SheetDescriptor::drop(std::string_view unitPath) {
  auto& descriptors = cache().descriptors;
  if (auto it = descriptors.find(unitPath); it != descriptors.end()) descriptors.erase(it);
  engine::App::current().service<engine::DataUnits>().drop(unitPath);
}

std::shared_ptr<engine::Image> KitSheet::image(engine::Group* parent, std::string_view frame) const {
  std::optional<int> number = descriptor ? descriptor->getFrameIndex(frame) : std::nullopt;
  std::shared_ptr<engine::Image> img;
  if (number && sheet) {
    img = engine::Image::construct(parent, sheet, *number);
  } else {
    // A missing descriptor was reported once, by its loader.
    if (descriptor) engine::logLine("kit: no frame \"" + std::string(frame) + "\" in " + descriptor->origin());
    img = engine::Image::construct(parent, engine::TexturePtr{}, 0, 0);
  }
  img->anchorX = 0, img->anchorY = 0;
  return img;
}

// A sheet is cached even when its descriptor failed to load, so later calls return that same
// result without another attempt. The reference stays valid as more sheets are added, because map
// insertion doesn't move entries.
const KitSheet& kitSheet(std::string_view imagePath) {
  auto& sheets = cache().sheets;
  if (auto it = sheets.find(imagePath); it != sheets.end()) return it->second;
  std::string path(imagePath);
  // "Assets/Interface/ui.png" gives the unit path "Assets/Interface/ui"; a path without that
  // ending is used whole.
  std::string unitPath = path.ends_with(".png") ? path.substr(0, path.size() - 4) : path;
  KitSheet k;
  k.descriptor = SheetDescriptor::load(unitPath);
  k.sheet = engine::ImageSheet::load(path, k.descriptor ? k.descriptor->getSheet() : engine::SheetLayout{});
  return sheets.emplace(path, std::move(k)).first->second;
}

const KitSheet& interfaceSheet() { return kitSheet("Assets/Interface/ui.png"); }
const KitSheet& dialogSheet() { return kitSheet("Assets/Interface/GameDialogs.png"); }
const KitSheet& effectsSheet() { return kitSheet("Assets/Fx/FX.png"); }
const KitSheet& secondEffectsSheet() { return kitSheet("Assets/Images/FX/FX.png"); }

}  // namespace game
