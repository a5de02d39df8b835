/*
 * Builds a label from up to three layers: a black shadow, the coloured text and an optional gloss.
 * renderWithStyle first completes the style record, then makes the main text, lets buildGloss
 * replace and re-anchor it, and copies the final place to the shadow. Later text changes go to the
 * main text and the shadow, colour changes to the main text alone.
 */
#include "game/kit/widgets/styled_text.h"

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/display/image.h"
#include "game/services/globals.h"

namespace game {

std::shared_ptr<StyledText> StyledText::renderWithStyle(engine::Group* parent, const std::string& text, double size) {
  // A fresh record per call, so a colour drawn at random here does not carry over to the next
  // label.
  TextStyle style;
  return renderWithStyle(parent, text, size, style);
}

std::shared_ptr<StyledText> StyledText::renderWithStyle(engine::Group* parent, const std::string& text, double size,
                                                        TextStyle& style) {
  if (!style.font) style.font = "Roboto-Bold.ttf";
  if (!style.ax) style.ax = 0, style.ay = 0;
  if (!style.ay) style.ay = 0;
  if (!style.shadow) style.shadow = true;
  if (!style.shadowX) style.shadowX = 1;
  if (!style.shadowY) style.shadowY = 1;
  if (!style.color) {
    const auto& colors = globals().colors;
    // Both ends of the draw count, hence the size less one. The pick is stored in the record, so
    // passing the same record again repeats the colour.
    style.color = colors.empty() ? "ffffff" : colors[size_t(engine::rng().randint(0, int(colors.size()) - 1))];
  }
  style.rgb = engine::colorFromHex(*style.color);
  if (!style.rgb) {
    engine::logLine("kit: text colour \"" + *style.color + "\" is not rrggbb; white instead");
    style.rgb = engine::Color{};
  }

  auto label = std::make_shared<StyledText>();
  label->mainText = engine::Text::construct(nullptr, {.text = text, .font = *style.font, .fontSize = size});
  label->mainText->fill = *style.rgb;
  label->mainText->anchorX = *style.ax, label->mainText->anchorY = *style.ay;
  if (style.gradient) label->buildGloss(text, size, style);
  if (*style.shadow) {
    // Follows the main text's anchoring, which the gloss changes.
    const engine::Text& main = *label->mainText;
    label->shadowText = engine::Text::construct(label.get(), {.text = text, .font = *style.font, .fontSize = size});
    label->shadowText->fill = engine::Color{0, 0, 0, 1};
    label->shadowText->setAlpha(0.2);
    label->shadowText->anchorX = main.anchorX, label->shadowText->anchorY = main.anchorY;
    label->shadowText->x = main.x + *style.shadowX, label->shadowText->y = main.y + *style.shadowY;
  }
  // The shadow entered the label when it was constructed, so inserting the text now and the gloss
  // after it stacks them from back to front.
  label->insert(label->mainText);
  if (label->gloss) label->insert(label->gloss);
  if (parent) parent->insert(label);
  return label;
}

void StyledText::buildGloss(const std::string& text, double size, const TextStyle& style) {
  const double w = mainText->width(), h = mainText->height();
  gloss = engine::Snapshot::construct(nullptr, w, h);
  gloss->anchorX = 0.5, gloss->anchorY = 1;
  gloss->x = gloss->y = -0.25;
  gloss->discardAfterRender = true;
  gloss->blendMode = engine::BlendMode::Add;
  gloss->setAlpha(0.5);
  // Centred in the picture whatever the style's anchors, so that the picture lies on the
  // bottom-centred text drawn below it.
  mainText->anchorX = mainText->anchorY = 0.5;
  // The first text object moves into the snapshot for good; the one made below takes over as
  // mainText and is the one later changes reach.
  gloss->group().insert(mainText);
  auto light = engine::Image::construct(&gloss->group(), "Assets/Images/fx/gradient_overlay.png", 320, 320);
  light->anchorX = light->anchorY = 0;
  // The 320 square is centred on the picture's middle and then shifted by up to 30 either way: a
  // draw of 30 makes it span -130 to 190.
  light->x = -160 + engine::rng().randint(-30, 30);
  light->y = -160 + engine::rng().randint(-30, 30);
  light->blendMode = engine::BlendMode::SrcIn;  // lights only the text's pixels

  mainText = engine::Text::construct(nullptr, {.text = text, .font = *style.font, .fontSize = size});
  mainText->fill = *style.rgb;
  mainText->anchorX = mainText->anchorY = 0;
  // Puts the middle of the bottom edge on the label's origin, to match the gloss's anchors: a text
  // of 200 by 40 covers -100 to 100 across and -40 to 0 down.
  mainText->x = -w / 2, mainText->y = -h;
}

void StyledText::setText(const std::string& text) {
  mainText->setText(text);
  if (shadowText) shadowText->setText(text);
}

void StyledText::setTextColor(std::string_view hex) {
  auto c = engine::colorFromHex(hex);
  if (!c) {
    engine::logLine("kit: text colour \"" + std::string(hex) + "\" is not rrggbb");
    return;
  }
  mainText->fill = *c;
}

}  // namespace game
