/*
 * Collects facts about the host once, at construction, and measures heap use anew on each call.
 * The constructor that takes an App runs the plain one first, then replaces its frame rate and
 * pixel size.
 */
#include "engine/platform/system_facts.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/app.h"
#include "engine/platform/locale.h"

namespace engine {
namespace {

// An unreadable file gives an empty string, which the constructor relies on for its fallback.
std::string firstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

SystemFacts::SystemFacts() {
  platformName_ = "Linux";
  utsname names{};
  if (::uname(&names) == 0) platformVersion_ = names.release;
  // The board's product name where the firmware tells it; a plain word otherwise.
  model_ = firstLine("/sys/class/dmi/id/product_name");
  if (model_.empty()) model_ = "Desktop";
  localeLanguage_ = environmentLanguage();
}

SystemFacts::SystemFacts(App& app) : SystemFacts() {
  frameRate_ = app.config().fps;
  pixelWidth_ = app.config().windowWidth;
  pixelHeight_ = app.config().windowHeight;
}

double SystemFacts::programMemoryKB() const {
  struct mallinfo2 info = ::mallinfo2();
  // Large blocks that malloc maps directly are counted only in hblkhd, hence the sum.
  return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

}  // namespace engine
