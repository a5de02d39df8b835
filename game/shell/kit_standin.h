#pragma once
// Small stand-ins for the visual kit's sheet buttons, styled text and footer, with the
// calls the shell's pages make of them. They go once the kit's own components land.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/image.h"
#include "engine/display/object.h"
#include "engine/display/text.h"

namespace game::standin {

// A frame of the interface sheet ("Assets/Interface/ui") by its name; an unknown name
// logs one line and gives an empty image.
std::shared_ptr<engine::Image> interfaceFrame(engine::Group* parent, const std::string& frameName);

// A two-state sheet button whose images are one frame; `scaled` enlarges it by 1.35.
// Like the kit's buttons it never claims a touch, so the owner's handler runs too.
std::shared_ptr<engine::Group> sheetButton(engine::Group* parent, const std::string& frameName, bool scaled,
                                           std::function<void()> onRelease = {});

// Text in a colour given as RGB hex ("fe0030").
std::shared_ptr<engine::Text> styledText(engine::Group* parent, const std::string& text, const std::string& font,
                                         double fontSize, const std::string& colorHex);

// The home footer: language, parents', more-apps and music buttons in a row. The music
// switch acts by itself; the other three call back.
struct FooterEvents {
  std::function<void()> onLanguageSelected, onInfoSelected, onMoreAppsSelected;
};
std::shared_ptr<engine::Group> footer(engine::Group* parent, FooterEvents events);

}  // namespace game::standin
