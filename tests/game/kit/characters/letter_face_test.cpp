// A letter's face settings come from the store only when the resource file of the very
// key exists, and each stored field is checked on its own.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/preferences.h"
#include "game/services/theme_paths.h"
#include "game/kit/characters/letter_face.h"
#include "support/scratch_dir.h"

namespace {

using engine::JsonValue;

struct Case {
  const char* what;
  const char* resourceFile;  // relative to the resource root; "" for none
  JsonValue stored;          // saved under the letter's key; null for nothing
  int eyeColor, mouth;
};

TEST(KitLetterFace, StoredSettingsCountOnlyWithTheirFileAndFallBackFieldByField) {
  const Case cases[] = {
      {"file and record", "Assets/Quorvel/PuzzleData/A1", {{"eyeColor", 3}, {"mouth", 7}}, 3, 7},
      {"record without file", "", {{"eyeColor", 3}, {"mouth", 7}}, 1, 1},
      {"file with an extension only", "Assets/Quorvel/PuzzleData/A1.lua", {{"eyeColor", 3}, {"mouth", 7}}, 1, 1},
      {"file without record", "Assets/Quorvel/PuzzleData/A1", nullptr, 1, 1},
      {"one field out of range", "Assets/Quorvel/PuzzleData/A1", {{"eyeColor", 9}, {"mouth", "4"}}, 1, 4},
      {"not a table", "Assets/Quorvel/PuzzleData/A1", "eyes", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScratchDir dir;
    const auto resources = dir / "res";
    if (*c.resourceFile) {
      std::filesystem::create_directories((resources / c.resourceFile).parent_path());
      std::ofstream(resources / c.resourceFile) << "x";
    }
    engine::Preferences store(dir / "prefs.db");
    if (!c.stored.is_null()) store.save({{game::faceSettingsKey("A1"), c.stored}});
    const game::FaceConfig config = game::letterFaceConfig(&store, resources, "A1");
    EXPECT_EQ(config.eyeColor, c.eyeColor);
    EXPECT_EQ(config.mouth, c.mouth);
  }
  EXPECT_EQ(game::letterFaceConfig(nullptr, "/nonexistent", "A1").eyeColor, 1);
}

}  // namespace
