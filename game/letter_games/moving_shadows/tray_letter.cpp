/*
 * Builds the tray's letters and measures the pictures they are made from. A letter's silhouette is
 * measured first, then the next colour set is taken from the app-wide turn, and the face is built
 * from both. The fitting helpers rest on the same measurement, so a picture that cannot be read
 * gives them nothing instead of a zero size.
 */
#include "game/letter_games/moving_shadows/tray_letter.h"

#include "engine/core/app.h"
#include "engine/gfx/textures.h"
#include "engine/store/folders.h"
#include "game/kit/characters/letter_face.h"
#include "game/services/globals.h"
#include "game/services/theme_config.h"
#include "game/services/theme_paths.h"

namespace game {

int LetterColourTurn::next(int count) {
  // With a count of 3 the calls give 1, 2, 3, 1. A count that has shrunk below the last turn also
  // starts again at 1. A count of 0 still gives 1, so the caller has to check for an empty list
  // itself.
  last_ = (!last_ || *last_ >= count) ? 1 : *last_ + 1;
  return *last_;
}

std::shared_ptr<TrayLetter> TrayLetter::construct(const std::string& letterId) {
  const std::string path = letterSilhouette(letterId);
  // Measured before a turn is taken, so an unreadable silhouette uses up no colour set.
  const auto natural = naturalImageSize(path);
  if (!natural) return nullptr;
  auto& app = engine::App::current();
  const auto& sets = themeConfig(app).LetterColors;
  const int turn = app.service<LetterColourTurn>().next(int(sets.size()));
  auto letter = std::make_shared<TrayLetter>();
  letter->name = "tray letter " + letterId;
  letter->letterId = letterId;
  // Turns count from 1, the sets from 0.
  letter->colours = sets.empty() ? kDefaultLetterColor : sets[size_t(turn - 1)];
  const auto* store = app.hasService<Globals>() ? globals().preference.get() : nullptr;
  letter->face = Face::construct(letterFaceConfig(store, engine::resourceDir(), letterId),
                                 FaceGraphics{.path = path,
                                              .w = natural->x,
                                              .h = natural->y,
                                              .color = letter->colours.base,
                                              .dark1 = letter->colours.dark1,
                                              .dark2 = letter->colours.dark1});
  letter->face->hideDetails();
  letter->face->xScale = letter->face->yScale = kFaceScale;
  letter->insert(letter->face);
  letter->graphics = letter->face->graphics;
  return letter;
}

std::optional<engine::Point> naturalImageSize(const std::string& path) {
  const auto texture = engine::App::current().service<engine::Textures>().image(path);
  if (!texture) return std::nullopt;
  return engine::Point{texture->width(), texture->height()};
}

std::optional<engine::Point> letterNaturalSize(std::string_view letterId) {
  return naturalImageSize(letterSilhouette(letterId));
}

engine::Point fittedSize(engine::Point natural, double width, double height) {
  // An empty size would divide by zero below.
  if (natural.x <= 0 || natural.y <= 0) return {0, 0};
  // A 400 x 200 picture in a 100 x 100 box becomes 100 x 50; a square picture takes the line
  // below.
  if (natural.x > natural.y) return {width, natural.y * width / natural.x};
  return {natural.x * height / natural.y, height};
}

std::shared_ptr<engine::Image> fittedPlainImage(const std::string& path, double width, double height) {
  const auto natural = naturalImageSize(path);
  if (!natural) return nullptr;
  const engine::Point size = fittedSize(*natural, width, height);
  return engine::Image::construct(nullptr, path, size.x, size.y);
}

}  // namespace game
