#pragma once
// A text label: a font (name or file) at a size, tinted by the fill colour, on one line
// or wrapped to a width with left, centre or right alignment.
#include <string>

#include "engine/display/object.h"
#include "engine/gfx/texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextOptions {
  std::string text;
  double x = 0, y = 0;
  double width = 0;  // > 0 wraps lines to this width
  std::string font = "system";
  double fontSize = 24;
  TextAlign align = TextAlign::Left;
};

class Text : public DisplayObject {
 public:
  static std::shared_ptr<Text> construct(Group* parent, TextOptions options);

  const std::string& text() const { return options_.text; }
  void setText(const std::string& text);
  const TextOptions& options() const { return options_; }
  void setFontSize(double size);

  Rect selfBounds() const override;
  // Setting a size scales the label (a label has no size of its own to change).
  void setWidth(double w) override;
  void setHeight(double h) override;
  void draw(Canvas& canvas, const Affine& world, float parentAlpha) const override;

  explicit Text(TextOptions options) : options_(std::move(options)) {}

 private:
  // Renders the texture again when the text or the resolution it needs has changed.
  void update() const;

  TextOptions options_;
  mutable TexturePtr texture_;
  mutable double rasterScale_ = 0;  // pixels per unit of the texture made; 0: none yet
  mutable double textWidth_ = 0, textHeight_ = 0;
};

}  // namespace engine
