// Any bytes as a letter's puzzle descriptor: what reads has plain piece names, sizes above
// zero and places and sizes within the design space's reach.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/files.h"
#include "game/puzzle/descriptor.h"

namespace {
bool sane(const game::PuzzleEntry& e) {
  return engine::isPlainFileName(e.name) && e.w > 0 && e.h > 0 && e.w <= 4096 && e.h <= 4096 &&
         std::abs(e.x) <= 4096 && std::abs(e.y) <= 4096;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto json = engine::parseUntrustedJson(std::string_view(reinterpret_cast<const char*>(data), size), 64);
  if (json.is_discarded()) return 0;
  auto d = game::readDescriptor(json, "fuzz");
  if (!d) return 0;
  if (d->shadow.name != "shadow" || d->pieces.size() < 3 || !sane(d->shadow) || !sane(d->original)) __builtin_trap();
  for (const auto& piece : d->pieces)
    if (!sane(piece) || piece.name == "original") __builtin_trap();
  return 0;
}
