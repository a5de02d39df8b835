/*
 * Keeps two constant tables from letter to id and searches them row by row. selectLetterTable()
 * picks the table for a language, and letterIdFor() then looks a key up in it. Rows view string
 * literals, so ids returned from these tables stay valid for the whole run; allLetterIds() makes
 * copies instead.
 */
#include "game/letters/letter_table.h"

#include <array>

namespace game {

namespace {

// A variant takes its base letter's id plus a number, as Ă is A1. The array size must follow the
// number of rows: too many don't compile, and too few leave blank rows at the end.
constexpr std::array<LetterRow, 54> kLatin{{
    {"A", "A"},   {"Ă", "A1"}, {"Â", "A2"}, {"Å", "A3"}, {"Ä", "A4"}, {"Ą", "A5"},
    {"Æ", "A6"},  {"B", "B"},  {"C", "C"},  {"Ć", "C1"}, {"Ç", "C2"}, {"D", "D"},
    {"Đ", "D1"},  {"E", "E"},  {"Ê", "E1"}, {"Ę", "E2"}, {"F", "F"},  {"G", "G"},
    {"Ğ", "G1"},  {"H", "H"},  {"I", "I"},  {"İ", "I1"}, {"J", "J"},  {"K", "K"},
    {"L", "L"},   {"Ł", "L1"}, {"M", "M"},  {"N", "N"},  {"Ń", "N1"}, {"Ñ", "N2"},
    {"Ng", "N3"}, {"O", "O"},  {"Ó", "O1"}, {"Ô", "O2"}, {"Ö", "O3"}, {"Ø", "O4"},
    {"Ơ", "O5"},  {"P", "P"},  {"Q", "Q"},  {"R", "R"},  {"S", "S"},  {"Ś", "S1"},
    {"Ş", "S2"},  {"T", "T"},  {"U", "U"},  {"Ü", "U1"}, {"Ư", "U2"}, {"V", "V"},
    {"W", "W"},   {"X", "X"},  {"Y", "Y"},  {"Z", "Z"},  {"Ź", "Z1"}, {"Ż", "Z2"},
}};

// Ids are the row's position counted from 1. Cyrillic А and Latin A look alike but differ in
// bytes, so a key finds nothing in the other alphabet's table.
constexpr std::array<LetterRow, 47> kCyrillic{{
    {"А", "1"},   {"Б", "2"},  {"В", "3"},  {"Г", "4"},  {"Ґ", "5"},  {"Ѓ", "6"},
    {"Д", "7"},   {"Ђ", "8"},  {"Е", "9"},  {"Ё", "10"}, {"Є", "11"}, {"Ж", "12"},
    {"З", "13"},  {"Ѕ", "14"}, {"И", "15"}, {"І", "16"}, {"Ї", "17"}, {"Й", "18"},
    {"Ј", "19"},  {"К", "20"}, {"Л", "21"}, {"Љ", "22"}, {"М", "23"}, {"Н", "24"},
    {"Њ", "25"},  {"О", "26"}, {"П", "27"}, {"Р", "28"}, {"С", "29"}, {"Т", "30"},
    {"Ћ", "31"},  {"Ќ", "32"}, {"У", "33"}, {"Ф", "34"}, {"Х", "35"}, {"Ц", "36"},
    {"Ч", "37"},  {"Џ", "38"}, {"Ш", "39"}, {"Щ", "40"}, {"Ъ", "41"}, {"Ы", "42"},
    {"ь-", "43"}, {"Ь", "44"}, {"Э", "45"}, {"Ю", "46"}, {"Я", "47"},
}};

}  // namespace

std::span<const LetterRow> latinLetters() { return kLatin; }
std::span<const LetterRow> cyrillicLetters() { return kCyrillic; }

// The first matching row wins: "Ñ" in the latin table gives "N2".
std::string_view letterIdFor(std::span<const LetterRow> table, std::string_view key) {
  for (const auto& row : table)
    if (row.key == key) return row.id;
  return {};
}

// Names must match exactly, so "russian" in lower case gets the latin table.
std::span<const LetterRow> selectLetterTable(std::string_view language) {
  for (std::string_view cyrillic : {"Macedonian", "Ukrainian", "Serbian", "Russian"})
    if (language == cyrillic) return cyrillicLetters();
  return latinLetters();
}

// Gives 54 + 47 = 101 ids; the two sets can't clash, as latin ids begin with a letter and cyrillic
// ones are plain numbers.
std::vector<std::string> allLetterIds() {
  std::vector<std::string> ids;
  for (const auto& r : latinLetters()) ids.emplace_back(r.id);
  for (const auto& r : cyrillicLetters()) ids.emplace_back(r.id);
  return ids;
}

}  // namespace game
