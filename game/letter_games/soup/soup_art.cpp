/*
 * Works out the theme's paths for the soup pictures and loads them through the app's texture
 * service into one shared, read-only set. The bowl, the book and the bubbles all draw from that
 * set.
 */
#include "game/letter_games/soup/soup_art.h"

#include "engine/core/app.h"
#include "engine/gfx/textures.h"
#include "game/services/theme_paths.h"

namespace game {

SoupArtFiles SoupArtFiles::theme() {
  auto soup = [](const char* file) { return themePath(std::string("Soup/") + file); };
  return {.plate = soup("soup.png"),
          .bubble = soup("soupbubble.png"),
          .spoon = soup("spoon.png"),
          .wetSpoon = soup("spoon-dipped.png"),
          .spoonMask = soup("spoon-mask.png"),
          .thoughtBubble = soup("dialog-bubble.png"),
          .cloud = soup("dialog.png")};
}

// Needs a running app, as the texture service is looked up there. Callers can pass other paths; by
// default the theme's are used.
std::shared_ptr<const SoupArt> SoupArt::load(SoupArtFiles files) {
  auto& textures = engine::App::current().service<engine::Textures>();
  auto art = std::make_shared<SoupArt>();
  art->plate = textures.image(files.plate);
  art->bubble = textures.image(files.bubble);
  art->spoon = textures.image(files.spoon);
  art->wetSpoon = textures.image(files.wetSpoon);
  art->spoonMask = textures.image(files.spoonMask);
  art->thoughtBubble = textures.image(files.thoughtBubble);
  art->cloud = textures.image(files.cloud);
  // The paths are moved only after the last texture has been requested, because the lines above
  // still read them.
  art->files = std::move(files);
  return art;
}

}  // namespace game
