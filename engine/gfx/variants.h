#pragma once
// Resolution variants of an image file: "name.png", "name-hd.png" (2x), "name-ipadhd.png" (4x).
#include <functional>
#include <string>

namespace engine {

struct VariantChoice {
  std::string path;       // the file to load; empty when none exists
  double pixelsPerUnit = 1;  // 1, 2 or 4
};

// "-ipadhd" from display scale 1.7, "-hd" from 1.3, else "".
std::string variantSuffix(double displayScale);
// "dir/name.png" + "-hd" -> "dir/name-hd.png" (the suffix goes before the extension).
std::string withSuffix(const std::string& path, const std::string& suffix);
// The best variant for the display scale, falling back to the next lower file that exists.
VariantChoice chooseVariant(const std::string& path, double displayScale,
                            const std::function<bool(const std::string&)>& exists);

}  // namespace engine
