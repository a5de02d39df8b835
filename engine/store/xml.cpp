/*
 * Loads XML with pugixml and copies it into XmlElement trees, so that a result does not depend on
 * the parser's document, which dies with the call. readXmlFile and parseXml differ in where the
 * bytes come from; both go through fromDocument, which checks the parse result and the single root
 * before convert copies the tree.
 */
#include "engine/store/xml.h"

#include <pugixml.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

// Deeper trees than this are refused rather than walked (they come only from bad files).
constexpr int kMaxDepth = 256;

// Copies one element and recurses into its child elements. The root has depth 0, so 257 levels
// pass and the next is refused; on false, `out` is half filled and must be dropped.
bool convert(const pugi::xml_node& node, XmlElement& out, int depth) {
  if (depth > kMaxDepth) return false;
  out.name = node.name();
  for (auto a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
  for (auto child : node.children()) {
    switch (child.type()) {
      case pugi::node_pcdata:
      // Character data before and after a child element is joined, with nothing to mark where the
      // child stood.
      case pugi::node_cdata: out.text += child.value(); break;
      case pugi::node_element:
        out.children.emplace_back();
        if (!convert(child, out.children.back(), depth + 1)) return false;
        break;
      default: break;
    }
  }
  return true;
}

std::optional<XmlElement> fromDocument(const pugi::xml_document& doc, const pugi::xml_parse_result& result,
                                       std::string_view origin) {
  if (!result) {
    logLine("xml: " + std::string(origin) + " is malformed at byte " + std::to_string(result.offset) + ": " +
            result.description());
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  XmlElement element;
  if (!root) {
    logLine("xml: " + std::string(origin) + " has no root element");
    return std::nullopt;
  }
  // pugixml accepts several top-level elements and document_element gives the first, so the rest
  // are looked for here; comments after the root are allowed.
  for (auto node = root.next_sibling(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element) {
      logLine("xml: " + std::string(origin) + " has more than one root element");
      return std::nullopt;
    }
  }
  if (!convert(root, element, 0)) {
    logLine("xml: " + std::string(origin) + " is nested too deeply");
    return std::nullopt;
  }
  return element;
}

}  // namespace

std::optional<XmlElement> readXmlFile(const std::filesystem::path& path) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_file(path.c_str());
  // With no file content read there is no byte offset to report, so these get their own message.
  if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
    logLine("xml: cannot read " + path.string());
    return std::nullopt;
  }
  return fromDocument(doc, result, path.string());
}

std::optional<XmlElement> parseXml(std::string_view text, std::string_view origin) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  return fromDocument(doc, result, origin);
}

}  // namespace engine
