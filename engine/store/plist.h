#pragma once
// Property lists: the root's first child element is a dictionary whose children alternate
// key and value elements. Only their texts are read, in order; element names are not.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/xml.h"

namespace engine {

struct PropertyList {
  std::vector<std::string> texts;  // the dictionary's children's texts, in file order

  // Key (1st, 3rd, ...) and value (2nd, 4th, ...) texts; a last key without a value is
  // left out.
  std::vector<std::pair<std::string, std::string>> pairs() const;
  // The texts of the 1st, 3rd, 5th ... children, a last unpaired key included.
  std::vector<std::string> keys() const;
};

// Nothing, with one console line, for a missing or malformed file or a root without a
// child element.
std::optional<PropertyList> readPropertyList(const std::filesystem::path& path);
std::optional<PropertyList> parsePropertyList(std::string_view text, std::string_view origin = "property list");
std::optional<PropertyList> propertyListOf(const XmlElement& root, std::string_view origin);

}  // namespace engine
