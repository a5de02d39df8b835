#pragma once
// What the memory tests share: where a box is, which boxes hold which letter, counting
// the sounds that started, and a resource tree with some files taken out.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/fake_backend.h"
#include "engine/display/object.h"
#include "game/letter_games/memory/memory_grid.h"

namespace memorytest {

inline engine::Point centreOf(const engine::DisplayObject& o) {
  const engine::Rect b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// The boxes of a grid by letter, in dealing order.
inline std::map<std::string, std::vector<game::MemoryBox*>> byLetter(const game::Memory& grid) {
  std::map<std::string, std::vector<game::MemoryBox*>> out;
  for (const auto& box : grid.boxes()) out[box->data].push_back(box.get());
  return out;
}

// Two boxes of different letters.
inline std::pair<game::MemoryBox*, game::MemoryBox*> aMiss(const game::Memory& grid) {
  auto* first = grid.boxes().front().get();
  for (const auto& box : grid.boxes())
    if (box->data != first->data && box->isVisible) return {first, box.get()};
  return {first, first};
}

inline game::MemoryBox* partnerOf(const game::Memory& grid, const game::MemoryBox* box) {
  for (const auto& other : grid.boxes())
    if (other.get() != box && other->data == box->data) return other.get();
  return nullptr;
}

// Sounds started whose file path holds `text`.
inline int played(const engine::FakeAudioBackend& audio, const std::string& text) {
  int n = 0;
  for (const auto& call : audio.calls) n += call.rfind("play ", 0) == 0 && call.find(text) != std::string::npos;
  return n;
}

inline int boxSounds(const engine::FakeAudioBackend& audio) {
  int n = 0;
  for (int i = 1; i <= 8; ++i) n += played(audio, "/b" + std::to_string(i) + ".mp3");
  return n;
}

// A copy of the built resource tree made of links, without the `missing` files and with
// each `extra` file added (as a one-byte file).
inline void linkTreeWithout(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::vector<std::string>& missing, const std::vector<std::string>& extra,
                            const std::string& rel = "") {
  namespace fs = std::filesystem;
  fs::create_directories(to);
  auto onTheWay = [&](const std::string& r) {
    for (const auto* list : {&missing, &extra})
      for (const auto& m : *list)
        if (m.rfind(r + "/", 0) == 0) return true;
    return false;
  };
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string r = rel.empty() ? entry.path().filename().string() : rel + "/" + entry.path().filename().string();
    if (std::find(missing.begin(), missing.end(), r) != missing.end()) continue;
    if (entry.is_directory() && onTheWay(r))
      linkTreeWithout(entry.path(), to / entry.path().filename(), missing, extra, r);
    else
      fs::create_symlink(entry.path(), to / entry.path().filename());
  }
  if (rel.empty())
    for (const auto& e : extra) {
      fs::create_directories((to / e).parent_path());
      std::ofstream(to / e) << "x";
    }
}

}  // namespace memorytest
