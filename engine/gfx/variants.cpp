/*
 * Chooses which resolution file of an image to load: the display scale gives a suffix, the suffix
 * goes into the path, and the caller's exists test settles on that file or a lower one.
 */
#include "engine/gfx/variants.h"

namespace engine {

std::string variantSuffix(double displayScale) {
  if (displayScale >= 1.7) return "-ipadhd";
  if (displayScale >= 1.3) return "-hd";
  return "";
}

std::string withSuffix(const std::string& path, const std::string& suffix) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder, so "a.b/name" with "-hd" becomes
  // "a.b/name-hd".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

VariantChoice chooseVariant(const std::string& path, double displayScale,
                            const std::function<bool(const std::string&)>& exists) {
  struct Step {
    const char* suffix;
    double ppu;
  };
  static const Step steps[] = {{"-ipadhd", 4}, {"-hd", 2}, {"", 1}};
  std::string wanted = variantSuffix(displayScale);
  bool reached = false;
  for (const Step& s : steps) {
    // Larger steps are skipped, never used as a fallback: at scale 1.5 name-hd.png is tried, then
    // name.png.
    reached = reached || wanted == s.suffix;
    if (!reached) continue;
    std::string candidate = withSuffix(path, s.suffix);
    if (exists(candidate)) return {candidate, s.ppu};
  }
  return {};
}

}  // namespace engine
