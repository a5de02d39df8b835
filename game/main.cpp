// The game's entry point.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/app.h"

int main(int argc, char** argv) {
  engine::AppConfig config;
  config.resourceDir = QUORVEL_DEFAULT_RESOURCES;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--resources") && i + 1 < argc) config.resourceDir = argv[++i];
  }
  engine::App app(config);
  std::puts("quorvel: the window arrives with the renderer");
  return 0;
}
