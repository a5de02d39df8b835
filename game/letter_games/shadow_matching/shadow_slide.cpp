/*
 * Builds a slide's pictures and drives the life of its silhouettes. A silhouette is built at its
 * item's place, then showTarget fades it in and, after a wait, hands over to blink, which calls
 * itself again at the end of a pulse. That loop has no count of its own: it runs until addTarget
 * cancels it or its owner or the slide goes. Calls naming an item the slide does not hold do
 * nothing.
 */
#include "game/letter_games/shadow_matching/shadow_slide.h"

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "game/kit/screen_area.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"
#include "game/services/theme_paths.h"

namespace game {
namespace {

using engine::Prop;

engine::Color black() { return engine::Color{0, 0, 0, 1}; }

}  // namespace

std::shared_ptr<Slide> Slide::construct(int number, bool showSilhouettes, engine::OwnerToken owner) {
  auto config = readShadowSlide(themeConfig(engine::App::current()).themeConf, number);
  if (!config) {
    engine::logLine("shadow matching: no slide " + std::to_string(number) + " in the theme; it shows nothing");
    // An empty configuration that keeps the name, so the caller still gets a slide that can be
    // inserted and fitted.
    config = ShadowSlideConfig{.slideName = shadowSlideName(number)};
  }
  return construct(*config, showSilhouettes, owner);
}

std::shared_ptr<Slide> Slide::construct(const ShadowSlideConfig& config, bool showSilhouettes, engine::OwnerToken owner) {
  auto s = std::make_shared<Slide>();
  s->name = "slide " + config.slideName;
  s->anchorX = s->anchorY = 0;
  s->owner_ = owner;
  // Starts without items; the loop below adds those whose picture loaded, so getConfig and
  // getItems name the same ones.
  s->config_ = ShadowSlideConfig{.slideName = config.slideName, .background = config.background};
  const std::string folder = shadowSlideFolder(config.slideName);
  if (config.background) {
    auto bg = engine::Image::construct(s.get(), folder + *config.background, kSlideWidth, kSlideHeight);
    bg->name = "slide background";
    bg->anchorX = bg->anchorY = 0;
    bg->x = bg->y = 0;
    s->background_ = bg;
  }
  for (const auto& item : config.items) {
    auto image = engine::Image::construct(s.get(), folder + item.name, item.w, item.h);
    if (!image->loaded()) {  // the image has said why
      image->removeSelf();
      continue;
    }
    image->name = "silhouette " + item.key;
    // The table's positions are top left corners, so the anchor starts there; blink moves it
    // later.
    image->anchorX = image->anchorY = 0;
    image->x = item.x, image->y = item.y;
    // Black multiplied at alpha 0.6 leaves 0.4 of what lies below: a background value of 200 shows
    // as 80.
    image->fill = black();
    image->blendMode = engine::BlendMode::Multiply;
    image->setAlpha(showSilhouettes ? kShadowAlpha : 0);
    s->config_.items.push_back(item);
    s->items_.push_back(item.key);
    s->silhouettes_[item.key] = {image};
  }
  return s;
}

Slide::Silhouette* Slide::find(const std::string& item) {
  auto it = silhouettes_.find(item);
  return it == silhouettes_.end() ? nullptr : &it->second;
}

std::shared_ptr<engine::Image> Slide::silhouette(const std::string& item) const {
  auto it = silhouettes_.find(item);
  return it == silhouettes_.end() ? nullptr : it->second.image;
}

void Slide::showTarget(const std::string& item) {
  Silhouette* s = find(item);
  if (!s) return;
  toFront(s->image.get());
  // The callback holds a handle and not the slide itself, so a waiting animation does not keep a
  // removed slide alive.
  engine::Handle<Slide> self(std::static_pointer_cast<Slide>(shared_from_this()));
  engine::playSequence(s->image, {.steps = {{.to = {{Prop::Alpha, kShadowAlpha}}, .time = kFadeInMs, .transition = "outExpo"},
                                            {.time = kPulseWaitMs}},  // a wait that changes nothing, so addTarget ends it
                                  .onComplete =
                                      [self, item](engine::DisplayObject&) {
                                        if (auto slide = self.lock()) slide->blink(item);
                                      },
                                  .owner = owner_});
}

void Slide::blink(const std::string& item) {
  Silhouette* s = find(item);
  if (!s) return;
  engine::Image& image = *s->image;
  // An image at x 100 and 80 wide moves its anchor to the middle and its x to 140, and so stays
  // where it was while the pulse can grow evenly on all sides. The flag keeps later pulses from
  // shifting it again.
  if (!s->centred) {  // about its centre from now on, without moving
    s->centred = true;
    image.anchorX = image.anchorY = 0.5;
    image.x += image.width() / 2;
    image.y += image.height() / 2;
  }
  // The second tint is delayed by the length of the first, so the two follow the growing and
  // shrinking halves of the sequence below.
  fromtocolor(image, kBlack, kPulseTint, kPulseHalfMs, 0, "outExpo");
  fromtocolor(image, kPulseTint, kBlack, kPulseHalfMs, kPulseHalfMs, "outExpo");
  engine::Handle<Slide> self(std::static_pointer_cast<Slide>(shared_from_this()));
  // Two halves of 1000 ms make one pulse. Both end values are the resting ones, scale 1 and alpha
  // 0.6, so the next pulse starts without a jump.
  engine::playSequence(
      s->image,
      {.steps = {{.to = {{Prop::XScale, kPulseScale}, {Prop::YScale, kPulseScale}, {Prop::Alpha, kPulseAlpha}},
                  .time = kPulseHalfMs,
                  .transition = "outExpo"},
                 {.to = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, kShadowAlpha}},
                  .time = kPulseHalfMs,
                  .transition = "outExpo"}},
       .onComplete =
           [self, item](engine::DisplayObject&) {
             if (auto slide = self.lock()) slide->blink(item);
           },
       .owner = owner_});
}

void Slide::addTarget(const std::string& item) {
  Silhouette* s = find(item);
  if (!s) return;
  // Cancelled before the values are reset, or a running step would write over them. The anchor is
  // left alone: once a pulse has run, x and y give the silhouette's centre and no longer its top
  // left corner.
  engine::tweens().cancel(*s->image);
  s->image->setAlpha(kShadowAlpha);
  s->image->fill = black();
  s->image->xScale = s->image->yScale = 1;
}

void Slide::hideTarget(const std::string& item) {
  // The silhouette stays in the map, so it can still be looked up by its key.
  if (Silhouette* s = find(item)) s->image->isVisible = false;
}

SlideFit Slide::fixSize() {
  auto& g = globals();
  const engine::Rect screen = actualContent();
  const SlideFit fit = fitSlide(g.aspect, g.aspectRatio, screen.width(), screen.height());
  fixSize(fit);
  return fit;
}

void Slide::fixSize(const SlideFit& fit) {
  xScale = yScale = fit.scale;
  x = fit.x, y = fit.y;
  if (background_) {
    // The background is a child of the slide, so its scale multiplies the slide's: 1.2 inside a
    // slide at 0.5 shows at 0.6. Its position is in slide units for the same reason.
    background_->xScale = background_->yScale = fit.backgroundScale;
    background_->x = fit.backgroundX, background_->y = fit.backgroundY;
  }
}

}  // namespace game
