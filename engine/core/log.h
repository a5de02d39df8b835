#pragma once
// One console line per unexpected state; tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Prints one line to the console (stderr) and hands it to the active capture, if any.
void logLine(std::string_view line);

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
