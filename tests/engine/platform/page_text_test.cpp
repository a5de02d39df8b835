/*
 * Checks how readPageText reduces an HTML page to a flat list of headings, paragraphs and list
 * items. Each case pairs some markup with the blocks expected from it, compared one by one in page
 * order.
 */
#include <gtest/gtest.h>

#include "engine/platform/page_text.h"

using engine::PageBlock;
using Kind = engine::PageBlock::Kind;

namespace {

TEST(PlatformPageText, BlocksOfASimplePage) {
  struct Case {
    const char* what;
    const char* html;
    std::vector<PageBlock> blocks;
  };
  // White space collapses to one space, a line break becomes a newline, and both numeric forms of
  // one letter decode alike. An unknown entity stays as written, a new paragraph ends an open one,
  // and a block with no text is dropped. Level is 0 for anything but a heading.
  const Case cases[] = {
      {"headings, paragraphs and list items in order",
       "<html><head><title>Privacy</title><style>p{color:red}</style></head><body>"
       "<h1>Privacy policy</h1><p>This game\n   collects <b>nothing</b>.</p>"
       "<ul><li>Plays offline</li><li>No accounts</li></ul><h2>Adverts</h2></body></html>",
       {{Kind::Heading, 1, "Privacy policy"},
        {Kind::Paragraph, 0, "This game collects nothing."},
        {Kind::ListItem, 0, "Plays offline"},
        {Kind::ListItem, 0, "No accounts"},
        {Kind::Heading, 2, "Adverts"}}},
      {"line breaks, entities and unclosed paragraphs",
       "<P>One<br>two<BR/>  three &amp; four &lt;5&gt; &#1046;&#x416; &nbsp;x<p>Next &bogus; &",
       {{Kind::Paragraph, 0, "One\ntwo\nthree & four <5> ЖЖ x"}, {Kind::Paragraph, 0, "Next &bogus; &"}}},
      {"scripts and comments are left out",
       "<p>a<!-- hidden <p>no</p> -->b</p><script>document.write('<p>x</p>')</script><p>c</p>",
       {{Kind::Paragraph, 0, "ab"}, {Kind::Paragraph, 0, "c"}}},
      {"text outside any block and a cut-off tag", "loose text <p>kept</p> tail <b",
       {{Kind::Paragraph, 0, "loose text"}, {Kind::Paragraph, 0, "kept"}, {Kind::Paragraph, 0, "tail"}}},
      {"nothing readable", "<html><body>  <p> </p></body></html>", {}},
  };
  for (const auto& c : cases) {
    auto blocks = engine::readPageText(c.html);
    // The assertion stops the test on a size mismatch, since the loop below indexes both lists by
    // the same count.
    ASSERT_EQ(blocks.size(), c.blocks.size()) << c.what;
    for (size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].kind, c.blocks[i].kind) << c.what << " #" << i;
      EXPECT_EQ(blocks[i].level, c.blocks[i].level) << c.what << " #" << i;
      EXPECT_EQ(blocks[i].text, c.blocks[i].text) << c.what << " #" << i;
    }
  }
}

}  // namespace
