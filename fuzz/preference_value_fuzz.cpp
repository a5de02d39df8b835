// Any bytes as a stored preference value: a value that decodes must encode and decode to
// itself, as saving it again would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto value = engine::decodeValue(text, "fuzz");
  if (!value) return 0;
  auto again = engine::decodeValue(engine::encodeValue(*value), "fuzz");
  if (!again || *again != *value) __builtin_trap();
  return 0;
}
