#include "game/letter_games/moving_shadows/silhouette_outline.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/save_image.h"
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/fill_effect.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/textures.h"
#include "engine/store/folders.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "game/services/theme_paths.h"

namespace game {

double outlineSide(double globalScale) { return 200 * globalScale; }

std::optional<std::string> outlineFileName(std::string_view letterId) {
  if (letterId.empty()) return std::nullopt;
  for (char c : letterId)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return std::nullopt;
  return "shadow_outline_" + std::string(letterId) + ".png";
}

OutlinePicture renderOutline(const std::string& letterId, double side) {
  auto fitted = fittedPlainImage(letterSilhouette(letterId), side, side);
  if (!fitted || !fitted->loaded()) return {};
  // Whole pixels, and the letter over every one of them: a pixel the letter's quad misses
  // would keep the plate, a white seam along the edge.
  const double ppu = engine::App::current().service<engine::Screen>().displayScale();
  auto whole = [ppu](double units) { return (std::max(1.0, std::floor(units * ppu)) - 1e-4) / ppu; };
  const double w = whole(fitted->width()), h = whole(fitted->height());
  fitted->setWidth(w);
  fitted->setHeight(h);
  auto snapshot = engine::Snapshot::construct(nullptr, w, h);
  snapshot->anchorX = snapshot->anchorY = 0;
  snapshot->discardAfterRender = true;
  // A white plate, then the letter over it in "dstAtop": the plate stays only where the
  // letter is opaque. Without the plate's image a white rectangle serves.
  const engine::Color white{1, 1, 1, 1};
  engine::ObjectPtr plate = engine::Image::construct(&snapshot->group(), movingShadowsImage("fill.png"), 1.5 * w, 1.5 * h);
  if (!std::static_pointer_cast<engine::Image>(plate)->loaded()) {
    plate->removeSelf();
    plate = engine::RectShape::construct(&snapshot->group(), 0, 0, 1.5 * w, 1.5 * h);
  }
  plate->anchorX = plate->anchorY = 0.5;
  plate->effect = std::make_shared<engine::FillEffect>(engine::FillEffect::radialGradient(white, white, 0.5, 0.5, 0, 1));
  snapshot->group().insert(fitted);
  fitted->anchorX = fitted->anchorY = 0.5;
  fitted->blendMode = engine::BlendMode::DstAtop;
  if (!snapshot->render()) return {};
  return {snapshot->texture(), {0, 1, 1, 0}, snapshot};
}

OutlinePicture letterOutline(const std::string& letterId, double globalScale) {
  const double side = outlineSide(globalScale);
  const auto name = outlineFileName(letterId);
  if (!name) {
    engine::logLine("moving shadows: the letter id \"" + letterId + "\" names no file; its outline is not kept");
    return renderOutline(letterId, side);
  }
  auto& app = engine::App::current();
  const std::filesystem::path file = engine::pathFor(*name, engine::BaseDir::Temporary);
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) {
    // An unreadable file is logged by the loader and replaced below.
    if (auto texture = app.service<engine::Textures>().file(file, app.service<engine::Screen>().displayScale()))
      return {texture};
  }
  OutlinePicture picture = renderOutline(letterId, side);
  if (picture.rendered) engine::saveImage(*picture.rendered, *name);  // logs its own failure
  return picture;
}

}  // namespace game
