// Any bytes as a property list: parsing either fails with a console line or gives texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto list = engine::parsePropertyList(text, "fuzz")) {
    auto pairs = list->pairs();
    auto keys = list->keys();
    if (keys.size() != (list->texts.size() + 1) / 2 || pairs.size() != list->texts.size() / 2) __builtin_trap();
  }
  return 0;
}
