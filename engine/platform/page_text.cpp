/*
 * Turns an HTML string into a flat list of text blocks in one forward pass, without building a
 * tree. The loop sorts what stands at each position into entity, plain character, comment or tag.
 * Characters go to a reader that holds one open block, and block tags store that block and start
 * the next. Nesting is not kept: text that follows an inner block's closing tag lands in a new
 * default paragraph.
 */
#include "engine/platform/page_text.h"

#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

// Zero, surrogate halves and values above 0x10FFFF become U+FFFD, so the output stays valid UTF-8
// without NUL bytes. For example 0x2014 takes the three-byte branch and gives E2 80 94.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the entity at html[i] == '&'; returns the characters consumed (0: not one).
size_t decodeEntity(std::string_view html, size_t i, std::string& out) {
  size_t end = html.find(';', i);
  // A ';' more than 10 bytes after the '&' is taken as later prose, so a bare ampersand stays
  // literal.
  if (end == std::string_view::npos || end - i > 10) return 0;
  std::string_view name = html.substr(i + 1, end - i - 1);
  static const std::pair<std::string_view, const char*> named[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "},
      {"mdash", "\u2014"}, {"ndash", "\u2013"}, {"copy", "\u00A9"}, {"hellip", "\u2026"}};
  for (auto [entity, text] : named)
    if (name == entity) {
      out += text;
      // The count covers both '&' and ';': for "&lt;" end - i is 3 and 4 is returned.
      return end - i + 1;
    }
  // Decimal and hexadecimal forms: "&#65;" and "&#x41;" both append "A".
  if (name.size() >= 2 && name[0] == '#') {
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string digits(name.substr(hex ? 2 : 1));
    if (digits.empty()) return 0;
    char* stop = nullptr;
    unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
    if (*stop) return 0;
    appendUtf8(out, static_cast<uint32_t>(cp));
    return end - i + 1;
  }
  return 0;
}

class PageReader {
 public:
  std::vector<PageBlock> blocks;

  // White space is only remembered and written before the next visible character, so "a \n b"
  // becomes "a b" and trailing space vanishes. At the start of a block or after a line break none
  // is remembered.
  void text(char c) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      pendingSpace_ = !current_.text.empty() && current_.text.back() != '\n';
      return;
    }
    if (pendingSpace_) current_.text += ' ';
    pendingSpace_ = false;
    current_.text += c;
  }
  // Goes through text() so that decoded spaces collapse too: two "&nbsp;" in a row give one space.
  void decoded(const std::string& s) {
    for (char c : s) text(c);
  }
  void lineBreak() {
    pendingSpace_ = false;
    current_.text += '\n';
  }
  void open(PageBlock::Kind kind, int level) {
    finish();
    current_.kind = kind;
    current_.level = level;
  }
  // Trims both ends and stores the block only if something is left, so empty elements and repeated
  // calls add nothing. The next block starts as a paragraph of level 0.
  void finish() {
    while (!current_.text.empty() && (current_.text.back() == '\n' || current_.text.back() == ' '))
      current_.text.pop_back();
    size_t start = current_.text.find_first_not_of("\n ");
    if (start != std::string::npos) {
      current_.text.erase(0, start);
      blocks.push_back(current_);
    }
    current_ = {};
    pendingSpace_ = false;
  }

 private:
  PageBlock current_;
  bool pendingSpace_ = false;
};

// Changes ASCII letters only, whatever the locale; bytes of UTF-8 sequences pass unchanged.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Where "</name" starts at or after `from`, letters compared without case; npos if never.
size_t findClosing(std::string_view html, size_t from, const std::string& name) {
  for (size_t at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2))
    if (lower(html.substr(at + 2, name.size())) == name) return at;
  return std::string_view::npos;
}

}  // namespace

std::vector<PageBlock> readPageText(std::string_view html) {
  PageReader reader;
  size_t i = 0;
  while (i < html.size()) {
    char c = html[i];
    if (c == '&') {
      std::string entity;
      if (size_t used = decodeEntity(html, i, entity)) {
        reader.decoded(entity);
        i += used;
        continue;
      }
      // Not a known entity: the '&' is kept as text and reading goes on right after it.
      reader.text(c);
      ++i;
      continue;
    }
    if (c != '<') {
      reader.text(c);
      ++i;
      continue;
    }
    // Comments are skipped before the tag search because they may contain '>'. An unclosed one
    // swallows the rest of the page.
    if (html.substr(i, 4) == "<!--") {
      size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    size_t end = html.find('>', i);
    if (end == std::string_view::npos) break;
    std::string_view tag = html.substr(i + 1, end - i - 1);
    i = end + 1;
    bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    // The name ends at white space or a slash, so "br/" gives "br" and "H2 class=x" gives "h2".
    std::string name = lower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
    if (!closing && (name == "script" || name == "style" || name == "head" || name == "title")) {
      size_t close = findClosing(html, i, name);
      // Stops at the closing tag, not after it; the loop then reads that tag like any other and it
      // changes nothing.
      i = close == std::string_view::npos ? html.size() : close;
      continue;
    }
    if (name == "br") {
      reader.lineBreak();
    } else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
      closing ? reader.finish() : reader.open(PageBlock::Kind::Heading, name[1] - '0');
    } else if (name == "li") {
      closing ? reader.finish() : reader.open(PageBlock::Kind::ListItem, 0);
    } else if (name == "p" || name == "div" || name == "ul" || name == "ol" || name == "body" || name == "html") {
      // Containers count as paragraphs, so loose text inside them gets its own block and text
      // before a list ends where the list begins.
      closing ? reader.finish() : reader.open(PageBlock::Kind::Paragraph, 0);
    }
  }
  // Stores text that no closing tag followed.
  reader.finish();
  return reader.blocks;
}

}  // namespace engine
