#pragma once
// The theme's two letter tables: a letter exactly as an alphabet list writes it
// (UTF-8, compared byte for byte) to the id of its puzzle folder.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LetterRow {
  std::string_view key;  // "Ñ" is U+00D1 only; "Ng" and "ь-" are two-character keys
  std::string_view id;   // folder name under Assets/<theme>/Puzzles/
};

// 54 rows, ids "A" … "Z2", in table order.
std::span<const LetterRow> latinLetters();
// 47 rows, ids "1" … "47", in table order.
std::span<const LetterRow> cyrillicLetters();

// The id of a key in one table, or an empty view when the table has no such key.
std::string_view letterIdFor(std::span<const LetterRow> table, std::string_view key);

// The letter table of a language: cyrillic for "Macedonian", "Ukrainian", "Serbian" and
// "Russian", latin otherwise.
std::span<const LetterRow> selectLetterTable(std::string_view language);

// Every letter id of both tables, latin first.
std::vector<std::string> allLetterIds();

}  // namespace game
