#pragma once
// A parsed XML file: elements with their child elements in document order and their text.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  std::string text;  // the element's own character data (text and CDATA), concatenated
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;  // child elements only, in document order
};

// The root element, or nothing with one console line for a missing or malformed file.
std::optional<XmlElement> readXmlFile(const std::filesystem::path& path);
// Same for text in memory; `origin` names it in the console line.
std::optional<XmlElement> parseXml(std::string_view text, std::string_view origin = "xml text");

}  // namespace engine
