#include "engine/display/text.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/app.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/variants.h"

namespace engine {
namespace {

// Text is rasterised at the resolution the image variants use, so it stays sharp.
double rasterScaleNow() {
  std::string suffix = App::current().service<Screen>().imageSuffix();
  return suffix == "-ipadhd" ? 4 : suffix == "-hd" ? 2 : 1;
}

}  // namespace

std::shared_ptr<Text> Text::construct(Group* parent, TextOptions options) {
  auto t = makeIn<Text>(parent, std::move(options));
  t->x = t->options_.x;
  t->y = t->options_.y;
  t->update();
  return t;
}

void Text::setText(const std::string& text) {
  if (text == options_.text) return;
  options_.text = text;
  rasterScale_ = 0;
  markRedraw();
}

void Text::setFontSize(double size) {
  if (size == options_.fontSize) return;
  options_.fontSize = size;
  rasterScale_ = 0;
  markRedraw();
}

void Text::update() const {
  double scale = rasterScaleNow();
  if (scale == rasterScale_) return;
  rasterScale_ = scale;
  texture_.reset();
  textWidth_ = textHeight_ = 0;
  TTF_Font* font = App::current().service<Fonts>().open(options_.font, int(std::lround(options_.fontSize * scale)));
  if (!font) return;
  textHeight_ = TTF_FontLineSkip(font) / scale;
  if (options_.text.empty()) return;
  TTF_SetFontWrappedAlign(font, options_.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : options_.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_LEFT);
  // White glyphs: the fill colour tints them when drawn.
  SDL_Color white{255, 255, 255, 255};
  Uint32 wrap = options_.width > 0 ? Uint32(std::lround(options_.width * scale)) : 0;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, options_.text.c_str(), white, wrap);
  if (!s) return;
  texture_ = Texture::fromSurface(s, scale, "text");
  SDL_FreeSurface(s);
  if (texture_) {
    textWidth_ = texture_->width();
    textHeight_ = texture_->height();
  }
}

Rect Text::selfBounds() const {
  update();
  return {0, 0, options_.width > 0 ? options_.width : textWidth_, textHeight_};
}

void Text::setWidth(double w) {
  double current = selfBounds().width();
  if (current > 0) xScale = w / current;
}

void Text::setHeight(double h) {
  double current = selfBounds().height();
  if (current > 0) yScale = h / current;
}

void Text::draw(Canvas& canvas, const Affine& world, float parentAlpha) const {
  update();
  if (!texture_) return;
  Color tint = fill;
  tint.a *= parentAlpha * static_cast<float>(alpha());
  Rect box = localBounds();
  double spare = box.width() - textWidth_;
  double dx = options_.align == TextAlign::Center ? spare / 2 : options_.align == TextAlign::Right ? spare : 0;
  Rect r{box.xMin + dx, box.yMin, box.xMin + dx + textWidth_, box.yMin + textHeight_};
  canvas.drawQuad(texture_.get(), world, r, {0, 0, 1, 1}, tint);
}

}  // namespace engine
