// Writes the theme configuration: the hand-kept lists of assets/theme/config.json plus
// the two letter tables, taken from the game's own table so they are written once.
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "game/letters/letter_table.h"

namespace {

nlohmann::ordered_json tableJson(std::span<const game::LetterRow> rows) {
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  for (const auto& row : rows) table[std::string(row.key)] = {{"file", std::string(row.id)}};
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: theme_config SOURCE.json OUT.json\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  auto source = nlohmann::ordered_json::parse(in, nullptr, false);
  if (source.is_discarded() || !source.is_object()) {
    std::cerr << "theme_config: " << argv[1] << " is not a JSON object\n";
    return 1;
  }
  nlohmann::ordered_json out;
  out["apkID"] = source.value("apkID", "");
  out["themeConf"] = source.value("themeConf", nlohmann::ordered_json::object());
  out["latin_letters"] = tableJson(game::latinLetters());
  out["cyrilic_letters"] = tableJson(game::cyrillicLetters());
  out["LetterColors"] = source.value("LetterColors", nlohmann::ordered_json::array());
  std::ofstream(argv[2]) << out.dump(1) << '\n';
  return 0;
}
