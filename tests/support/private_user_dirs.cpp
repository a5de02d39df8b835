// Every test process gets user folders of its own (preferences, cache, analytics log),
// so tests never touch the developer's real profile and parallel tests never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/services/identity.h"

namespace {

class PrivateUserDirs : public ::testing::Environment {
 public:
  PrivateUserDirs()
      : root_(std::filesystem::path(QUORVEL_TEST_OUTPUT) / "user-dirs" / std::to_string(::getpid())) {
    std::filesystem::create_directories(root_);
    engine::setFolderIdentity(game::folderIdentity());
    ::setenv(game::folderIdentity().userDirsVariable.c_str(), root_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};

const auto* const gRegistered = ::testing::AddGlobalTestEnvironment(new PrivateUserDirs);

}  // namespace
