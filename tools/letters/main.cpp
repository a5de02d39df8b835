// Bakes the letter puzzles: for every letter id a folder with the silhouette, its
// pieces at base and "-hd" size and the descriptor, plus a contact sheet for review.
//   quorvel_letters <font.ttf> <Puzzles folder> <contact-sheet.png>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tools/letters/contact_sheet.h"
#include "tools/letters/glyph_font.h"
#include "tools/letters/letter_maker.h"
#include "tools/letters/letter_rules.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <font.ttf> <Puzzles folder> <contact-sheet.png>\n", argv[0]);
    return 2;
  }
  const std::string fontPath = argv[1], out = argv[2], sheet = argv[3];
  const auto& rules = letters::letterRules();
  letters::GlyphFont font(fontPath);
  if (!font.ok()) return 1;  // the font says why, once
  // The folder holds exactly the letter folders: stale files from older cuts go.
  std::error_code ec;
  std::filesystem::remove_all(out, ec);
  std::filesystem::create_directories(out);

  std::vector<letters::MadeLetter> made(rules.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < workers; ++t)
    pool.emplace_back([&] {
      // FreeType faces are not shared between threads.
      letters::GlyphFont own(fontPath);
      for (size_t i; (i = next++) < rules.size();) {
        made[i] = letters::makeLetter(own, rules[i], out + "/" + rules[i].id);
        if (!made[i].ok) failed = true;
      }
    });
  for (auto& t : pool) t.join();
  letters::writeContactSheets(font, made, sheet, 24);
  letters::writeColumnSheet(font, made, sheet.substr(0, sheet.rfind('.')) + "-columns.png");
  // QUORVEL_LETTERS_REVIEW="A,O4" writes a gridded close-up of those letters beside the sheet.
  if (const char* review = std::getenv("QUORVEL_LETTERS_REVIEW")) {
    std::vector<const letters::MadeLetter*> picked;
    std::string ids = std::string(",") + review + ",";
    for (const auto& m : made)
      if (ids.find("," + m.id + ",") != std::string::npos) picked.push_back(&m);
    letters::writeReviewSheet(font, picked, sheet.substr(0, sheet.rfind('.')) + "-review.png");
  }
  return failed ? 1 : 0;
}
