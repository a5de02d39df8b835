#pragma once
// The letters waiting in the moving-shadows tray: a letter's silhouette wearing its cartoon
// face, the face's parts hidden until the letter is placed, each new letter in the next
// colour set. With them, the measures the game takes of its images.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/display/image.h"
#include "game/kit/characters/face.h"
#include "game/services/scene_params.h"

namespace engine {
class App;
}

namespace game {

// Which colour set the next tray letter takes: the sets in turn from the first, running on
// across rounds and visits for the whole run (an app service, so a new app starts over).
class LetterColourTurn {
 public:
  explicit LetterColourTurn(engine::App&) {}
  // 1 the first time, then one more each call, back to 1 after `count`.
  int next(int count);
  std::optional<int> last() const { return last_; }

 private:
  std::optional<int> last_;
};

class TrayLetter : public engine::Group {
 public:
  // The face scales to 0.225: a face draws its body at twice the silhouette's size, so
  // the letter shows at 0.45 of its natural size.
  static constexpr double kFaceScale = 0.225;

  // The letter in the next colour set, its face from its stored settings; nothing when its
  // silhouette cannot be read (the texture cache logs the one line).
  static std::shared_ptr<TrayLetter> construct(const std::string& letterId);

  std::string letterId;
  LetterColorSet colours;
  std::shared_ptr<Face> face;
  std::shared_ptr<engine::Image> graphics;  // the face's tinted letter body
};

// The natural size of an image file in base units, or nothing (logged) when it cannot be
// read. Measuring keeps nothing but the texture cache's entry.
std::optional<engine::Point> naturalImageSize(const std::string& path);
// The natural size of a letter's silhouette.
std::optional<engine::Point> letterNaturalSize(std::string_view letterId);

// The size an image of `natural` size is drawn at when fitted: at `width` when it is wider
// than tall, otherwise at `height`, its aspect kept.
engine::Point fittedSize(engine::Point natural, double width, double height);
// The image drawn at its fitted size, outside any group (the caller places or removes it);
// nothing when it cannot be read.
std::shared_ptr<engine::Image> fittedPlainImage(const std::string& path, double width, double height);

}  // namespace game
