#pragma once
// What a cartoon face looks like (one record per letter) and which letter image and
// tints it wears.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/store/json_value.h"

namespace game {

// Where the parts sit, in face units (origin at the body's centre).
struct FacePositions {
  engine::Point eyes{0, -100};
  engine::Point mouth{0, 50};
  engine::Point legs{0, 150};
  std::array<double, 4> arms{-100, 0, 100, 0};  // left x, left y, right x, right y
  std::optional<engine::Point> glasses;
  std::optional<engine::Point> mustache;
};

struct FaceConfig {
  int eyeColor = 1;  // 1..6
  int eyeSize = 1;   // 1..3
  int lLidTop = 0, lLidBottom = 0, rLidTop = 0, rLidBottom = 0;  // 0 or 1
  int mouth = 1;     // 1..12
  int mustache = 0;  // 0 none, 1 white, 2 black
  int glasses = 0;   // 0 or 1
  int lbrow = 1, rbrow = 1;  // 1..4
  std::string paintColor = "967120", LidColor = "d9a637";
  std::optional<FacePositions> positions;
};

struct FaceGraphics {
  std::string path;  // the letter image
  double w = 0, h = 0;  // the letter's size; the body is drawn at twice it
  std::string color = "ffffff", dark1 = "000000", dark2 = "000000";
};

// A stored record is outside data: every field must be a whole number in its range (a
// number or digits as text) and falls back to the default alone otherwise, with one
// console line naming the fields that did.
FaceConfig faceConfigFromJson(const engine::JsonValue& stored, std::string_view origin);
engine::JsonValue toJson(const FaceConfig& config);
// The same ranges for a record made in code.
FaceConfig validated(const FaceConfig& config, std::string_view origin);

}  // namespace game
