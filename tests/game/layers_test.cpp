// The house rule of the source tree: each folder includes only the layers below it.
// engine knows nothing of the game; letters stands on the engine; services on letters;
// the kit on services; each game folder on the kit, never on another game's folder; only
// the scene list and main.cpp see everything. A break names the file and the include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layer a source file belongs to: "engine", "letters", "services", "kit", a game
// folder's name, or "all" for the scene list and main.cpp.
std::string layerOf(const std::string& relative) {
  if (relative.rfind("engine/", 0) == 0) return "engine";
  if (relative.rfind("game/", 0) != 0) return "";
  std::string rest = relative.substr(5);
  size_t slash = rest.find('/');
  if (slash == std::string::npos) return "all";  // game/scenes.*, game/main.cpp
  return rest.substr(0, slash);
}

// What each layer may include besides itself; any other game folder is a game's own.
const std::set<std::string>& allowedBelow(const std::string& layer) {
  static const std::set<std::string> engine{}, letters{"engine"}, services{"engine", "letters"},
      kit{"engine", "letters", "services"}, game{"engine", "letters", "services", "kit"};
  if (layer == "engine") return engine;
  if (layer == "letters") return letters;
  if (layer == "services") return services;
  if (layer == "kit") return kit;
  return game;
}

struct Break {
  std::string file, include;
};

std::vector<Break> layerBreaks(const fs::path& root) {
  std::vector<Break> out;
  const std::regex include(R"re(^\s*#\s*include\s*"((engine|game)/[^"]+)")re");
  for (const char* top : {"engine", "game"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      const std::string layer = layerOf(file);
      if (layer == "all") continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = layerOf(m[1]);
        if (target != layer && !allowedBelow(layer).count(target)) out.push_back({file, m[1]});
      }
    }
  }
  return out;
}

std::string describe(const std::vector<Break>& breaks) {
  std::string text;
  for (const auto& b : breaks) text += "\n  " + b.file + " includes " + b.include;
  return text;
}

TEST(Layers, EveryIncludeOfTheTreePointsDownwards) {
  auto breaks = layerBreaks(QUORVEL_SOURCE_DIR);
  EXPECT_TRUE(breaks.empty()) << describe(breaks);
}

TEST(Layers, ABreakIsFoundAndNamedInASmallTree) {
  auto breaks = layerBreaks(fs::path(QUORVEL_TEST_FIXTURES) / "layers");
  std::set<std::string> found;
  for (const auto& b : breaks) found.insert(b.file + " -> " + b.include);
  EXPECT_EQ(found, (std::set<std::string>{
                       "engine/core/bad.cpp -> game/kit/button.h",
                       "game/kit/bad.h -> game/puzzle/theme.h",
                       "game/puzzle/bad.cpp -> game/pony/hub.h",
                       "game/services/bad.cpp -> game/kit/button.h",
                   }))
      << describe(breaks);
}

}  // namespace
