#pragma once
// One console line per unexpected state; tests can capture the lines.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The longest line printed, in bytes; a longer one is cut and says how long it was.
inline constexpr size_t kMaxLogLine = 1000;
// What a line quotes of a stored or read value, in bytes.
inline constexpr size_t kMaxQuote = 80;

// Prints one line to the console (stderr) and hands it to the active capture, if any.
// Control characters are written as escapes, so a quoted text can never start a line
// of its own, and the line is cut at kMaxLogLine.
void logLine(std::string_view line);

// A text from a file or the store as a line quotes it: in double quotes, quotes,
// backslashes and control characters escaped, cut at `limit` bytes with its full length.
std::string quoted(std::string_view text, size_t limit = kMaxQuote);
// The same without the surrounding quotes (for text that brings its own, like a JSON dump).
std::string clipped(std::string_view text, size_t limit = kMaxQuote);

// While alive, collects every logged line (tests assert on them); nests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  friend void logLine(std::string_view);
  std::vector<std::string> lines_;
  LogCapture* outer_;
};

}  // namespace engine
