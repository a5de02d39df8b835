#pragma once
// The readable text of a simple HTML page (headings, paragraphs, list items, line
// breaks), for a web view drawn in-game. Scripts, styles and the head are left out;
// unknown tags are read through; entities are decoded.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PageBlock {
  enum class Kind { Heading, Paragraph, ListItem };
  Kind kind = Kind::Paragraph;
  int level = 0;     // 1-6 for headings
  std::string text;  // spaces collapsed; a <br> is a '\n'

  bool operator==(const PageBlock&) const = default;
};

std::vector<PageBlock> readPageText(std::string_view html);

}  // namespace engine
