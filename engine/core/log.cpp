#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
}

LogCapture::LogCapture() : outer_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = outer_; }

bool LogCapture::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void logLine(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  for (LogCapture* c = activeCapture; c; c = c->outer_) c->lines_.emplace_back(line);
}

}  // namespace engine
