#include "game/letter_games/moving_shadows/glowing_silhouette.h"

#include <optional>

#include "engine/core/color.h"
#include "engine/display/snapshot.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using Layer = SilhouetteArt::Layer;
using engine::FillEffect;

// The layers' fill effects, in base units of the picture they blur.
const FillEffect kGlowAcross = FillEffect::horizontalBlur(10, 10000);
const FillEffect kGlowDown = FillEffect::verticalBlur(10, 100000);
const FillEffect kGlowLive = FillEffect::gaussianBlur(10, 10000, 10, 100000);
const FillEffect kTrailBlur = FillEffect::horizontalBlur(30, 140);
const FillEffect kRimMask = FillEffect::vignetteMask(0.5, 0.3);

std::shared_ptr<engine::Image> imageOf(engine::Group* parent, const Layer& layer) {
  auto image = engine::Image::construct(parent, layer.texture, layer.size.x, layer.size.y, layer.region);
  image->anchorX = image->anchorY = 0.5;
  if (layer.liveEffect) image->effect = layer.liveEffect;
  return image;
}

// `source` drawn once, centred, through `effect` into a picture of `size`.
std::optional<Layer> bake(const Layer& source, engine::Point size, std::optional<FillEffect> effect = std::nullopt) {
  auto snapshot = engine::Snapshot::construct(nullptr, size.x, size.y);
  auto image = imageOf(&snapshot->group(), source);
  if (effect) image->effect = std::make_shared<FillEffect>(*effect);
  if (!snapshot->render() || !snapshot->texture()) return std::nullopt;
  return Layer{snapshot->texture(), {0, 1, 1, 0}, size, nullptr};
}

Layer live(const Layer& body, const FillEffect& effect) {
  Layer layer = body;
  layer.liveEffect = std::make_shared<FillEffect>(effect);
  return layer;
}

}  // namespace

std::shared_ptr<SilhouetteArt> SilhouetteArt::make(const std::string& letterId, double globalScale) {
  const auto natural = letterNaturalSize(letterId);
  if (!natural) return nullptr;
  OutlinePicture outline = letterOutline(letterId, globalScale);
  auto art = std::make_shared<SilhouetteArt>();
  art->letterId = letterId;
  art->size = {kScale * natural->x, kScale * natural->y};
  if (outline) {
    art->body = {outline.texture, outline.region, art->size, nullptr};
  } else {
    // No outline could be made: the white silhouette itself serves.
    auto image = engine::Image::construct(nullptr, letterSilhouette(letterId));
    art->body = {image->texture(), {0, 0, 1, 1}, art->size, nullptr};
  }
  const engine::Point padded{art->size.x + 2 * kPadX, art->size.y + 2 * kPadY};
  const auto room = bake(art->body, padded);
  const auto across = room ? bake(*room, padded, kGlowAcross) : std::nullopt;
  const auto glow = across ? bake(*across, padded, kGlowDown) : std::nullopt;
  const auto trail = room ? bake(*room, padded, kTrailBlur) : std::nullopt;
  const auto rim = bake(art->body, art->size, kRimMask);
  art->glow = glow ? *glow : live(art->body, kGlowLive);
  art->trail = trail ? *trail : live(art->body, kTrailBlur);
  art->rim = rim ? *rim : live(art->body, kRimMask);
  return art;
}

std::shared_ptr<GlowingSilhouette> GlowingSilhouette::construct(std::shared_ptr<SilhouetteArt> art,
                                                                const std::string& bodyColour,
                                                                const std::string& rimColour) {
  auto s = std::make_shared<GlowingSilhouette>();
  s->art_ = std::move(art);
  s->objectname = s->art_->letterId;
  s->name = "silhouette " + s->objectname;
  s->glow = imageOf(s.get(), s->art_->glow);
  s->glow->blendMode = engine::BlendMode::Add;
  s->trail = imageOf(s.get(), s->art_->trail);
  s->trail->fill = engine::colorFromHex(kTrail).value_or(engine::Color{});
  s->trail->blendMode = engine::BlendMode::Multiply;
  s->trail->setAlpha(0.2);
  s->body = imageOf(s.get(), s->art_->body);
  s->body->fill = engine::colorFromHex(bodyColour).value_or(engine::Color{});
  s->rim = imageOf(s.get(), s->art_->rim);
  s->rim->fill = engine::colorFromHex(rimColour).value_or(engine::Color{});
  return s;
}

void GlowingSilhouette::setDirection(int d) { trail->x = 3.0 * d; }

}  // namespace game
