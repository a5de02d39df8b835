/*
 * Checks how property lists and XML text are read into memory. The list tests start from a file or
 * a string and look at the keys and pairs that come out, while the XML tests look at a tree of
 * names, texts and attributes. Input that is refused must give an empty result and exactly one log
 * line, counted by a LogCapture that is alive during the call.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/store/plist.h"
#include "engine/store/xml.h"
#include "support/scratch_dir.h"

using engine::LogCapture;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUORVEL_TEST_FIXTURES) / "store";

TEST(StorePlist, PairsComeInFileOrderWithEntitiesAndCdataResolved) {
  auto list = engine::readPropertyList(kFixtures / "languages.plist");
  ASSERT_TRUE(list);
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(list->pairs(), (Pairs{{"English", "English"},
                                  {"Russian", "Русский"},
                                  {"French", "Français"},
                                  {"Malay", "Bahasa Melayu"}}));
}

TEST(StorePlist, ElementNamesAreNotReadAndAnUnpairedKeyIsAKeyOnly) {
  // Children pair up by position: cheer3 with 7, cheer1 with an empty element, and cheer9 is left
  // over. That gives three keys but two pairs. The dictionary adds nothing, because only the first
  // child of the root is read.
  auto list = engine::parsePropertyList(
      "<plist><array><a>cheer3</a><integer>7</integer><k>cheer1</k><x/><key>cheer9</key></array>"
      "<dict><key>ignored</key><string>second child</string></dict></plist>");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->keys(), (std::vector<std::string>{"cheer3", "cheer1", "cheer9"}));
  EXPECT_EQ(list->pairs().size(), 2u);
  EXPECT_EQ(list->pairs()[1], (std::pair<std::string, std::string>{"cheer1", ""}));
}

TEST(StorePlist, MalformedOrMissingInputReadsAsMissingWithOneLine) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file at all
  };
  const Case cases[] = {
      {"unclosed element", "<plist><dict><key>1</key><string>A</string></plist>"},
      {"not xml at all", "{\"1\": \"A\"}"},
      {"empty file", ""},
      {"root without a dictionary", "<plist version=\"1.0\"/>"},
      {"stray text after the root", "<plist><dict/></plist><plist/>"},
      {"missing file", nullptr},
  };
  for (const auto& c : cases) {
    testsupport::ScratchDir dir;
    auto file = dir / "data.plist";
    if (c.text) std::ofstream(file) << c.text;
    // Made anew in each round, so the count belongs to this case alone.
    LogCapture log;
    EXPECT_FALSE(engine::readPropertyList(file)) << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;
  }
}

TEST(StoreXml, TreeKeepsChildrenInOrderWithTheirTextAndAttributes) {
  auto root = engine::parseXml("<page lang=\"en\"><h1>Title</h1>text <b>bold</b> more<p/><h1>Second</h1></page>");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "page");
  // The text on both sides of the bold element is joined untrimmed, which leaves two spaces.
  EXPECT_EQ(root->text, "text  more");
  ASSERT_EQ(root->attributes.size(), 1u);
  EXPECT_EQ(root->attributes[0], (std::pair<std::string, std::string>{"lang", "en"}));
  std::vector<std::string> names, texts;
  for (const auto& child : root->children) names.push_back(child.name), texts.push_back(child.text);
  EXPECT_EQ(names, (std::vector<std::string>{"h1", "b", "p", "h1"}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Title", "bold", "", "Second"}));
}

TEST(StoreXml, NestingTooDeepIsRefusedWithOneLine) {
  std::string deep;
  // The tags are balanced, so the depth of 1000 is the only reason to refuse this text.
  for (int i = 0; i < 1000; ++i) deep += "<a>";
  for (int i = 0; i < 1000; ++i) deep += "</a>";
  LogCapture log;
  EXPECT_FALSE(engine::parseXml(deep));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
