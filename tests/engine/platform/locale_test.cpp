/*
 * Checks how a language code is taken from a locale name and from the environment, and what
 * SystemFacts reports about the machine and the app. The environment belongs to the whole process,
 * so the test that changes it holds a LocaleEnvironment, whose destructor puts the old values back
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/app.h"
#include "engine/platform/locale.h"
#include "engine/platform/system_facts.h"

namespace {

TEST(PlatformLocale, LanguageIsTheLeadingCodeOfTheLocaleName) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The code is the run of letters before "_", "-", "." or "@", put in lower case. Two or three
  // letters count; "x" is too short, "abcd" too long, "e1" holds a digit, and "C" and "POSIX" name
  // no language.
  const Case cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"en_US", "en"},   {"fil_PH.UTF-8", "fil"}, {"pt-BR", "pt"},
      {"de_DE@euro", "de"},  {"FR_fr", "fr"},   {"hi", "hi"},            {"C", ""},
      {"C.UTF-8", ""},       {"POSIX", ""},     {"", ""},                {"x", ""},
      {"e1_XX", ""},         {"abcd_EF", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << c.locale;
}

// Restores the locale variables a test changes.
struct LocaleEnvironment {
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // An empty optional means the variable was unset, which differs from being set to "". The text
  // is copied because a later setenv may invalidate the pointer from getenv.
  std::optional<std::string> saved[3];
  LocaleEnvironment() {
    for (int i = 0; i < 3; ++i)
      if (const char* v = std::getenv(names[i])) saved[i] = v;
  }
  ~LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) saved[i] ? ::setenv(names[i], saved[i]->c_str(), 1) : ::unsetenv(names[i]);
  }
  // A null argument unsets the variable, while "" sets it to an empty value, so the table can test
  // both.
  void set(const char* all, const char* messages, const char* lang) {
    const char* values[3] = {all, messages, lang};
    for (int i = 0; i < 3; ++i) values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
  }
};

TEST(PlatformLocale, EnvironmentOrderIsLcAllThenMessagesThenLang) {
  LocaleEnvironment env;
  struct Case {
    const char *all, *messages, *lang, *language;
  };
  const Case cases[] = {
      {"uk_UA.UTF-8", "fr_FR", "de_DE", "uk"},
      {nullptr, "fr_FR", "de_DE", "fr"},
      {"", "", "sr_RS", "sr"},  // empty values do not count
      {nullptr, nullptr, nullptr, ""},
      {"C", nullptr, "ru_RU", ""},  // a set LC_ALL wins even when it names no language
  };
  for (const auto& c : cases) {
    env.set(c.all, c.messages, c.lang);
    EXPECT_EQ(engine::environmentLanguage(), c.language);
  }
  env.set(nullptr, nullptr, "ru_RU.UTF-8");
  engine::SystemFacts facts;
  EXPECT_EQ(facts.localeLanguage(), "ru");
  // An explicit choice takes precedence over the environment, which still says "ru".
  facts.setLocaleLanguage("hi");  // the program's --locale
  EXPECT_EQ(facts.localeLanguage(), "hi");
}

TEST(PlatformSystemFacts, DesktopIsTheSimulatorAndFactsFollowTheApp) {
  engine::App app({.windowWidth = 1280, .windowHeight = 720, .steppedClock = true, .fps = 30});
  auto& facts = app.service<engine::SystemFacts>();
  EXPECT_TRUE(facts.isSimulator());
  EXPECT_EQ(facts.platformName(), "Linux");
  // The version and model depend on the machine, so only their presence can be checked.
  EXPECT_FALSE(facts.platformVersion().empty());
  EXPECT_FALSE(facts.model().empty());
  EXPECT_EQ(facts.frameRate(), 30);
  EXPECT_EQ(facts.pixelWidth(), 1280);
  // The size starts as that of the window and can be replaced later.
  facts.setPixelSize(2048, 1536);
  EXPECT_EQ(facts.pixelHeight(), 1536);
  facts.addTextureMemory(4096);
  facts.addTextureMemory(1024);
  facts.releaseTextureMemory(4096);
  // 4096 + 1024 - 4096 leaves 1024.
  EXPECT_EQ(facts.textureMemoryBytes(), 1024);
  facts.releaseTextureMemory(1 << 20);  // a mismatched release never goes below zero
  EXPECT_EQ(facts.textureMemoryBytes(), 0);
  EXPECT_GE(facts.programMemoryKB(), 0);
}

}  // namespace
