/*
 * Turns a dotted or slashed name into a path under one root, parses the JSON found there and keeps
 * the value in a map. A load goes from cache to path, existence check, read and parse, and a step
 * that fails ends it with null before anything is stored. The map key is the name as spelled, so
 * "A.b" and "A/b" reach one file but hold separate entries, and dropping one leaves the other
 * cached.
 */
#include "engine/store/data_units.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/store/files.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
constexpr int kMaxDepth = 128;
}

std::optional<JsonValue> parseDataUnit(std::string_view text, std::string_view origin) {
  JsonValue unit = parseUntrustedJson(text, kMaxDepth);
  if (unit.is_discarded()) {
    logLine("data: " + std::string(origin) + " is not well-formed JSON; reading it as missing");
    return std::nullopt;
  }
  return unit;
}

DataUnits::DataUnits(App& app) : root_(app.config().resourceDir) {}
DataUnits::DataUnits(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> DataUnits::fileFor(std::string_view unitName) const { return fileFor(unitName, false); }

std::optional<fs::path> DataUnits::fileFor(std::string_view unitName, bool quiet) const {
  // Dots separate parts unless the name is already a slash path.
  char separator = unitName.find('/') != std::string_view::npos ? '/' : '.';
  fs::path file = root_;
  size_t start = 0;
  bool bad = unitName.empty();
  // The `<=` gives a trailing separator one more pass: "A." leaves start at 2, equal to the size,
  // and the empty last part makes the name bad.
  while (!bad && start <= unitName.size()) {
    size_t end = unitName.find(separator, start);
    if (end == std::string_view::npos) end = unitName.size();
    std::string_view part = unitName.substr(start, end - start);
    bad = part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos;
    if (!bad) file /= std::string(part);
    start = end + 1;
  }
  if (bad) {
    if (!quiet) logLine("data: \"" + std::string(unitName) + "\" is not a unit name");
    return std::nullopt;
  }
  // Appended, not set as an extension, so a slash path ending in "ui.v2" becomes "ui.v2.json".
  file += ".json";
  return file;
}

bool DataUnits::exists(std::string_view unitName) const {
  auto file = fileFor(unitName, true);
  return file && fileExists(*file);
}

DataUnit DataUnits::load(std::string_view unitName) {
  if (auto hit = cache_.find(unitName); hit != cache_.end()) return hit->second;
  auto file = fileFor(unitName);
  if (!file) return nullptr;
  if (!fileExists(*file)) {
    logLine("data: the unit \"" + std::string(unitName) + "\" is missing (" + file->string() + ")");
    return nullptr;
  }
  auto text = readTextFile(*file);
  if (!text) return nullptr;
  auto unit = parseDataUnit(*text, file->string());
  if (!unit) return nullptr;
  auto shared = std::make_shared<const JsonValue>(std::move(*unit));
  cache_.emplace(std::string(unitName), shared);
  return shared;
}

}  // namespace engine
