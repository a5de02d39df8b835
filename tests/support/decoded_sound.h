#pragma once
// Sound files as the game's mixer decodes them (headless: the dummy audio driver).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Interleaved 16-bit frames at the device rate.
struct DecodedSound {
  std::vector<int16_t> samples;
  int rate = 0, channels = 0;
  double seconds() const { return double(samples.size()) / channels / rate; }
  int peak() const;
  // Level (dBFS) of the loudest 50 ms of the first channel.
  double loudestDb() const;
};

// Opens the mixer at 44.1 kHz stereo for the whole suite.
class MixerTest : public ::testing::Test {
 public:
  // Nothing when the mixer cannot load the file (the mixer's error says why).
  static std::optional<DecodedSound> decode(const std::filesystem::path& path);

 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};

// Empty when the file starts with an MPEG-1 Layer III frame at 44.1 kHz in one
// channel, else what is wrong with it.
std::string mpegHeaderProblem(const std::filesystem::path& path);

}  // namespace testsupport
