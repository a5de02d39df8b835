#include "game/jigsaw/puzzle_picture.h"

#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/save_image.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/textures.h"
#include "engine/gfx/variants.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"
#include "engine/store/number_text.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

double numberIn(const std::string& text, std::string_view field, const std::string& picture) {
  if (auto v = engine::parseNumber(text)) return *v;
  engine::logLine("jigsaw: picture " + engine::quoted(picture) + " has " + std::string(field) + " " +
                  engine::quoted(text) + ", not a number; 0 is used");
  return 0;
}

// A layer at its base file's own size, its top-left corner at (x, y).
void addLayer(engine::Group& g, const std::string& path, double x, double y) {
  auto layer = engine::Image::construct(&g, path);
  layer->anchorX = layer->anchorY = 0;
  layer->x = x, layer->y = y;
}

engine::Screen& screen() { return engine::App::current().service<engine::Screen>(); }

// Half the pixels on the largest displays: the file stays light, the pieces a little soft.
double keptPixelScale() { return screen().imageSuffix() == "-ipadhd" ? 0.5 : 1; }

std::string layerStamp(const std::string& path) {
  const engine::VariantChoice choice = engine::chooseVariant(path, screen().displayScale(), [](const std::string& p) {
    return engine::fileExists(engine::pathFor(p));
  });
  std::string line = path + " " + choice.path;
  std::error_code ec;
  const auto file = engine::pathFor(choice.path.empty() ? path : choice.path);
  const auto size = std::filesystem::file_size(file, ec);
  if (!ec) line += " " + std::to_string(size);
  const auto changed = std::filesystem::last_write_time(file, ec);
  if (!ec) line += " " + std::to_string(changed.time_since_epoch().count());
  return line + "\n";
}

// The file as last read, held until the frame is drawn: a board asks for it twenty times
// and more while it is built, and each read would decode the whole picture again.
struct LastRead {
  std::filesystem::path file;
  std::filesystem::file_time_type written;
  engine::TexturePtr texture;
};
// Per app, so that a texture never outlives the screen it was made for.
struct CacheReads {
  explicit CacheReads(engine::App&) {}
  LastRead kept;
  engine::Owner life;
};
LastRead& lastRead() { return engine::App::current().service<CacheReads>().kept; }

engine::TexturePtr readCacheFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  LastRead& kept = lastRead();
  if (!ec && kept.texture && kept.file == file && kept.written == written) return kept.texture;
  auto& app = engine::App::current();
  auto texture = app.service<engine::Textures>().file(file, screen().displayScale() * keptPixelScale());
  if (!texture || ec) return texture;
  const bool waiting = kept.texture != nullptr;
  kept = {file, written, texture};
  if (!waiting) app.afterFrame([] { lastRead() = {}; }, app.service<CacheReads>().life.token());
  return texture;
}

engine::ObjectPtr fromCache(const std::string& name, const std::string& stamp, double width, double height) {
  const auto file = engine::pathFor(name, engine::BaseDir::Temporary);
  if (!engine::fileExists(file)) return nullptr;
  // Without its stamp, or made from other layer files: composed anew.
  const auto stampFile = engine::pathFor(name + ".stamp", engine::BaseDir::Temporary);
  if (!engine::fileExists(stampFile)) return nullptr;
  const auto kept = engine::readTextFile(stampFile);
  if (!kept || *kept != stamp) return nullptr;
  // An unreadable file is logged by the loader, composed anew and written over.
  auto texture = readCacheFile(file);
  if (!texture) return nullptr;
  auto image = engine::Image::construct(nullptr, texture, width, height);
  image->anchorX = image->anchorY = 0;
  return image;
}

}  // namespace

engine::GroupPtr composePicture(const JigsawPicture& picture) {
  auto g = engine::Group::construct(nullptr);
  if (!engine::isPlainFileName(picture.name)) {
    engine::logLine("jigsaw: picture " + engine::quoted(picture.name) + " is not a plain name; nothing is drawn");
    return g;
  }
  auto bg = engine::Image::construct(g.get(), jigsawBackground(picture.name), kPictureWidth, kPictureHeight);
  bg->anchorX = bg->anchorY = 0;
  addLayer(*g, jigsawObject(picture.name), numberIn(picture.x, "x", picture.name), numberIn(picture.y, "y", picture.name));
  if (picture.topx)
    addLayer(*g, jigsawTopLayer(picture.name), numberIn(*picture.topx, "topx", picture.name),
             picture.topy ? numberIn(*picture.topy, "topy", picture.name) : 0);
  return g;
}

std::optional<std::string> pictureCacheName(std::string_view themeWord, std::string_view pictureName) {
  if (!engine::isPlainFileName(themeWord) || !engine::isPlainFileName(pictureName)) return std::nullopt;
  return std::string(themeWord) + "_" + std::string(pictureName) + ".png";
}

std::string pictureStamp(const JigsawPicture& picture) {
  std::string stamp = layerStamp(jigsawBackground(picture.name)) + layerStamp(jigsawObject(picture.name));
  if (picture.topx) stamp += layerStamp(jigsawTopLayer(picture.name));
  return stamp;
}

engine::ObjectPtr pictureAt(std::string_view themeWord, const JigsawPicture& picture, double width, double height,
                            PictureCache cache) {
  std::optional<std::string> name;
  if (cache == PictureCache::On) {
    name = pictureCacheName(themeWord, picture.name);
    if (!name && engine::isPlainFileName(picture.name))  // a name that is not plain is told of below
      engine::logLine("jigsaw: theme " + engine::quoted(std::string(themeWord)) + " and picture " +
                      engine::quoted(picture.name) + " name no file; the picture is not kept");
  }
  const std::string stamp = name ? pictureStamp(picture) : std::string();
  if (name)
    if (auto kept = fromCache(*name, stamp, width, height)) return kept;

  auto snapshot = engine::Snapshot::construct(nullptr, width, height);
  snapshot->anchorX = snapshot->anchorY = 0;
  snapshot->discardAfterRender = true;
  auto layers = composePicture(picture);
  snapshot->group().insert(layers);
  layers->xScale = width / kPictureWidth;
  layers->yScale = height / kPictureHeight;
  layers->x = -width / 2, layers->y = -height / 2;  // the group's origin is the snapshot's centre
  if (!snapshot->render()) return snapshot;
  if (name) {
    if (engine::saveImage(*snapshot, *name, engine::BaseDir::Temporary, keptPixelScale()))
      engine::writeTextAtomically(engine::pathFor(*name + ".stamp", engine::BaseDir::Temporary), stamp);
  }
  return snapshot;
}

}  // namespace game
