// Any bytes as a web page: the reader must stay in bounds and give no empty blocks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto blocks = engine::readPageText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& block : blocks)
    if (block.text.empty()) __builtin_trap();
  return 0;
}
