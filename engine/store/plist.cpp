/*
 * Flattens the children of the root's first child element into one list of texts, whether the XML
 * comes from a file or from memory; both routes end in propertyListOf. Position alone then tells
 * keys (even indexes) from values (odd ones).
 */
#include "engine/store/plist.h"

#include "engine/core/log.h"

namespace engine {

std::vector<std::pair<std::string, std::string>> PropertyList::pairs() const {
  std::vector<std::pair<std::string, std::string>> out;
  // Compared as i + 1 because size() - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < texts.size(); i += 2) out.emplace_back(texts[i], texts[i + 1]);
  return out;
}

std::vector<std::string> PropertyList::keys() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < texts.size(); i += 2) out.push_back(texts[i]);
  return out;
}

std::optional<PropertyList> propertyListOf(const XmlElement& root, std::string_view origin) {
  if (root.children.empty()) {
    logLine("plist: " + std::string(origin) + " has no dictionary under its root");
    return std::nullopt;
  }
  PropertyList list;
  // A child without text of its own still adds an empty entry, which keeps the pairing in step.
  for (const auto& child : root.children.front().children) list.texts.push_back(child.text);
  return list;
}

std::optional<PropertyList> readPropertyList(const std::filesystem::path& path) {
  auto root = readXmlFile(path);
  if (!root) return std::nullopt;
  return propertyListOf(*root, path.string());
}

std::optional<PropertyList> parsePropertyList(std::string_view text, std::string_view origin) {
  auto root = parseXml(text, origin);
  if (!root) return std::nullopt;
  return propertyListOf(*root, origin);
}

}  // namespace engine
