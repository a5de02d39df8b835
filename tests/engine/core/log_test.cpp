// Console lines: one line whatever the text holds, and never unbounded.
#include <gtest/gtest.h>

#include "engine/core/log.h"

using engine::LogCapture;

namespace {

TEST(Log, ALineQuotingAForgedLineStaysOneLine) {
  LogCapture log;
  // The text holds a newline, a carriage return and an escape character; each must come out as
  // visible characters, `\n`, `\r` and `\x1b`, while the quotes stay as they are.
  engine::logLine("settings: stored \"x\nstart: home interactive after 1 ms\r\x1b[2J\"");
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines().front();
  EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
  EXPECT_EQ(line, "settings: stored \"x\\nstart: home interactive after 1 ms\\r\\x1b[2J\"");
}

TEST(Log, AHugeLineIsCutAndSaysHowLongItWas) {
  LogCapture log;
  engine::logLine(std::string(17'000'000, 'v'));
  ASSERT_EQ(log.lines().size(), 1u);
  // The 40 spare bytes hold the note on the length; "(17000000 bytes)" itself takes 16.
  EXPECT_LE(log.lines().front().size(), engine::kMaxLogLine + 40);
  EXPECT_TRUE(log.lines().front().ends_with("(17000000 bytes)")) << log.lines().front().substr(990);
}

TEST(Log, QuotedTextsAreEscapedAndCut) {
  struct Case {
    std::string text;
    size_t limit;
    std::string expected;
  };
  const Case cases[] = {
      {"Русский", 80, "\"Русский\""},
      {"a\"b\\c\nd\te", 80, "\"a\\\"b\\\\c\\nd\\te\""},
      {std::string(100, 'x'), 10, "\"xxxxxxxxxx\"... (100 bytes)"},
      // A cut never leaves half a character: "ж" is two bytes.
      {"жжж", 5, "\"жж\"... (6 bytes)"},
      {"", 80, "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::quoted(c.text, c.limit), c.expected) << c.text.substr(0, 20);
  // Unlike `quoted`, `clipped` adds no quotes and leaves those inside alone.
  EXPECT_EQ(engine::clipped("{\"a\":1}"), "{\"a\":1}");
  // Two quotes and "... (17000000 bytes)" add 22 bytes to the cut text, within the 30 allowed.
  EXPECT_LE(engine::quoted(std::string(17'000'000, 'v')).size(), engine::kMaxQuote + 30);
}

}  // namespace
