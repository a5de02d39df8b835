#include "game/letter_games/moving_shadows/glowing_silhouette.h"

#include <cmath>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/color.h"
#include "engine/display/save_image.h"
#include "engine/display/snapshot.h"
#include "engine/gfx/screen.h"
#include "game/letter_games/moving_shadows/silhouette_composite.h"
#include "game/letter_games/moving_shadows/tray_letter.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using Layer = SilhouetteArt::Layer;
using engine::FillEffect;

// The layers' fill effects, in base units of the picture they blur: the glow's Gaussian
// blur taken in two passes, so each pass spreads its taps along one axis only.
const FillEffect kGlowAcross = FillEffect::horizontalBlur(10, 10000);
const FillEffect kGlowDown = FillEffect::verticalBlur(10, 100000);
const FillEffect kTrailBlur = FillEffect::horizontalBlur(30, 140);
const FillEffect kRimMask = FillEffect::vignetteMask(0.5, 0.3);

const engine::Color kWhite{1, 1, 1, 1};

engine::Color colour(const std::string& hex) { return engine::colorFromHex(hex).value_or(kWhite); }

std::shared_ptr<engine::Image> imageOf(engine::Group* parent, const Layer& layer) {
  auto image = engine::Image::construct(parent, layer.texture, layer.size.x, layer.size.y, layer.region);
  image->anchorX = image->anchorY = 0.5;
  image->fill = layer.tint;
  return image;
}

// `source` drawn once, centred at its own size, through `effect` into a picture of `size`.
std::optional<Layer> bake(const Layer& source, engine::Point size, std::optional<FillEffect> effect = std::nullopt) {
  auto snapshot = engine::Snapshot::construct(nullptr, size.x, size.y);
  auto image = imageOf(&snapshot->group(), source);
  if (effect) image->effect = std::make_shared<FillEffect>(*effect);
  if (!snapshot->render() || !snapshot->texture()) return std::nullopt;
  return Layer{snapshot->texture(), {0, 1, 1, 0}, size, kWhite};
}

// The coverage of a white layer: its pixels' alpha, on the grid `renderPixels` draws it on.
std::optional<std::vector<float>> coverage(const Layer& layer, int& width, int& height) {
  auto image = imageOf(nullptr, layer);
  image->anchorX = image->anchorY = 0;
  const auto pixels = engine::renderPixels(*image, "silhouette layer");
  if (!pixels) return std::nullopt;
  width = pixels->width, height = pixels->height;
  std::vector<float> out(size_t(width) * size_t(height));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(pixels->rgba[4 * i + 3]) / 255.f;
  return out;
}

// Both directions' pictures from the four layers; nothing when a layer could not be read.
bool flatten(SilhouetteArt& art, const SilhouetteColours& colours, engine::Point padded) {
  SilhouetteLayers layers;
  int w = 0, h = 0;
  const auto glow = coverage(art.glow, w, h), trail = coverage(art.trail, w, h), body = coverage(art.body, w, h),
             rim = coverage(art.rim, w, h);
  if (!glow || !trail || !body || !rim) return false;
  layers = {w, h, *glow, *trail, *body, *rim};
  const double ppu = engine::App::current().service<engine::Screen>().displayScale();
  const int shift = int(std::lround(SilhouetteArt::kTrailShift * ppu));
  for (int d : {-1, 1}) {
    auto texture = engine::Texture::fromPremultiplied(w, h, ppu, compositeSilhouette(layers, colours, d * shift),
                                                      "glowing silhouette");
    if (!texture) return false;
    // The grid holds the padded box at its top left: the picture's region shows just that.
    art.pictures[d < 0 ? 0 : 1] = {texture, {0, 0, padded.x * ppu / w, padded.y * ppu / h}, padded, kWhite};
  }
  return true;
}

}  // namespace

std::shared_ptr<SilhouetteArt> SilhouetteArt::make(const std::string& letterId, double globalScale,
                                                   const std::string& bodyColour, const std::string& rimColour) {
  const auto natural = letterNaturalSize(letterId);
  if (!natural) return nullptr;
  auto art = std::make_shared<SilhouetteArt>();
  art->letterId = letterId;
  art->size = {kScale * natural->x, kScale * natural->y};
  OutlinePicture outline = letterOutline(letterId, globalScale);
  Layer plain{outline.texture, outline.region, art->size, kWhite};
  if (!outline) {
    // No outline could be made: the white silhouette itself serves.
    plain.texture = engine::Image::construct(nullptr, letterSilhouette(letterId))->texture();
    plain.region = {0, 0, 1, 1};
  }
  art->outline = plain;
  const engine::Point padded{art->size.x + 2 * kPadX, art->size.y + 2 * kPadY};
  const auto body = bake(plain, padded);
  const auto across = body ? bake(*body, padded, kGlowAcross) : std::nullopt;
  const auto glow = across ? bake(*across, padded, kGlowDown) : std::nullopt;
  const auto trail = body ? bake(*body, padded, kTrailBlur) : std::nullopt;
  const auto rim = bake(plain, padded, kRimMask);
  const SilhouetteColours colours{colour(bodyColour), colour(rimColour), colour(kTrail)};
  if (body && glow && trail && rim) {
    art->body = *body, art->glow = *glow, art->trail = *trail, art->rim = *rim;
    if (flatten(*art, colours, padded)) return art;
  }
  // Nothing could be rendered (the loader or the snapshot has said why): the plain body.
  plain.tint = colours.body;
  art->body = plain;
  art->pictures = {plain, plain};
  return art;
}

std::shared_ptr<GlowingSilhouette> GlowingSilhouette::construct(std::shared_ptr<SilhouetteArt> art) {
  auto s = std::make_shared<GlowingSilhouette>();
  s->art_ = std::move(art);
  s->objectname = s->art_->letterId;
  s->name = "silhouette " + s->objectname;
  s->toRight_ = imageOf(s.get(), s->art_->pictures[0]);
  s->toLeft_ = imageOf(s.get(), s->art_->pictures[1]);
  s->setDirection(1);
  return s;
}

void GlowingSilhouette::setDirection(int d) {
  direction_ = d < 0 ? -1 : 1;
  toRight_->isVisible = direction_ < 0;
  toLeft_->isVisible = direction_ > 0;
}

}  // namespace game
