/*
 * Font names resolve through a table to files, and each file opened at a pixel size stays open in
 * a cache until the service is destroyed, so callers borrow the pointers and must not close them.
 */
#include "engine/gfx/fonts.h"

#include <SDL_ttf.h>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace engine {

Fonts::Fonts(App& app) : app_(app) {
  ready_ = TTF_Init() == 0;
  if (!ready_) logLine(std::string("no text: ") + TTF_GetError());
  // System family names to the metric-compatible files that ship with the game.
  table_ = {
      {kSystemFont, "LiberationSans-Regular.ttf"},
      {"Helvetica", "LiberationSans-Regular.ttf"},
      {"arial", "LiberationSans-Regular.ttf"},
      {"Arial", "LiberationSans-Regular.ttf"},
      {"Courier New Bold", "LiberationMono-Bold.ttf"},
  };
}

Fonts::~Fonts() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

std::string Fonts::fileFor(const std::string& nameOrFile) const {
  auto it = table_.find(nameOrFile);
  return it == table_.end() ? nameOrFile : it->second;
}

TTF_Font* Fonts::open(const std::string& nameOrFile, int pixelSize) {
  if (!ready_ || pixelSize <= 0) return nullptr;
  std::string file = fileFor(nameOrFile);
  // Keyed by file rather than name, so "arial" and "Helvetica" at one size share a font.
  auto key = std::make_pair(file, pixelSize);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const std::string& root = app_.config().resourceDir;
  std::string full = root.empty() ? file : root + "/" + file;
  TTF_Font* font = TTF_OpenFont(full.c_str(), pixelSize);
  // Failures are not cached: a later call tries the file again, silently.
  if (!font && !missingLogged_[file]) {
    missingLogged_[file] = true;
    logLine("font not found: " + file);
  }
  if (font) open_[key] = font;
  return font;
}

}  // namespace engine
