/*
 * Makes text fit for one console line and passes each line on to whoever is capturing. quoted and
 * clipped both go through cut, which escapes piece by piece up to a byte limit and notes the full
 * length if it had to stop. logLine uses clipped only for lines that are too long or hold control
 * characters, prints the result, then copies it to the captures.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Never end inside a character of several bytes.
void dropBrokenTail(std::string& out) {
  // Steps back over continuation bytes to the lead byte of the last character. After e2 82, start
  // stops at 1, the lead e2 calls for 3 bytes and only 2 are there, so both are dropped.
  size_t start = out.size();
  while (start > 0 && out.size() - start < 4 && (static_cast<unsigned char>(out[start - 1]) & 0xc0) == 0x80) --start;
  if (start == 0) return;
  unsigned char lead = static_cast<unsigned char>(out[start - 1]);
  size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  if (out.size() - (start - 1) < length) out.resize(start - 1);
}

// Appends `text` escaped until `out` would pass `limit` bytes; answers whether all of it fitted.
bool appendEscaped(std::string& out, std::string_view text, size_t limit, bool escapeQuotes) {
  static const char* hex = "0123456789abcdef";
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    std::string piece;
    if (c == '\n') piece = "\\n";
    else if (c == '\r') piece = "\\r";
    else if (c == '\t') piece = "\\t";
    else if (isControl(c)) piece = {'\\', 'x', hex[c >> 4], hex[c & 15]};
    else if (escapeQuotes && (c == '"' || c == '\\')) piece = {'\\', char(c)};
    else piece = char(c);
    // A piece goes in whole or not at all, so an escape such as \x1b is never split.
    if (out.size() + piece.size() > limit) {
      dropBrokenTail(out);
      return false;
    }
    out += piece;
  }
  return true;
}

std::string cut(std::string_view text, size_t limit, bool escapeQuotes, const char* quote) {
  std::string out;
  out.reserve(std::min(text.size(), limit) + 2);
  out += quote;
  // The limit covers the escaped text alone: the opening quote already in `out` is added to it,
  // and the closing quote and length note come on top.
  bool whole = appendEscaped(out, text, limit + out.size(), escapeQuotes);
  out += quote;
  if (!whole) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace

std::string quoted(std::string_view text, size_t limit) { return cut(text, limit, true, "\""); }
std::string clipped(std::string_view text, size_t limit) { return cut(text, limit, false, ""); }

// Captures form a stack linked through outer_, so they must end in the reverse order of their
// creation.
LogCapture::LogCapture() : outer_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = outer_; }

bool LogCapture::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void logLine(std::string_view line) {
  // Declared out here because `line` may come to view it and is read until the end of the
  // function.
  std::string safe;
  bool plain = line.size() <= kMaxLogLine &&
               std::none_of(line.begin(), line.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); });
  if (!plain) {
    // Quotes and backslashes stay as they are here, so text that already went through quoted() is
    // not escaped twice.
    safe = clipped(line, kMaxLogLine);
    line = safe;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  // Walks outwards from the innermost capture, so the outer ones receive the line too.
  for (LogCapture* c = activeCapture; c; c = c->outer_) c->lines_.emplace_back(line);
}

}  // namespace engine
