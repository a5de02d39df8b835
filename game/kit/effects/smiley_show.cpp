/*
 * Plays a fixed show of four images in the caller's holder: a smiley and its glow grow while two
 * sets of rays turn behind them. All four tweens start together, and later stages are chained from
 * completion callbacks. onSmile comes after 750 ms, onCheer after 1750 and onEnd after 2800. The
 * images stay in the holder afterwards, and the returned struct gives access to them.
 */
#include "game/kit/effects/smiley_show.h"

#include "engine/anim/tweens.h"

namespace game {

namespace {

using engine::Prop;

engine::TweenParams step(double ms, std::vector<engine::PropTarget> props, const char* easing,
                         std::function<void(engine::DisplayObject&)> then = {}) {
  return {.props = std::move(props), .time = ms, .transition = easing, .onComplete = std::move(then)};
}

std::shared_ptr<engine::Image> image(engine::Group& holder, const std::string& path, double w, double h,
                                     engine::Point centre) {
  auto img = engine::Image::construct(&holder, path, w, h);
  img->anchorX = img->anchorY = 0.5;
  img->x = centre.x;
  img->y = centre.y;
  // Everything starts unseen, and the tweens bring it in.
  img->setAlpha(0);
  return img;
}

}  // namespace

SmileyShow playSmileyShow(engine::Group& holder, const SmileyShowStyle& style) {
  SmileyShow s;
  // The rays are made first and the glow last, each added to the holder in that order.
  for (auto* rays : {&s.raysA, &s.raysB}) {
    *rays = image(holder, style.rays, style.raysSize, style.raysSize, style.centre);
    (*rays)->xScale = (*rays)->yScale = 2;
    (*rays)->blendMode = engine::BlendMode::Add;
  }
  s.smiley = image(holder, style.smiley, style.smileyWidth, style.smileyHeight, style.centre);
  s.glow = image(holder, style.smiley, style.smileyWidth, style.smileyHeight, style.centre);
  s.glow->blendMode = engine::BlendMode::Add;
  for (auto& img : {s.smiley, s.glow}) img->xScale = img->yScale = 0.1;

  auto& tw = engine::tweens();
  // The callbacks are copied because the tweens outlive this call, while style may be a temporary.
  auto onSmile = style.onSmile, onCheer = style.onCheer, onEnd = style.onEnd;
  const double endAlpha = style.endAlpha;
  tw.to(s.smiley, step(750, {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 1}}, "inQuart",
                       [onSmile](engine::DisplayObject&) {
                         if (onSmile) onSmile();
                       }));
  // The glow is a second smiley with additive blending. It grows with the first to half strength,
  // then swells to 1.5 and fades out.
  tw.to(s.glow, step(750, {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 0.5}}, "inQuart",
                     [onCheer](engine::DisplayObject& glow) {
                       engine::tweens().to(glow, step(1000, {{Prop::XScale, 1.5}, {Prop::YScale, 1.5}, {Prop::Alpha, 0}},
                                                      "outQuart", [onCheer](engine::DisplayObject&) {
                                                        if (onCheer) onCheer();
                                                      }));
                     }));
  // This set turns to 30 degrees and the other to -15, so they cross at different speeds. It fades
  // to 0 whatever endAlpha is.
  tw.to(s.raysB, step(1500, {{Prop::Rotation, 15}, {Prop::Alpha, 0.5}}, "inQuart", [](engine::DisplayObject& rays) {
    engine::tweens().to(rays, step(1000, {{Prop::Rotation, 30}, {Prop::Alpha, 0}}, "outQuart"));
  }));
  engine::Group* holderPtr = &holder;
  // This chain times the ending: 1500 + 1000 + 300 ms. The smiley keeps its own alpha of 1, so
  // only the last step, on the holder, can hide it: an endAlpha of 0 fades everything, while 1
  // leaves the smiley showing.
  tw.to(s.raysA,
        step(1500, {{Prop::Rotation, -7.5}, {Prop::Alpha, 0.5}}, "inQuart",
             [endAlpha, onEnd, holderPtr](engine::DisplayObject& rays) {
               engine::tweens().to(
                   rays, step(1000, {{Prop::Rotation, -15}, {Prop::Alpha, endAlpha}}, "outQuart",
                              [endAlpha, onEnd, holderPtr](engine::DisplayObject&) {
                                // The holder outlives its images, so it is still there.
                                engine::tweens().to(*holderPtr,
                                                    step(300, {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, endAlpha}},
                                                         "outQuad", [onEnd](engine::DisplayObject&) {
                                                           if (onEnd) onEnd();
                                                         }));
                              }));
             }));
  return s;
}

}  // namespace game
