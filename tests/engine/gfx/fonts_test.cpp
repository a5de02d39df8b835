/*
 * Opens fonts by the names the program uses and checks that each has a glyph for every character
 * it must render, with a licence text beside its file. The required text is split into code
 * points, which are looked up in the opened font one at a time. Nothing may be logged on the way.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/gfx/fonts.h"

using namespace engine;

namespace {

// Upper and lower case of every letter the alphabets use, Latin and Cyrillic.
const char* kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzĂÂĐÊÔƠƯăâđêôơư"
    "АБВГҐДЂЃЕЁЄЖЗЅИІЇЙЈКЛЉМНЊОПРСТЋЌУЎФХЦЧЏШЩЪЫЬЭЮЯ"
    "абвгґдђѓеёєжзѕиіїйјклљмнњопрстћќуўфхцчџшщъыьэюя";
// Display names of languages, digits and punctuation the interface shows.
const char* kInterface = "0123456789 +-=?!.,:;'()ÄÖÜäöüßÇçÑñÉéÈèÍíÓóÚúÅåØøÆæŁłŚśŻżĞğİıŞşẠẶỆỮệữ";

std::vector<char32_t> codePoints(const std::string& utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = utf8[i];
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte; the loop below adds six from each byte that
    // follows. For C4 82, n is 2 and the mask 0x1F: 4, then 4 * 64 + 2 = 258, which is U+0102.
    // Expects well-formed UTF-8.
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The names in the generated language list, when the build made one.
std::string languageNames(const std::string& root) {
  pugi::xml_document doc;
  std::string names;
  // Without the list the result is empty, and the fonts are checked against the fixed texts alone.
  if (!doc.load_file((root + "/Assets/Quorvel/sounds/Speech/languages.plist").c_str())) return names;
  for (auto s : doc.child("plist").child("dict").children("string")) names += s.text().get();
  return names;
}

TEST(ShippedFonts, EveryNameOpensAndCoversWhatItWillRender) {
  App app({.steppedClock = true, .resourceDir = QUORVEL_DEFAULT_RESOURCES});
  Fonts& fonts = app.service<Fonts>();
  const std::string names = languageNames(QUORVEL_DEFAULT_RESOURCES);
  struct Case {
    const char* name;
    std::string mustCover;
  };
  const Case cases[] = {
      {"Roboto-Bold.ttf", std::string(kLetters) + kInterface},
      {"DoctorSoosBold.ttf", std::string(kLetters) + "Privacy policy"},
      {"Helvetica", std::string(kInterface) + kLetters + names},
      {"arial", kInterface},
      {"system", std::string(kInterface) + names},
      {"Courier New Bold", "0123456789 fps kB ms.:"},
  };
  // Starts once the app and font service exist, so their start-up lines do not count.
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = fonts.fileFor(c.name);
    EXPECT_TRUE(std::filesystem::exists(std::string(QUORVEL_DEFAULT_RESOURCES) + "/" + file + ".LICENSE.txt"));
    TTF_Font* font = fonts.open(c.name, 20);
    ASSERT_NE(font, nullptr);
    std::string missing;
    // Gathers the missing characters first, so one failure names them all.
    for (char32_t cp : codePoints(c.mustCover))
      if (!TTF_GlyphIsProvided32(font, cp)) missing += " U+" + std::to_string(unsigned(cp));
    EXPECT_EQ(missing, "");
  }
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
