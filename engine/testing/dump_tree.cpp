/*
 * Writes a display tree as indented text through a depth-first walk that appends to a single
 * string. Type and position are on each line; other details appear only when set or when they
 * differ from scale 1, rotation 0 and alpha 1.
 */
#include "engine/testing/dump_tree.h"

#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {

std::string kindOf(const DisplayObject& o) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter; if it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status), std::free);
  std::string kind = status == 0 ? name.get() : typeid(o).name();
  // The prefix is 8 characters long: "engine::Group" becomes "Group".
  if (kind.rfind("engine::", 0) == 0) kind = kind.substr(8);
  return kind;
}

std::string number(double v) {
  char buf[32];
  // %g keeps six significant digits, so 1234567 prints as 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

void dump(const DisplayObject& o, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += kindOf(o);
  if (!o.name.empty()) out += " \"" + o.name + "\"";
  out += " at (" + number(o.x) + ", " + number(o.y) + ")";
  if (o.xScale != 1 || o.yScale != 1) out += " scale (" + number(o.xScale) + ", " + number(o.yScale) + ")";
  if (o.rotation != 0) out += " rotation " + number(o.rotation);
  if (o.alpha() != 1) out += " alpha " + number(o.alpha());
  if (!o.isVisible) out += " hidden";
  if (o.isHitTestable) out += " hit-testable";
  out += "\n";
  if (o.isGroup())
    for (auto& c : static_cast<const Group&>(o).children()) dump(*c, depth + 1, out);
}

}  // namespace

std::string dumpTree(const DisplayObject& root) {
  std::string out;
  dump(root, 0, out);
  return out;
}

}  // namespace engine
