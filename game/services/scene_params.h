#pragma once
// The record a navigation hands to its target scene. The transition scenes read only
// next_scene and pass the whole record on, so the target sees every field the leaving
// scene set. It travels inside the engine's SceneParams (read it with
// `event.paramsAs<game::SceneParams>()`).
#include <optional>
#include <string>

namespace game {

// A letter's tints, RGB hex without "#".
struct LetterColorSet {
  std::string base, dark1, dark2;
};

// A jigsaw picture; numbers are kept as the theme writes them.
struct JigsawPicture {
  std::string name, x, y;
  std::optional<std::string> topx, topy;
};

struct SceneParams {
  std::optional<std::string> next_scene;
  std::optional<std::string> selected_object;  // letterId
  std::optional<int> selected_object_index;    // from 1
  std::optional<JigsawPicture> selected_object_data;
  std::optional<LetterColorSet> color;
  std::optional<int> bobject_index;
  std::optional<int> slide_index;
  std::optional<int> level;
  std::optional<std::string> name;  // the home button's frame; targets ignore it
  std::optional<std::string> coming_from;  // where the two-column language chooser returns
};

}  // namespace game
