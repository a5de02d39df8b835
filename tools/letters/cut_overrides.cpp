#include "tools/letters/cut_overrides.h"

#include <map>

namespace letters {

namespace {

// Segments in fractions of the letter box (0, 0 top-left; 1, 1 bottom-right).
const std::map<std::string, std::vector<CutSegment>> kCuts{
};

}  // namespace

std::vector<CutSegment> handCuts(const std::string& id) {
  auto it = kCuts.find(id);
  return it == kCuts.end() ? std::vector<CutSegment>{} : it->second;
}

}  // namespace letters
