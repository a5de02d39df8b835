#pragma once
// Reads the baked letter folders for tests: descriptors and RGBA images.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The resource tree the build wrote, or $QUORVEL_RESOURCES when set.
std::string resourceRoot();
std::string puzzlesFolder();

struct DescriptorEntry {
  std::string name, x, y, w, h, sx, sy;
  bool hasStart = false;
  bool allStrings = true;  // every value in the file was a JSON string
  int xi() const { return std::stoi(x); }
  int yi() const { return std::stoi(y); }
  int wi() const { return std::stoi(w); }
  int hi() const { return std::stoi(h); }
};

// Entries in file order; nullopt when the file is missing or not a JSON list of objects.
std::optional<std::vector<DescriptorEntry>> readDescriptor(const std::string& letterId);

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

// The PNG as straight RGBA; nullopt when it does not load.
std::optional<Image> readImage(const std::string& path);

}  // namespace testing_support
