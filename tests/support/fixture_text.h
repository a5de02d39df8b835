#pragma once
// The whole text of a file under the test fixtures folder ("" when it is missing).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline std::string fixtureText(const std::filesystem::path& relative) {
  std::ifstream in(std::filesystem::path(QUORVEL_TEST_FIXTURES) / relative);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testing_support
