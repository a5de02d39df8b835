/*
 * Reads an atlas line by line into pages and named regions, and answers lookups on the result. A
 * region belongs to the page line read last before it, so the order of lines matters. Parsing
 * stops at the first bad line and hands out no partial atlas. The parser uses Atlas::find itself
 * to reject repeated names.
 */
#include "engine/skeleton/atlas.h"

#include <sstream>

namespace engine {

// The pointer goes into `regions` and holds until that vector changes.
const AtlasRegion* Atlas::find(std::string_view name) const {
  for (auto& r : regions)
    if (r.name == name) return &r;
  return nullptr;
}

// The result holds edges, not sizes: x 64 and width 32 on a page 256 wide give 0.25 and 0.375.
// r.page must be a valid index; the lower limit of 1 keeps the division defined for a page without
// a size.
Rect Atlas::uv(const AtlasRegion& r) const {
  const AtlasPage& p = pages[r.page];
  double w = std::max(p.width, 1), h = std::max(p.height, 1);
  return {r.x / w, r.y / h, (double(r.x) + r.width) / w, (double(r.y) + r.height) / h};
}

std::optional<Atlas> parseAtlas(std::string_view text, std::string* error) {
  Atlas atlas;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) -> std::optional<Atlas> {
    if (error) *error = "atlas line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // text.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword[0] == '#') continue;
    std::string extra;
    if (keyword == "page") {
      AtlasPage page;
      if (!(words >> page.file >> page.width >> page.height) || page.width <= 0 || page.height <= 0)
        return fail("expected: page FILE WIDTH HEIGHT");
      if (words >> extra) return fail("unexpected \"" + extra + "\"");
      // The image lies beside the atlas: a bare file name, never a path out of the folder.
      if (page.file == "." || page.file == ".." || page.file.find('/') != std::string::npos ||
          page.file.find('\\') != std::string::npos)
        return fail("page " + page.file + " is not a file name");
      atlas.pages.push_back(std::move(page));
    } else if (keyword == "region") {
      AtlasRegion r;
      if (atlas.pages.empty()) return fail("region before any page");
      if (!(words >> r.name >> r.x >> r.y >> r.width >> r.height) || r.width <= 0 || r.height <= 0)
        return fail("expected: region NAME X Y WIDTH HEIGHT");
      if (words >> extra) return fail("unexpected \"" + extra + "\"");
      const AtlasPage& page = atlas.pages.back();
      // Compared as differences: a sum of two large ints would wrap round past the page.
      if (r.x < 0 || r.y < 0 || r.width > page.width - r.x || r.height > page.height - r.y)
        return fail("region " + r.name + " lies outside its page");
      // Names must be unique across pages too, since a lookup gives no page.
      if (atlas.find(r.name)) return fail("region " + r.name + " appears twice");
      r.page = int(atlas.pages.size()) - 1;
      atlas.regions.push_back(std::move(r));
    } else {
      return fail("unknown keyword \"" + keyword + "\"");
    }
  }
  return atlas;
}

}  // namespace engine
