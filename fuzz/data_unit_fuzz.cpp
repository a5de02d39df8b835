// Any bytes as a data unit; every text in what parses goes through the number reader, as
// descriptor fields do.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/data_units.h"
#include "engine/store/number_text.h"

namespace {
void visit(const engine::JsonValue& value) {
  if (value.is_structured()) {
    for (const auto& child : value) visit(child);
  } else if (auto number = engine::numberText(value); number && value.is_string() &&
                                                      number->raw != value.get_ref<const std::string&>()) {
    __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto unit = engine::parseDataUnit(text, "fuzz")) visit(*unit);
  return 0;
}
