#pragma once
// Styled labels: text with a soft drop shadow by default. The style's defaults are
// written back into the record passed in, so one record serves one label.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/display/object.h"
#include "engine/display/snapshot.h"
#include "engine/display/text.h"
#include "game/services/settings.h"

namespace game {

struct TextStyle {
  std::optional<std::string> font;  // default "Roboto-Bold.ttf"
  std::optional<double> ax, ay;     // without ax both are 0 (an ay alone is overwritten)
  std::optional<bool> shadow;       // default true
  std::optional<double> shadowX, shadowY;  // default 1, 1
  bool gradient = false;            // gloss layer on top; the text then sits bottom-centred
  std::optional<std::string> color; // "rrggbb"; absent: a random palette colour
  // Written by the call: the colour used, as fractions.
  std::optional<engine::Color> rgb;
};

class StyledText : public engine::Group, public TextColored {
 public:
  // `parent` may be null: the caller inserts the label itself.
  static std::shared_ptr<StyledText> renderWithStyle(engine::Group* parent, const std::string& text, double size,
                                                     TextStyle& style);
  static std::shared_ptr<StyledText> renderWithStyle(engine::Group* parent, const std::string& text, double size);

  void setText(const std::string& text);
  // The shadow stays black. An unreadable colour logs one line and changes nothing.
  void setTextColor(std::string_view hex);
  void setTextColor(const engine::Color& color) override { mainText->fill = color; }

  std::shared_ptr<engine::Text> mainText, shadowText;
  // The gloss: a picture of the text taken once, lit by a gradient and added on top. It
  // keeps the text it was taken with.
  std::shared_ptr<engine::Snapshot> gloss;

 private:
  void buildGloss(const std::string& text, double size, const TextStyle& style);
};

using StyledTextPtr = std::shared_ptr<StyledText>;

}  // namespace game
